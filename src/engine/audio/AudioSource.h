#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, and any number of one-shots over it. Disabling it stops them all.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    /// Held between 0 and 1.
    void SetVolume(float volume);

    /// Plays the clip from its beginning, after `delay` seconds.
    void Play(float delay = 0);
    /// At `volume`, whatever the source's own is.
    void PlayOneShot(AudioClipPtr clip, float volume = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the source's own clip is playing, or waiting out its delay.
    bool IsPlaying() const { return _mixer->IsPlaying(_voice); }

    /// Takes effect at the next `Play`.
    bool Loop = false;

protected:
    void OnDisable() override { Stop(); }

private:
    Inject<AudioMixer> _mixer;
    AudioClipPtr _clip;
    float _volume = 1;
    VoiceId _voice{};
    std::vector<VoiceId> _oneShots;
};
