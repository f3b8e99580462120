/*
 * Plays clips through the mixer for a component: one main voice, replaced by each `Play`, and
 * one-shots that may overlap.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Math.h"

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip)
        _mixer->Stop(_voice);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    _mixer->SetVolume(_voice, _volume);
}

void AudioSource::Play(float delay) {
    // Comes before the check, so a disabled source falls silent too.
    _mixer->Stop(_voice);
    if (IsActiveAndEnabled())
        _voice = _mixer->Play(this, _clip, _volume, Loop, delay);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
    // Drops the ids of ended shots, which would otherwise pile up.
    std::erase_if(_oneShots, [this](VoiceId voice) { return !_mixer->IsPlaying(voice); });
    if (IsActiveAndEnabled())
        _oneShots.push_back(_mixer->Play(this, std::move(clip), volume));
}

void AudioSource::Stop() {
    _mixer->Stop(_voice);
    for (const VoiceId voice : std::exchange(_oneShots, {}))
        _mixer->Stop(voice);
}
