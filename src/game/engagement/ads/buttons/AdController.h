#pragma once

#include "game/engagement/ads/AdViewData.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class AdButtonView;
class AdService;
class AltBuildingController;
class ConfigManifestService;
class MainMechanicService;
class SignalBus;
class TasksController;
struct AttackingChangedSignal;
struct CurrencyChanged;
struct RaidingSignal;
struct SectionsState;

/// Declared for the limited audiences' windows; nothing sends them.
struct LimitedAdsChangedSignal {};
struct LimitedRewardedChangedSignal {};

/// Keeps the ad buttons of the tasks window, the main mechanic and the building screen in one place, and starts the
/// video when one is pressed. Its window is always there, and only passes the state on to the buttons.
class AdController final : public WiredController<AdWindowViewData>, public IInitializable {
public:
    static constexpr const char* EventButtonPressed = "SHOW_AD";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AdContainer; }
    void Initialize() override;
    void Refresh();
    /// A host window's ad button was pressed.
    void AdClicked(const std::string& type);

private:
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void OnAttackingChanged(const AttackingChangedSignal& signal);
    void OnRaidingChanged(const RaidingSignal& signal);

    Inject<AdService> _adService;
    Inject<SignalBus> _signals;
    Inject<class SideBadges> _sideBadges;
    Inject<SectionsState> _sectionsState;
    Inject<TasksController> _tasksController;
    Inject<ConfigManifestService> _configManifestService;
    /// An attack or a raid is running.
    bool _forceHide = false;
    AdWindowViewData _state;
};

/// The ad container: it has no looks of its own, and hands each ad button in the host windows its state.
class AdWindow final : public WiredWindow<AdController, AdWindowViewData> {
    void SetState(const ViewData& state) override;

    Inject<MainMechanicService> _mainMechanicService;
    Inject<AltBuildingController> _altBuildingController;
    Inject<class BoardGameController> _boardGameController;
    Inject<TasksController> _tasksController;
    Inject<ConfigManifestService> _configManifestService;
    Ref<AdButtonView> coinVideoRegularButton;
    Ref<AdButtonView> spinVideoRegularButtonMain;
    Ref<AdButtonView> spinVideoRegularButtonBuild;
};
