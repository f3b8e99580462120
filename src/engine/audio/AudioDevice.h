#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

/// The loudspeaker: numbered channels that each play one clip, mixed on SDL's own device.
class AudioDevice {
public:
    static constexpr int Channels = 32;
    /// What the device plays: the packer's rate, in its one channel of 16 bits. SDL spreads the one channel over the
    /// speakers.
    static constexpr int Rate = 32000;

    /// Null, with a line in the log, when the machine has no audio device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Play(int channel, const AudioClipPtr& clip, bool loop, float volume);
    void SetVolume(int channel, float volume);
    void Stop(int channel);
    void SetPaused(bool paused);
    /// While nothing sounds, the device's thread is held still, rather than woken for each buffer of silence; the
    /// next clip played lets it go again.
    void RestWhileSilent();
    bool IsResting() const { return _resting; }
    /// What the clips that were played take beyond their own bytes.
    size_t ConvertedBytes() const;

    /// Hears each buffer that the device has mixed, on the device's thread; null for none.
    using Listener = void (*)(const int16_t* samples, int count);
    void Listen(Listener listener);

private:
    /// A clip's samples as the device plays them: its own bytes, or a copy converted to the device's format.
    struct Sound {
        const int16_t* Samples = nullptr;
        size_t Count = 0;
        std::vector<int16_t> Converted;
    };
    struct Stream;
    /// SDL's full volume, SDL_MIX_MAXVOLUME.
    static constexpr int FullVolume = 128;
    struct Channel {
        const int16_t* Samples = nullptr;
        size_t Count = 0, At = 0;
        /// A streamed clip, read from its file as it plays, in place of the samples.
        Stream* Streamed = nullptr;
        bool Loop = false, Paused = false;
        int Volume = FullVolume;
        bool IsPlaying() const { return Samples || Streamed; }
    };
    AudioDevice() = default;
    /// Made once a clip is first played, and kept with it; false if it cannot be.
    bool Convert(const AudioClip& clip, Sound& sound);
    /// Reads the clip's `samples` bytes from its file while the channel plays them.
    void PlayStreamed(int channel, const AudioClip& clip, uint64_t samples, bool loop);
    void Wake();
    /// Ends what the channel plays; with the device locked.
    void Halt(Channel& channel);
    static void Mix(void* device, uint8_t* buffer, int bytes);
    void Mix(int16_t* out, int count);

    uint32_t _id = 0;
    bool _resting = false;
    /// How many channels play, changed with them while the device is locked, so that a frame need not look at each;
    /// read without the lock while something sounds. Apart from the channels, which the device's thread writes.
    std::atomic<int> _playing = 0;
    alignas(64) std::array<Channel, Channels> _channels{};
    Listener _listener = nullptr;
    std::unordered_map<AudioClipPtr, Sound> _sounds;
};
