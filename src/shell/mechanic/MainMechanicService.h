#pragma once

#include "engine/di/Inject.h"
#include "shell/mechanic/IMainMechanic.h"

class UiOrchestrator;
struct CurrentScreenType;

/// The shipped game plays the play screen; a test binds another value to reach the other mechanics.
struct MainMechanicSettings {
    MechanicType ActiveType = MechanicType::PlayScreen;
};

struct MainMechanicSetSignal {
    MechanicType ActiveType = MechanicType::PlayScreen;
};

/// How the rest of the game talks to the main mechanic without knowing which it is.
class MainMechanicService {
public:
    using MechanicType = ::MechanicType;

    MechanicType GetMechanic() const { return _settings->ActiveType; }
    UiBlueprintType GetBlueprintType() const;
    bool IsMainMechanicBlueprintTypeCurrentScreen() const;

    AutospinCondition CheckPopupsAndTryAutoSpin();
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData);
    bool AutoSpin() { return Active().AutoSpin(); }
    void SetAutoSpinState(bool state) { Active().SetAutoSpinState(state); }
    bool IsIdleState() { return Active().IsIdleState(); }
    bool IsSpinning() { return Active().IsSpinning(); }
    void SetFreezeSpinState(bool state) { Active().SetFreezeSpinState(state); }
    bool EventAnimationInProgress() { return Active().EventAnimationInProgress(); }
    /// The card dealer answers for every mechanic but the spinner.
    bool IsAddOnInfoOn();
    void ClearBadgePopup() { Active().ClearBadgePopup(); }
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters = {}) {
        return Active().TryAddPopupFromBadge(type, parameters);
    }
    void LastEventRewardCollected() { Active().LastEventRewardCollected(); }
    void PrimaryEventRewardCollected() { Active().PrimaryEventRewardCollected(); }
    SpinResultType GetLastTripleResult() { return Active().LastTripleResult(); }
    UIViewBase* GetAdView() { return Active().GetAdView(); }
    int GetEnergyValue() const { return 10; }

    /// Leaves that controller's window for the main mechanic.
    template <class TController>
    void OpenAndClose(const std::any& parameters = {}) {
        OpenAndClose(TypeId::Of<TController>(), parameters);
    }
    /// Leaves the main mechanic for that controller's window.
    template <class TController>
    void CloseAndOpen(const std::any& parameters = {}) {
        CloseAndOpen(TypeId::Of<TController>(), parameters);
    }

private:
    IMainMechanic& Find(MechanicType type);
    IMainMechanic& Active() { return Find(GetMechanic()); }
    void OpenAndClose(TypeId other, const std::any& parameters);
    void CloseAndOpen(TypeId other, const std::any& parameters);
    /// Opens the window of that kind, and only notes a kind that has no controller.
    void OpenKind(UiBlueprintType type, const std::any& parameters);

    Inject<MainMechanicSettings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrentScreenType> _currentScreen;
    InjectAll<IMainMechanic> _mechanics;
    IMainMechanic _playScreen;
};
