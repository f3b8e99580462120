/*
 * Plays the sounds that AudioController raises, on one audio source per role. Effects share four
 * sources and themes alternate between two, so that one can fade out while the other fades in. A
 * request passes through HandlePlaySoundRequested, waits for its clip and then starts. Theme
 * routines read the current theme as they run, so they must be cancelled before it is cleared.
 */
#include "ui/audio/AudioScript.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/SavedSettings.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/async/Wait.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioController.h"

#include <algorithm>

REGISTER_COMPONENT(AudioScript);

namespace {

// StartTwoAmbiencesTransition picks the other theme source by its index here, so Ambience_A must
// stay first.
constexpr SoundBehaviourType ThemeRoles[] = {SoundBehaviourType::Ambience_A, SoundBehaviourType::Ambience_B};
constexpr SoundBehaviourType EffectRoles[] = {SoundBehaviourType::Clip_A, SoundBehaviourType::Clip_B,
                                              SoundBehaviourType::Clip_C, SoundBehaviourType::Clip_D};

} // namespace

void AudioScript::Configure(const Markup& markup) {
    markup.Read("fade-speed", _fadeSpeed);
}

void AudioScript::OnEnable() {
    // The sources are made on the first enabling and reused afterwards; the listeners below are
    // added each time and removed in OnDisable.
    if (_soundMap.empty()) {
        for (const SoundBehaviourType role : EnumValues<SoundBehaviourType>())
            if (role != SoundBehaviourType::None)
                _soundMap[role] = Object().AddComponent<AudioSource>();
        for (const SoundBehaviourType role : ThemeRoles)
            Source(role).SetVolume(0);
    }

    AudioController& audio = *_audioController;
    audio.OnChangeSoundState.Add(this, [this](bool state) { _soundEffects = state; });
    audio.OnChangeMusicState.Add(this, [this](bool state) { _soundMusic = state; });
    audio.OnUISoundPlay.Add(this, &AudioScript::HandlePlaySoundRequested);
    audio.OnThemePlay.Add(this, &AudioScript::HandlePlaySoundRequested);
    audio.OnUISoundStop.Add(this, &AudioScript::StopPlayingClip);
    audio.OnStopThemeSound.Add(this, &AudioScript::StopAmbience);
    audio.OnTuneUpThemeSound.Add(this, &AudioScript::TuneUpAmbienceRequested);
    audio.OnTuneDownThemeSound.Add(this, &AudioScript::TuneDownAmbienceRequested);
    _signals->Subscribe<MainSceneReadySignal>(this, &AudioScript::OnMainSceneReady);
}

void AudioScript::OnDisable() {
    AudioController& audio = *_audioController;
    // The events differ in their argument types, so they are gathered through their common base.
    // An event added in OnEnable must be listed here too.
    for (ListenerList* event : std::initializer_list<ListenerList*>{
             &audio.OnChangeSoundState, &audio.OnChangeMusicState, &audio.OnUISoundPlay, &audio.OnThemePlay,
             &audio.OnUISoundStop, &audio.OnStopThemeSound, &audio.OnTuneUpThemeSound, &audio.OnTuneDownThemeSound})
        event->Remove(this);
    _signals->Unsubscribe<MainSceneReadySignal>(this);
}

void AudioScript::OnMainSceneReady() {
    const auto settings = _data->Get<SavedSettings>();
    if (!settings)
        return;
    // Settings not yet marked as migrated take their values from the local cache. Without that
    // cache they are used as they are.
    if (const auto device = _data->Get<LocalCache>(); device && !settings->MigratedSoundSettings)
        *settings = {device->Music, device->Sfx, device->Vibration, true};

    // The flags start out false, so they are set before the theme is asked for. With music off,
    // the request is still made and HandlePlaySoundRequested drops it.
    _async->MoveToMainThread(WeakCallback(this, [this, settings] {
        _soundMusic = settings->Music;
        _soundEffects = settings->Sfx;
        _audioController->PlayTheme("HomeTheme");
    }));
}

void AudioScript::HandlePlaySoundRequested(const SoundModel& model, SoundBehaviourType role, float delay) {
    if (!_soundMap.contains(role))
        return;
    // The role only tells an effect from a theme here; the source that will play is chosen later.
    // PlayClipAsync takes its own copy of the model, because it runs on after this reference may
    // have ended.
    if (std::ranges::count(EffectRoles, role) > 0) {
        if (_soundEffects)
            StartRoutine(PlayClipAsync(model, delay));
    } else if (_soundMusic && _currentAmbience != model) {
        // Asking for the current theme again changes nothing. Otherwise the old theme is
        // remembered, so that EmptyThemeSource can leave its source alone while it fades out.
        _lastAmbience = std::exchange(_currentAmbience, model);
        _isTunedDown = false;
        _themeLoad.Cancel();
        _themeLoad = StartRoutine(PlayAmbienceAsync());
    }
}

// Clips and sources

AudioClipPtr AudioScript::ClipOf(const SoundModel& model) const {
    // The source lookups compare these clip pointers, so they rely on getting the same clip for
    // the same path.
    return _mixer->Load(model.Path);
}

// The path is taken by value because the coroutine outlives the call. A path loaded before returns
// without waiting a frame; two first requests for one path may both load it, and the set still
// holds it once.
Async<> AudioScript::LoadAudioClipAsync(std::string path) {
    if (_loadedClips.contains(path))
        co_return;
    co_await NextFrame();
    _mixer->Load(path);
    _loadedClips.insert(path);
}

AudioSource& AudioScript::SourceOf(const SoundModel& theme) const {
    const AudioClipPtr clip = ClipOf(theme);
    for (const auto& [role, source] : _soundMap)
        if (source->Clip() == clip)
            return *source;
    return Source(SoundBehaviourType::Ambience_A);
}

AudioSource& AudioScript::EmptyThemeSource() const {
    AudioSource& first = Source(SoundBehaviourType::Ambience_A);
    AudioSource& second = Source(SoundBehaviourType::Ambience_B);
    // With the last theme in Ambience_A, the new one goes to Ambience_B. At the next change the
    // last theme is in Ambience_B, so Ambience_A is given out.
    const bool firstHoldsLast = first.Clip() && _lastAmbience && first.Clip() == ClipOf(*_lastAmbience);
    return !second.Clip() || firstHoldsLast ? second : first;
}

AudioSource* AudioScript::EffectSourceOf(const SoundModel& model) const {
    const AudioClipPtr clip = ClipOf(model);
    for (const SoundBehaviourType role : EffectRoles)
        if (Source(role).Clip() == clip)
            return &Source(role);
    return nullptr;
}

// Answers null when all four sources are busy, and LaunchSoundClip then drops the effect.
AudioSource* AudioScript::FreeEffectSource() const {
    for (const SoundBehaviourType role : EffectRoles)
        if (!Source(role).IsPlaying())
            return &Source(role);
    return nullptr;
}

// Volume and playback are left to the caller.
void AudioScript::Hold(AudioSource& source, const SoundModel& model) const {
    source.SetClip(ClipOf(model));
    source.Loop = model.Repeat;
}

// Effects

Async<> AudioScript::PlayClipAsync(SoundModel model, float delay) {
    co_await LoadAudioClipAsync(model.Path);
    // A sound that may overlap itself is played as a one-shot on Clip_A, without taking a source
    // of its own.
    if (model.Multiple && !model.Override)
        Source(SoundBehaviourType::Clip_A).PlayOneShot(ClipOf(model), model.Volume);
    else
        PlayClip(model, delay);
}

void AudioScript::PlayClip(const SoundModel& model, float delay) {
    // A clip that already sits on a source goes back to that source, so it is not started on a
    // second one. If it is still playing, only Override restarts it; otherwise the request is
    // ignored.
    AudioSource* holder = EffectSourceOf(model);
    if (!holder || model.Override || !holder->IsPlaying())
        LaunchSoundClip(holder ? holder : FreeEffectSource(), model, delay);
}

void AudioScript::LaunchSoundClip(AudioSource* source, const SoundModel& model, float delay) const {
    if (!source)
        return;
    Hold(*source, model);
    source->SetVolume(model.Volume);
    source->Play(delay);
}

void AudioScript::StopPlayingClip(const SoundModel& model) const {
    // The clip stays on the stopped source, where PlayClip finds it again.
    if (AudioSource* source = EffectSourceOf(model))
        source->Stop();
}

void AudioScript::StopSfxRequested() {
    for (const SoundBehaviourType role : EffectRoles)
        Source(role).Stop();
}

// Themes

bool AudioScript::IsAnyAmbiencePlaying() const {
    return std::ranges::any_of(ThemeRoles, [this](SoundBehaviourType role) { return Source(role).IsPlaying(); });
}

Async<> AudioScript::PlayAmbienceAsync() {
    co_await LoadAudioClipAsync(_currentAmbience->Path);
    PlayAmbience();
}

void AudioScript::PlayAmbience() {
    if (!_currentAmbience)
        return;
    // A fade of the single theme would otherwise keep changing a volume that the cross-fade also
    // changes.
    _routine.Cancel();
    if (!IsAnyAmbiencePlaying())
        return FadeInNewAmbience();
    // The new theme must be on its source before the transition, which finds that source by its
    // clip.
    Hold(EmptyThemeSource(), *_currentAmbience);
    StartTwoAmbiencesTransition();
}

void AudioScript::FadeInNewAmbience() {
    AudioSource& source = SourceOf(*_currentAmbience);
    Hold(source, *_currentAmbience);
    // Silenced before it plays, so that it is not heard at the volume left by an earlier theme.
    source.SetVolume(0);
    source.Play();
    _routine = StartRoutine(FadeTheme());
}

void AudioScript::StartTwoAmbiencesTransition() {
    _crossFade.Cancel();
    AudioSource& active = SourceOf(*_currentAmbience);
    const bool activeIsFirst = &active == &Source(SoundBehaviourType::Ambience_A);
    // A theme that is called back while still fading out goes on from its present volume.
    if (!active.IsPlaying()) {
        active.SetVolume(0);
        active.Play();
    }
    _crossFade = StartRoutine(CrossFade(Source(ThemeRoles[activeIsFirst ? 1 : 0]), active));
}

Async<> AudioScript::CrossFade(Ref<AudioSource> loweringAudio, Ref<AudioSource> activeAudio) {
    // The target is read anew each frame, so tuning down in the middle of a fade takes effect. At
    // a speed of 0.05, a rise from 0 to 0.8 takes about 16 frames, while the other source falls by
    // 0.05 a frame.
    while (activeAudio->Volume() < ThemeVolume()) {
        activeAudio->SetVolume(MoveTowards(activeAudio->Volume(), ThemeVolume(), _fadeSpeed));
        loweringAudio->SetVolume(loweringAudio->Volume() - _fadeSpeed);
        co_await NextFrame();
    }
    // Without a clip, this source counts as empty for EmptyThemeSource.
    loweringAudio->SetClip(nullptr);
}

void AudioScript::StopAmbience() {
    // The routines go first, because ThemeVolume reads the current theme, which is reset below.
    // The reset also lets the same theme be asked for again.
    for (const Async<>& routine : {_themeLoad, _routine, _crossFade})
        routine.Cancel();
    for (const SoundBehaviourType role : ThemeRoles)
        Source(role).SetClip(nullptr);
    _currentAmbience = _lastAmbience = std::nullopt;
}

void AudioScript::TuneAmbience(bool down) {
    // The flag is kept even when no fade starts here: while a theme is loading, the fade that
    // follows the load reads it.
    _isTunedDown = down;
    if (!_currentAmbience || _themeLoad.IsRunning())
        return;
    _routine.Cancel();
    _routine = StartRoutine(FadeTheme());
}

float AudioScript::ThemeVolume() const {
    // Needs a current theme. A table value of 1.5 gives 1.
    return Clamp01(_isTunedDown ? _currentAmbience->TonedDownVolume : _currentAmbience->Volume);
}

Async<> AudioScript::FadeTheme() {
    const Ref<AudioSource> source = SourceOf(*_currentAmbience);
    const float volume = ThemeVolume();
    // The exact comparison relies on MoveTowards stopping at its target: from 0.5 to 0.32 it gives
    // 0.45, 0.4, 0.35 and 0.32. Unlike in CrossFade, the target is fixed at the start, so
    // TuneAmbience starts a new fade.
    while (source->Volume() != volume) {
        source->SetVolume(MoveTowards(source->Volume(), volume, _fadeSpeed));
        co_await NextFrame();
    }
}
