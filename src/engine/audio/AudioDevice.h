#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct Mix_Chunk;

/// The loudspeaker: numbered channels that each play one clip.
class AudioDevice {
public:
    static constexpr int Channels = 32;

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

private:
    AudioDevice() = default;
    /// Made once a clip is first played, and kept with it.
    static Mix_Chunk* ChunkOf(const AudioClip& clip);
    /// Reads the clip's `samples` bytes from its file while the channel plays them.
    void PlayStreamed(int channel, const AudioClip& clip, uint64_t samples, bool loop);
    void Wake();

    /// The device that the mixer opened, which is held while resting.
    uint32_t _id = 0;
    bool _resting = false;

    std::unordered_map<AudioClipPtr, Mix_Chunk*> _converted;
};
