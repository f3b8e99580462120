/*
 * Keeps one state for three ad buttons that live in other screens, and starts a rewarded video
 * when one is pressed. Signals about ads, spins, events and currencies lead to Refresh, which asks
 * AdService for fresh data and passes the whole state to AdWindow. AdWindow looks up the buttons
 * in their host screens and hands each its part. A press comes back to AdClicked with the ad type.
 */
#include "game/engagement/ads/buttons/AdController.h"

#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencySignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/tasks/TasksController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/engagement/ads/AdService.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/SideBadges.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/windows/SectionsState.h"

REGISTER_SERVICE(AdController);
REGISTER_COMPONENT(AdWindow);

namespace {

constexpr const char* BoardGameGroup = "board_game";

} // namespace

void AdController::Initialize() {
    // The ad buttons on the side panel's badges.
    _sideBadges->Add({.Name = "ads", .Bind = [this](UIEventDispatcher& events) {
                          // The event carries a string, the ad type that SendShowAd put into it,
                          // so the subscription must name the same payload type and event name.
                          EventDispatcherExtensions::Subscribe<std::string>(
                              events, this, EventButtonPressed, [this](const std::string& type) { AdClicked(type); });
                      }});
    // One handler serves ten signals, since Refresh recomputes everything and needs nothing from
    // the signal itself.
    const auto refresh = [this] { Refresh(); };
    _signals->Subscribe<LoadCompletedSignal>(this, refresh);
    _signals->Subscribe<EventProgressedSignal>(this, refresh);
    _signals->Subscribe<LimitedAdsChangedSignal>(this, refresh);
    _signals->Subscribe<LimitedRewardedChangedSignal>(this, refresh);
    _signals->Subscribe<EventChangedSignal>(this, refresh);
    _signals->Subscribe<AdsWatchedDailyChangedSignal>(this, refresh);
    _signals->Subscribe<RewardedAdStatusChangedSignal>(this, refresh);
    _signals->Subscribe<SpinExecuted>(this, refresh);
    _signals->Subscribe<ChapterCompletedSignal>(this, refresh);
    _signals->Subscribe<TasksControllerOpenedSignal>(this, refresh);
    _signals->Subscribe<RaidingSignal>(this, &AdController::OnRaidingChanged);
    _signals->Subscribe<AttackingChangedSignal>(this, &AdController::OnAttackingChanged);
    _signals->Subscribe<CurrencyChanged>(this, &AdController::OnCurrencyChanged);
}

void AdController::Refresh() {
    // The player's group picks one ad type, and all three buttons are filled with it and with the
    // same hide flag.
    const char* type = _configManifestService->InGroup(BoardGameGroup) ? AdType::BoardGame : AdType::Spinner;
    _state.CoinData = _adService->ButtonData(type, _forceHide);
    _state.SpinData = _adService->ButtonData(type, _forceHide);
    _state.BuildData = _adService->ButtonData(type, _forceHide);
    SetState(_state);
}

void AdController::OnCurrencyChanged(const CurrencyChanged& signal) {
    const CurrencyType type = signal.Operation.Currency.Type;
    // Only these three currencies cause a refresh; a change in coins, for one, does not.
    if (type == CurrencyType::Tickets || type == CurrencyType::Energy || type == CurrencyType::Rolls)
        Refresh();
}

void AdController::OnAttackingChanged(const AttackingChangedSignal& signal) {
    // The flag is stored before Refresh, which passes it to AdService for each button.
    _forceHide = signal.Attacking;
    Refresh();
}

void AdController::OnRaidingChanged(const RaidingSignal& signal) {
    _forceHide = signal.Raiding;
    Refresh();
}

void AdController::AdClicked(const std::string& type) {
    Log::Info("AdController :: AdClicked :: {}", type);
    int watched = 0;
    int limit = 0;
    // Both conditions must hold to refuse the press: sliced ads are in use and their limit is
    // reached. Nothing has been changed by then, so the buttons keep their state.
    if (_adService->ShouldShowSlicedAds() && _adService->HasReachedSlicedRewardedAdLimit(watched, limit))
        return;
    (type == AdType::Spinner ? _state.SpinData : _state.BuildData) = {.Disabled = true};
    // The pressed button's data is replaced by a blank, disabled one and pushed before the video
    // is asked for. It stays so until the next Refresh fills it again.
    SetState(_state);
    // The open tasks window takes precedence over the section beneath it. With the window closed,
    // index 1 gives "tasks", 2 gives "spinner" and any other index keeps "other".
    std::string placement = "other";
    if (_tasksController->IsOpen())
        placement = "tasks_popup";
    else if (_sectionsState->PositionIndex == 1)
        placement = "tasks";
    else if (_sectionsState->PositionIndex == 2)
        placement = "spinner";
    // RewardedFixController passes a unit's index as the second argument; no unit is involved
    // here, hence -1.
    _adService->ShowRewardedVideo(type, -1, placement);
}

void AdWindow::SetState(const ViewData& state) {
    // A host may not have its button yet, so an empty reference is looked up again on each new
    // state. Once found, the button is kept and the lookup is skipped.
    if (!coinVideoRegularButton)
        coinVideoRegularButton = _tasksController->GetAdView();
    if (!spinVideoRegularButtonMain) {
        // The pointer form of dynamic_cast gives null for a view of another type, which the checks
        // below treat like a button not found.
        spinVideoRegularButtonMain = dynamic_cast<AdButtonView*>(_configManifestService->InGroup(BoardGameGroup)
                                                                     ? _boardGameController->GetAdView()
                                                                     : _mainMechanicService->GetAdView());
    }
    if (!spinVideoRegularButtonBuild)
        spinVideoRegularButtonBuild = _altBuildingController->GetAdView();
    if (coinVideoRegularButton)
        coinVideoRegularButton->SetState(state.CoinData);
    if (spinVideoRegularButtonMain)
        spinVideoRegularButtonMain->SetState(state.SpinData);
    if (spinVideoRegularButtonBuild)
        spinVideoRegularButtonBuild->SetState(state.BuildData);
}
