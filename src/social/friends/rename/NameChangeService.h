#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "ui/windows/UiBlueprintType.h"

class AsyncProcessor;
class InteractionMutex;
class JsonMapper;
class Library;
class MainMechanicService;
class PopupOrchestrator;
class SignalBus;
struct ScreenChangedSignal;

/// How often the name prompt was put off, and whether the player has chosen a name. Kept on the device.
struct NameChangeData {
    int Current = 0;
    /// The total play minutes when it was last put off.
    double LastShown = 0;
    bool Changed = false;

    void Map(JsonMapper& m);
};

struct NameChangeServiceSettings {
    int ShowAfterMin = 30;
    int ShowTimes = 3;
    float DelayPopupSeconds = 1.5f;
};

/// Keeps count of the name prompt. The screens that it waits for are never shown together, so it never comes.
class NameChangeService final : public Owner, public IInitializable {
public:
    using Settings = NameChangeServiceSettings;

    void Initialize() override;
    void Changed(NameChangeData& data);
    /// The prompt was closed.
    void PressedLater();

private:
    void OnLoggedIn();
    void ScreenChanged(const ScreenChangedSignal& screen);
    bool ScreenAllowsPrompt(UiBlueprintType screen) const;
    void OpenPrompt();

    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<AsyncProcessor> _async;
    Inject<PopupOrchestrator> _popups;
    Inject<InteractionMutex> _mutex;
    Inject<MainMechanicService> _mainMechanic;
    Inject<class FacebookDataProvider> _facebook;
    Inject<Settings> _settings;
    bool _loggedIn = false;
    UiBlueprintType _lastScreen = UiBlueprintType::None;
};
