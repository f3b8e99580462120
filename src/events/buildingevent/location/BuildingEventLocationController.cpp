/*
 * Runs the screen of one event location: it turns the saved progress into a single view state,
 * hands that to the window and reacts to taps, upgrades and the clock. Open picks the location,
 * OnOpen fills the state through SetAllViewDatas, and OnUpdate refreshes the countdowns when the
 * second changes. An upgrade signal starts the construction and sets _buildingInProgress, which
 * holds off taps such as closing or opening a building until AnimationFinished clears it and opens
 * the reward. The window can show a loading screen in place of the village while the pictures for
 * the location and theme are still loading.
 */
#include "events/buildingevent/location/BuildingEventLocationController.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "assets/holders/KilnObjectStorageReferenceHolder.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/math/Rounding.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/info/BuildingEventBuildingInfoController.h"
#include "events/buildingevent/map/BuildingEventMapController.h"
#include "events/buildingevent/popups/BuildingEventPopups.h"
#include "events/buildingevent/shed/BuildingEventShedController.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BuildingEventLocationController);
REGISTER_WINDOW_KIND(BuildingEventLocation, {.PopupRank = 38, .HighPriority = true, .Dimmed = false});
REGISTER_COMPONENT(BuildingEventLocationWindow);
REGISTER_COMPONENT(BuildingEventUnitAnimationView);

void BuildingEventUnitAnimationView::Render() {
    // A request with UnitIndex -1 starts no effect.
    for (const BuildAnimationRequest& request : State.Requests)
        if (request.UnitIndex != -1)
            UnitBuild::Claim(_units, *_template, Object(), request.UnitIndex).StartAnimation(request);
}

// The parameter must hold exactly an int, because any_cast yields null for another type. In that
// case, or when the library gives no row for the id, _locationData is null and OnOpen goes back to
// the map.
void BuildingEventLocationController::Open(const std::any& parameters) {
    const auto* id = std::any_cast<int>(&parameters);
    _locationData = id ? _library->GetById<BuildingEventLocationData>(*id) : nullptr;
    // The cast gives null while no window is bound; OnOpen sets the flag again for that case.
    if (auto* window = dynamic_cast<BuildingEventLocationWindow*>(Window.Get()))
        window->SetCanShowLoadingAnimation(true);
    WiredControllerBase::Open(parameters);
}

// Runs the action at once or drops it; a tap made during a construction is not kept for later.
void BuildingEventLocationController::Unless(void (BuildingEventLocationController::*action)()) {
    if (!_buildingInProgress)
        (this->*action)();
}

void BuildingEventLocationController::OnWindowBound() {
    On("CLOSE", [this] { Unless(&BuildingEventLocationController::BackToMap); });
    On("INFO CLICKED", [this] {
        if (!_buildingInProgress)
            _orchestrator->Open<BuildingEventInfoController>();
    });
    On("DEALS CLICKED", [this] {
        if (!_buildingInProgress)
            _orchestrator->Open(UiBlueprintType::PopupShop);
    });
    On("SHED CLICKED", [this] {
        if (!_buildingInProgress)
            _orchestrator->Open<BuildingEventShedController>();
    });
    On("FREE GIFT CLICKED", [this] {
        if (!_buildingInProgress)
            _service->TryClaimFreeRewards();
    });
    On("BUILDING CLICKED", &BuildingEventLocationController::OnBuildingClicked);
    On("COLLECT_GRAND_REWARD", &BuildingEventLocationController::CollectLocationReward);
    // The window's handlers are set at each binding, but the signals belong to the controller, so
    // the flag keeps a second binding from subscribing them twice.
    if (std::exchange(_subscribed, true))
        return;
    _signal->Subscribe<BuildingEventBuildingUpgradedSignal>(this, &BuildingEventLocationController::OnBuildingUpgraded);
    _signal->Subscribe<ToolboxClaimedSignal>(this, [this] {
        if (IsOpen())
            SetAllViewDatas();
    });
}

void BuildingEventLocationController::BackToMap() {
    _orchestrator->OpenAndClose<BuildingEventMapController, BuildingEventLocationController>();
}

void BuildingEventLocationController::OnOpen() {
    // This return comes before the tutorial subscription and before the state is filled, so
    // nothing below may count on a location being set unless it passed here.
    if (!_locationData)
        return BackToMap();
    // Dropping the old subscription first leaves a single one even if the screen opens twice
    // without a close between.
    _signal->Unsubscribe<AltTutorialStepCompletedManually>(this);
    _signal->Subscribe<AltTutorialStepCompletedManually>(
        this, [this] { _async->DelayToNextFrame({this, &BuildingEventLocationController::UpdatePointer}); });
    if (auto* window = dynamic_cast<BuildingEventLocationWindow*>(Window.Get()))
        window->SetCanShowLoadingAnimation(true);
    std::shared_ptr<EventState> state;
    if (_events->IsEventActive(TlEventType::Building, state) && state)
        EventEndsIn = state->EndsIn;
    _state.HeaderData.KilnStoreViewData = BuildingEventPictures::Event(_service->Theme());
    SetAllViewDatas();
}

void BuildingEventLocationController::OnClose() {
    _signal->Unsubscribe<AltTutorialStepCompletedManually>(this);
}

// Rebuilds the whole state from the service and shows it. The id and theme are set first because
// the reward panel and the building names read _state.Theme.
void BuildingEventLocationController::SetAllViewDatas() {
    if (!_locationData)
        return;
    _state.LocationID = _locationData->ID;
    _state.Theme = _service->Theme();
    _state.BackgroundData = {{_locationData->ID, _state.Theme}};
    SetLocationReward();
    SetFreeReward();
    SetBuildings();
    SetState(_state);
    // SetBuildings has just reset the pointers, so the tutorial's pointer has to be worked out
    // again, one frame after the state is shown.
    _async->DelayToNextFrame({this, &BuildingEventLocationController::UpdatePointer});
}

// Fills the reward panel, or leaves it as it was when the service has no reward for the location.
// Callers that pay out must therefore not rely on the panel alone.
void BuildingEventLocationController::SetLocationReward() {
    std::vector<PlayerCurrency> rewards;
    if (!_service->TryGetLocationReward(*_locationData, rewards))
        return;
    EventGrandRewardViewData& panel = _state.GrandRewardData;
    panel.Rewards.clear();
    for (const PlayerCurrency& reward : rewards)
        panel.Rewards.push_back(_service->GetRewardEntry(reward, false));
    const BuildingEventCache* cache = _service->Cache();
    const BuildingEventCache::LocationData* record = nullptr;
    if (cache)
        for (const auto& saved : cache->LocationDatas)
            if (saved.LocationId == _locationData->ID)
                record = &saved;
    // The bar shows the share of buildings upgraded beyond the location's own level. With the
    // location at level 1 and buildings at 2, 2, 1 and 1, count is 2 of 4, which gives 0.5 and the
    // title value 50.
    int sum = 0;
    int count = 0;
    if (record)
        for (const auto& building : record->BuildingStatuses) {
            ++sum;
            count += building.UpgradedLevel > record->CurrentLevel;
        }
    // A location at the highest level, or ahead of the event's level, has nothing left to build
    // for now. It needs its own case, since after a collection its buildings no longer exceed its
    // level and the share would fall back to 0.
    const bool finished =
        record && cache &&
        (record->CurrentLevel == _service->GetMaxBuildingLevel() || record->CurrentLevel > cache->CurrentLevel);
    // A location without buildings shows an empty bar.
    panel.ProgressAmount = finished ? 1.0f : sum > 0 ? static_cast<float>(count) / static_cast<float>(sum) : 0.0f;
    panel.Title = Localize("BuildingEventLocationReward", _service->GetLocationName(_locationData->ID));
    panel.ProgressTitle = Localize("BuildingEventProgress", RoundHalfEven(panel.ProgressAmount * 100.0));
    // The reward is due when the bar is full and the payouts match the level. At level 1 with one
    // payout and all buildings at 2 it is collectable; collecting makes both counters 2, and with
    // the event still at level 1 the location then counts as finished.
    panel.Collectable =
        panel.ProgressAmount >= 1 && record && record->RewardCollectedTimes == record->CurrentLevel && !finished;
    panel.LastLevelCompleted = panel.ProgressAmount >= 1 && !panel.Collectable;
    panel.KilnStoreViewData = BuildingEventPictures::Event(_state.Theme);
}

void BuildingEventLocationController::SetBuildings() {
    // Clearing comes before the lookup, so a failed lookup shows no buildings instead of the
    // previous ones.
    _state.BuildingData.clear();
    std::vector<BuildingEventBuildingData> rows;
    if (!_service->TryGetBuildingDatas(*_locationData, rows))
        return;
    const BuildingEventCache* cache = _service->Cache();
    const BuildingEventCache::LocationData* record = nullptr;
    for (const auto& saved : cache->LocationDatas)
        if (saved.LocationId == _locationData->ID)
            record = &saved;
    const int maxLevel = _service->GetMaxBuildingLevel();
    for (const BuildingEventBuildingData& row : rows) {
        std::vector<PlayerCurrency> rewards;
        // A building whose reward cannot be read is left out of the list altogether.
        if (!_service->TryGetBuildingReward(row, rewards))
            continue;
        const auto& key = row.Building;
        BuildingEventBuildingViewData entry;
        entry.BuildingData = row;
        entry.BuildingName =
            Localization::Instance().GetValue(Format("BuildingEventA{}B{}Theme{}", key.Location, key.ID, _state.Theme));
        const int upgraded = _service->GetBuildingUpgradedLevel(key.Location, key.ID);
        entry.Building = {key.Location, key.ID, upgraded, _state.Theme};
        BuildingEventBuildingSettings settings;
        _settings->GetBuildingSettings(key.Location, key.ID, _state.Theme, settings);
        entry.BuildingPosition = settings.BuildingPosition;
        entry.RewardPosition = settings.RewardPosition;
        _service->GetNotificationData(row, entry.NotificationData);
        entry.CanBuild = _service->HasEnoughSupplies(row.RequiredSupplies);
        // Uses the same level rules as the progress bar: with location and event at level 1, a
        // building at 2 is built and one at 1 is not. A location that is ahead or at the highest
        // level shows all its buildings as built.
        entry.IsBuilt = record && (record->CurrentLevel > cache->CurrentLevel || record->CurrentLevel == maxLevel ||
                                   record->CurrentLevel < upgraded);
        entry.Pointer = EmptyViewViewData(true);
        for (const PlayerCurrency& reward : rewards)
            entry.LocationRewards.push_back(_service->GetRewardEntry(reward, false));
        _state.BuildingData.push_back(std::move(entry));
    }
}

// Holds the parts that change with time alone, including the event countdown in the reward panel,
// so that OnUpdate can refresh them without rebuilding the buildings.
void BuildingEventLocationController::SetFreeReward() {
    _state.FreeRewardButtonData.Timer = DateTimeExtensions::ToShortTimeString(_service->TimeLeftForFreeReward());
    _state.FreeRewardButtonData.CanClaim = _service->IsFreeRewardClaimable();
    _state.GrandRewardData.TimeLeftData = {DateTimeExtensions::ToPrettyTimeString(EventEndsIn - ServerTime::Now()),
                                           false};
}

void BuildingEventLocationController::OnUpdate() {
    const int64_t second = ServerTime::Now().ToUnixTimestamp();
    // Frames within the same second stop here, which keeps the state from being pushed on each
    // frame.
    if (second == _lastSecond || !_locationData)
        return;
    _lastSecond = second;
    SetFreeReward();
    SetState(_state);
}

// Usually runs a frame after it was asked for, so the screen may have closed or the list may be
// empty by then. Only the first building can carry the tutorial pointer.
void BuildingEventLocationController::UpdatePointer() {
    if (!IsOpen() || _state.BuildingData.empty())
        return;
    _state.BuildingData.front().Pointer = EmptyViewViewData(!_tutorial->HasConditionalInput("PointerBuildingOne"));
    SetState(_state);
}

void BuildingEventLocationController::OnBuildingClicked(const BuildingEventBuildingViewData& building) {
    if (_buildingInProgress)
        return;
    _tutorial->TryCompleteConditionalStep("OpenBuilding");
    _orchestrator->Open<BuildingEventBuildingInfoController>(building.BuildingData);
}

// Pushes the state without rebuilding the building rows; AnimationFinished does that once the
// construction has ended.
void BuildingEventLocationController::OnBuildingUpgraded(const BuildingEventBuildingUpgradedSignal& signal) {
    _state.BuildData.Requests.clear();
    _buildingInProgress = true;
    // Kept as a copy because the signal is only a reference, while the reward opens later, when
    // the animation ends.
    _buildingToRedeem = signal.BuildingData;
    ++_state.BuildData.Index;
    const auto& key = signal.BuildingData.Building;
    BuildingEventBuildingSettings settings;
    _settings->GetBuildingSettings(key.Location, key.ID, _service->Theme(), settings);
    _state.BuildData.Requests.push_back({.UnitIndex = key.ID,
                                         .Position = settings.BuildingPosition.MainPosition,
                                         .Size = settings.BuildingPosition.MainSize,
                                         .Pivot = {0.5f, 0.5f},
                                         .Scale = {0, 0},
                                         .Listener = static_cast<IBuildAnimationFinished*>(this)});
    SetState(_state);
}

void BuildingEventLocationController::AnimationFinished(int unitIndex) {
    // Clearing the flag while testing it opens the reward once per construction. A further report
    // only refreshes the screen.
    if (std::exchange(_buildingInProgress, false))
        _orchestrator->Open<BuildingEventRewardController>(_buildingToRedeem);
    SetAllViewDatas();
}

void BuildingEventLocationController::CollectLocationReward() {
    if (!_locationData)
        return;
    // Pay only what the panel would offer now, so that a second tap pays nothing.
    SetLocationReward();
    if (!_state.GrandRewardData.Collectable)
        return;
    std::vector<PlayerCurrency> rewards;
    // If this lookup fails, SetLocationReward may have left an old panel that still says
    // collectable, so the payout has to stop here too.
    if (!_service->TryGetLocationReward(*_locationData, rewards))
        return;
    // Collectable is only computed as true with a saved record, which comes from the cache. The
    // rewards were read before the counters rise, so they belong to the level being completed.
    BuildingEventCache* cache = _service->Cache();
    for (auto& saved : cache->LocationDatas)
        if (saved.LocationId == _locationData->ID) {
            saved.RewardCollected = true;
            ++saved.RewardCollectedTimes;
            ++saved.CurrentLevel;
        }
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward,
                              CurrencyOperationContext::BuildingEvent(Format("location_{}", _locationData->ID)));
    _orchestrator->Open<BuildingEventRewardController>(*_locationData);
    SetAllViewDatas();
}

void BuildingEventLocationWindow::SetState(const ViewData& state) {
    _grandReward->SetState(state.GrandRewardData);
    _buildings->SetState(state.BuildingData);
    _background->SetState(state.BackgroundData);
    _freeReward->SetState(state.FreeRewardButtonData);
    _shed->SetState(state.ShedButtonData);
    _deals->SetState(state.DealsButtonData);
    _info->SetState(state.InfoButtonData);
    _build->SetState(state.BuildData);
    _header->SetState(state.HeaderData);
    // Once the village has been shown the flag is cleared, so the pushes that follow each second
    // neither ask for the pictures again nor bring the loading screen back.
    if (!CanShowLoading || AssetsLoaded(state.LocationID, state.Theme)) {
        CanShowLoading = false;
        CurrentLocation = {};
        ShowVillage(true);
    } else {
        // Remembers what is awaited; Update checks it on later frames and swaps the screens
        // without needing a new state.
        CurrentLocation = {state.LocationID, state.Theme};
        ShowVillage(false);
    }
}

void BuildingEventLocationWindow::Update() {
    AWiredWindow::Update();
    // Location id 0 means that nothing is awaited, so the loader is not asked.
    if (CurrentLocation.LocationId == 0 || !AssetsLoaded(CurrentLocation.LocationId, CurrentLocation.Theme))
        return;
    CurrentLocation = {};
    CanShowLoading = false;
    ShowVillage(true);
}

bool BuildingEventLocationWindow::AssetsLoaded(int location, int theme) {
    // The list is a member reused between calls; clearing it keeps the keys of an earlier location
    // out of the check.
    _keys.clear();
    _holder->GetBuildingEventAssets(location, theme, &_keys);
    return _anonLoader->LoadingDone(_keys);
}

bool BuildingEventLocationWindow::ShowsLoading() const {
    return _loading->IsEnabled();
}

// Switches both canvases together, so exactly one of them is enabled after each call.
void BuildingEventLocationWindow::ShowVillage(bool shown) {
    _village->SetEnabled(shown);
    _loading->SetEnabled(!shown);
}
