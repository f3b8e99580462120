#pragma once

#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/widgets/IControlSounds.h"
#include "ui/audio/SoundModel.h"

#include <map>
#include <string_view>

class Animations;
class AsyncProcessor;
class Resources;
enum class UiBlueprintType;

/// Takes the game's requests for sound, from any thread, and raises them in order on the main thread, where the
/// `AudioScript` plays them. A sound type that is not in the table is ignored.
class AudioController : public Owner, public IEarlyInitializable, public IControlSounds {
public:
    /// Reads the sound table, once.
    void EarlyInitialize() override;
    bool HasSound(std::string_view soundType) const { return _soundMaps.contains(soundType); }
    const std::map<std::string, SoundModel, std::less<>>& Sounds() const { return _soundMaps; }

    void PlaySound(std::string_view soundType, float delay = 0);
    void PlayControlSound(std::string_view name) override { PlaySound(name); }
    void PlayPopupSound(UiBlueprintType type, bool closeSound);
    void StopSound(std::string_view soundType);

    void PlayTheme(std::string_view soundType);
    void StopThemeSound() { Raise(OnStopThemeSound); }
    void TuneUpThemeSound() { Raise(OnTuneUpThemeSound); }
    void TuneDownThemeSound() { Raise(OnTuneDownThemeSound); }

    void ChangeSoundState(bool state);
    /// Also starts the home theme, or stops whichever is playing.
    void ChangeMusicState(bool state);

    Event<const SoundModel&, SoundBehaviourType, float> OnThemePlay;
    Event<const SoundModel&, SoundBehaviourType, float> OnUISoundPlay;
    Event<const SoundModel&> OnUISoundStop;
    Event<> OnStopThemeSound;
    Event<> OnTuneUpThemeSound;
    Event<> OnTuneDownThemeSound;
    Event<bool> OnChangeSoundState;
    Event<bool> OnChangeMusicState;

private:
    template <class AnEvent, class... Args>
    void Raise(const AnEvent& event, Args... args) {
        if (!event.IsEmpty())
            Post([&event, args...] { event.Invoke(args...); });
    }

    void Post(std::function<void()> action);
    const SoundModel* Find(std::string_view soundType) const;

    Inject<AsyncProcessor> _async;
    Inject<Resources> _resources;
    Inject<Animations> _animations;
    bool _initialized = false;
    std::map<std::string, SoundModel, std::less<>> _soundMaps;
};
