#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "ui/audio/SoundModel.h"

#include <map>
#include <optional>
#include <set>

class AsyncProcessor;
class AudioController;
class AudioMixer;
class AudioSource;
class Library;
class SignalBus;

/// The main scene's player of what `AudioController` asks for. Nothing sounds before the main scene is ready.
class AudioScript : public Component {
public:
    bool IsAnyAmbiencePlaying() const;
    /// Plays an effect without waiting for its clip to load in the background, and never over itself.
    void PlayClip(const SoundModel& model, float delay);
    /// Fades the current theme in, or over to it from the one that is playing.
    void PlayAmbience();
    void StopSfxRequested();
    void StopTuneAmbienceVolume() { _routine.Cancel(); }

    AudioSource& Source(SoundBehaviourType role) const { return *_soundMap.at(role); }

private:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMainSceneReady();
    void HandlePlaySoundRequested(const SoundModel& model, SoundBehaviourType role, float delay);

    AudioClipPtr ClipOf(const SoundModel& model) const;
    Async<> LoadAudioClipAsync(std::string path);
    /// The source that holds the theme, or else the first theme source.
    AudioSource& SourceOf(const SoundModel& theme) const;
    AudioSource& EmptyThemeSource() const;
    AudioSource* EffectSourceOf(const SoundModel& model) const;
    AudioSource* FreeEffectSource() const;
    void Hold(AudioSource& source, const SoundModel& model) const;

    Async<> PlayClipAsync(SoundModel model, float delay);
    void LaunchSoundClip(AudioSource* source, const SoundModel& model, float delay) const;
    void StopPlayingClip(const SoundModel& model) const;

    Async<> PlayAmbienceAsync();
    void FadeInNewAmbience();
    void StartTwoAmbiencesTransition();
    Async<> CrossFade(Ref<AudioSource> loweringAudio, Ref<AudioSource> activeAudio);
    void StopAmbience();
    void TuneDownAmbienceRequested() { TuneAmbience(true); }
    void TuneUpAmbienceRequested() { TuneAmbience(false); }
    void TuneAmbience(bool down);
    /// What the current theme's volume is heading for.
    float ThemeVolume() const;
    Async<> FadeTheme();

    Inject<SignalBus> _signals;
    Inject<Library> _data;
    Inject<AudioController> _audioController;
    Inject<AsyncProcessor> _async;
    Inject<AudioMixer> _mixer;

    /// The change of volume in one frame of any fade.
    float _fadeSpeed = 0.05f;
    std::optional<SoundModel> _currentAmbience;
    std::optional<SoundModel> _lastAmbience;
    std::map<SoundBehaviourType, Ref<AudioSource>> _soundMap;
    std::set<std::string> _loadedClips;
    /// The load of a theme is apart from the fades, so that a popup cannot keep the theme from starting.
    Async<> _themeLoad;
    Async<> _routine;
    Async<> _crossFade;
    /// Since the current theme was asked for.
    bool _isTunedDown = false;
    bool _soundMusic = false;
    bool _soundEffects = false;
};
