#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/MemoryByKind.h"
#include "engine/di/Inject.h"

#include <future>
#include <map>
#include <vector>

class AudioDevice;
class Resources;
class World;

/// Names one playing of a clip. The default names none.
enum class VoiceId : uint32_t {};

/// Loads clips and plays them. What is playing follows the frame loop's unscaled time, never the device, so the game
/// behaves the same when it is silent.
class AudioMixer : public Owner {
public:
    AudioMixer();
    ~AudioMixer() override;
    void OnInjected();

    /// The mixer is silent until this is called, and stays so on a machine without an audio device. The device is
    /// opened on another thread, as that can take a while, and the first call that needs it waits for it.
    void OpenDevice();
    /// For while the application is paused, and no frames run.
    void SetPaused(bool paused);

    /// The clip at a path of the resources, or null. Clips are kept once loaded.
    AudioClipPtr Load(std::string_view path);

    /// A voice ends with its owner.
    VoiceId Play(const Owner* owner, AudioClipPtr clip, float volume, bool loop = false, float delay = 0);
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);
    /// True during the delay too.
    bool IsPlaying(VoiceId id) const;

    /// A clip has begun to sound, at that volume.
    Event<const AudioClip&, float> Started;

private:
    struct Voice {
        VoiceId Id{};
        Lifetime OwnerLife;
        AudioClipPtr Clip;
        float Volume = 0;
        bool Loop = false;
        bool HasStarted = false;
        double Start = 0;
    };

    /// The voice's place, which is also its channel on the device, or -1.
    int ChannelOf(VoiceId id) const;
    void Sound(int channel);
    void Update();
    AudioDevice* Device();
    /// The device if it has opened by now, else null.
    AudioDevice* OpenedDevice();

    Inject<Resources> _resources;
    Inject<World> _world;
    std::future<std::unique_ptr<AudioDevice>> _opening;
    std::unique_ptr<AudioDevice> _device;
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    std::vector<Voice> _voices;
    uint32_t _lastId = 0;
    MemoryByKind::Source _memory{[this](auto& figures) { CountMemory(figures); }};

    void CountMemory(std::vector<MemoryByKind::Figure>& figures) const;
};
