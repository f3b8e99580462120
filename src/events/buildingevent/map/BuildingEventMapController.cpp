/*
 * Runs the event's map: it lists the locations with their state and rewards, shows the grand, free
 * and special rewards, and leads to a location, the shed, the shop or the rules. SetAllViewDatas
 * rebuilds one view state from the service's cache and the window passes its parts to the child
 * views, while OnUpdate refreshes the timers alone. _checkPopups is set at each opening and read
 * in OnClose, so a handler that wants a quiet close must clear it before closing. Collecting the
 * grand reward raises the event's level in the cache, and the state is then rebuilt from it.
 */
#include "events/buildingevent/map/BuildingEventMapController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/math/Rounding.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/location/BuildingEventLocationController.h"
#include "events/buildingevent/popups/BuildingEventPopups.h"
#include "events/buildingevent/shed/BuildingEventShedController.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BuildingEventMapController);
REGISTER_WINDOW_KIND(BuildingEventMap, {.PopupRank = 37, .HighPriority = true, .Dimmed = false});
REGISTER_COMPONENT(BuildingEventMapWindow);

namespace {

// Ties go to the even number: 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
std::string Percent(float progress) {
    return Localize("BuildingEventProgress", static_cast<int64_t>(RoundHalfEven(progress * 100.0)));
}

} // namespace

void BuildingEventMapController::Open(const std::any& parameters) {
    // Anything but a bool, including an empty parameter, counts as not coming from the playroom.
    const auto* fromPlayroom = std::any_cast<bool>(&parameters);
    _openedFromPlayroom = fromPlayroom && *fromPlayroom;
    _checkPopups = true;
    WiredControllerBase::Open(parameters);
}

void BuildingEventMapController::OnWindowBound() {
    On("CLOSE", [this] {
        // The flag must change before CloseMap, since OnClose reads it to decide whether the main
        // game looks for popups.
        if (_openedFromPlayroom)
            _checkPopups = false;
        CloseMap();
    });
    On("INFO CLICKED", [this] { _orchestrator->Open<BuildingEventInfoController>(); });
    On("SHED CLICKED", [this] { _orchestrator->Open<BuildingEventShedController>(); });
    On("DEALS CLICKED", [this] { _orchestrator->Open(UiBlueprintType::PopupShop); });
    On("LOCATION CLICKED", &BuildingEventMapController::OnLocationClicked);
    On("FREE GIFT CLICKED", &BuildingEventMapController::OnFreeGiftClicked);
    On("COLLECT_GRAND_REWARD", &BuildingEventMapController::CollectGrandReward);
    On("SPECIAL_REWARD_CLAIM", &BuildingEventMapController::ClaimSpecialReward);
    // Signal subscriptions outlast a single window binding, so they are made once, while the
    // handlers above are set at each binding.
    if (std::exchange(_subscribed, true))
        return;
    _signal->Subscribe<ToolboxClaimedSignal>(this, [this] {
        if (IsOpen())
            SetAllViewDatas();
    });
    // The two refresh signals update the stored time even while the map is closed; the text itself
    // follows with the next timer update.
    _signal->Subscribe<BuildingEventDataReset>(
        this, [this] { _specialRewardRefreshTime = _service->NextSpecialRewardRefresh(); });
    _signal->Subscribe<SpecialRewardRefreshedSignal>(
        this, [this] { _specialRewardRefreshTime = _service->NextSpecialRewardRefresh(); });
}

void BuildingEventMapController::OnOpen() {
    std::shared_ptr<EventState> state;
    // Without an active event the end time from an earlier opening stays in place, and state may
    // be null further down.
    if (_events->IsEventActive(TlEventType::Building, state) && state)
        _eventEndsIn = state->EndsIn;
    BuildingEventCache* cache = _service->Cache();
    // The exchange stands first in the condition, so the first opening uses up the flag whatever
    // the cache holds. The report goes out at most once for each time the flag is set, and only
    // for a cache without locations.
    if (std::exchange(_checkDataOnce, false) && cache && cache->LocationDatas.empty())
        _eventQueue->Enqueue("building-event-no-data", Json::Object({{"identifier", state ? state->Identifier : 0}}));
    _specialRewardRefreshTime = _service->NextSpecialRewardRefresh();
    _mainMechanic->SetAutoSpinState(false);
    // The introduction waits a frame, so this opening finishes filling the map before another
    // window opens on top.
    if (cache && !cache->TutorialShown)
        _async->DelayToNextFrame({this, [this] { _orchestrator->Open<BuildingEventHypeController>(); }});
    if (cache)
        cache->UnlockShown = true;
    SetAllViewDatas();
}

void BuildingEventMapController::OnClose() {
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void BuildingEventMapController::CloseMap() {
    _orchestrator->Close<BuildingEventMapController>();
}

void BuildingEventMapController::SetAllViewDatas() {
    SetLocations();
    SetGrandReward();
    SetFreeReward();
    SetSpecialReward();
    _state.KilnStoreViewData = BuildingEventPictures::Event(_service->Theme());
    _state.HeaderData.KilnStoreViewData = _state.KilnStoreViewData;
    // SetLocations has reset the pointers, so the tutorial's pointer is applied again on the next
    // frame.
    _async->DelayToNextFrame({this, &BuildingEventMapController::UpdatePointer});
    SetState(_state);
}

void BuildingEventMapController::SetLocations() {
    // Cleared before the cache is checked, so a missing cache leaves an empty map, which
    // UpdatePointer also accepts.
    _state.LocationData.clear();
    const BuildingEventCache* cache = _service->Cache();
    if (!cache)
        return;
    const int theme = cache->Theme;
    const int maxLevel = _service->GetMaxBuildingLevel();
    for (const BuildingEventLocationData& location : _service->LocationConfig()) {
        std::vector<PlayerCurrency> rewards;
        // A location whose reward cannot be read does not appear on the map.
        if (!_service->TryGetLocationReward(location, rewards))
            continue;
        BuildingEventLocationViewData entry;
        entry.Locked = _service->CheckIfLocationLocked(location);
        int level = 1;
        const bool saved = _service->GetLocationLevel(location, level);
        // Picks one of three pictures: 0 for a locked location or one without a saved level, 1 for
        // a level below 2, and 2 from level 2 on. An open location at level 3 thus still uses
        // picture 2.
        const int iconLevel = entry.Locked || !saved ? 0 : level < 2 ? 1 : 2;
        BuildingEventLocationSettings settings;
        _settings->GetLocationSettings(location.ID, theme, settings);
        entry.LocationPosition = settings.LocationPosition;
        entry.LocationName = Localization::Instance().GetValue(Format("BuildingEventA{}Theme{}", location.ID, theme));
        entry.LocationId = location.ID;
        // At the highest event level every listed location counts as completed, without asking the
        // service about each.
        entry.Completed =
            cache->CurrentLevel == maxLevel || _service->CheckIfLocationCompleted(location, cache->CurrentLevel);
        entry.HasNotification = !entry.Locked && _service->CheckIfLocationHasNotifications(location);
        entry.Pointer = EmptyViewViewData(true);
        entry.IconStoreViewData = {ObjectStorageAddress::BuildingEventMapUnit(location.ID, iconLevel, true, theme)};
        entry.KilnStoreViewData = BuildingEventPictures::Event(theme);
        for (const PlayerCurrency& reward : rewards)
            entry.LocationRewards.push_back(_service->GetRewardEntry(reward, false));
        _state.LocationData.push_back(std::move(entry));
    }
}

// Works out the panel from the cache alone, so CollectGrandReward can call it to learn what is due
// at that moment. Without a cache the panel keeps its old content.
void BuildingEventMapController::SetGrandReward() {
    const BuildingEventCache* cache = _service->Cache();
    if (!cache)
        return;
    EventGrandRewardViewData& grand = _state.GrandRewardData;
    std::vector<PlayerCurrency> rewards;
    _service->GetGrandRewards(rewards, cache->CurrentLevel);
    grand.Rewards.clear();
    for (const PlayerCurrency& reward : rewards)
        grand.Rewards.push_back(_service->GetRewardEntry(reward, false));
    const int maxLevel = _service->GetMaxBuildingLevel();
    // At the highest level the bar is full by definition, and the service's progress is not asked
    // for.
    const float progress = maxLevel == cache->CurrentLevel ? 1.0f : _service->GetGrandPrizeProgress();
    grand.ProgressAmount = progress;
    grand.ProgressTitle = Percent(progress);
    grand.Title = Localize("BuildingEventGrandReward");
    // Payouts must match the level and stay below the highest one. With a highest level of 3,
    // level 2 with two payouts and a full bar is collectable; collecting makes both 3, and the
    // panel then shows the last level as completed.
    grand.Collectable =
        progress >= 1 && cache->RewardCollectedTimes == cache->CurrentLevel && cache->RewardCollectedTimes != maxLevel;
    grand.LastLevelCompleted = progress >= 1 && !grand.Collectable;
    grand.KilnStoreViewData = BuildingEventPictures::Event(cache->Theme);
    grand.TimeLeftData = {DateTimeExtensions::ToPrettyTimeString(_eventEndsIn - ServerTime::Now()), false};
}

void BuildingEventMapController::SetFreeReward() {
    _state.FreeRewardButtonData.Timer = DateTimeExtensions::ToShortTimeString(_service->TimeLeftForFreeReward());
    _state.FreeRewardButtonData.CanClaim = _service->IsFreeRewardClaimable();
}

// Completed and Finished exclude each other: the first needs a next reward whose goal is reached,
// the second means there is no next reward. With progress 3 and goal 10 the bar is at 0.3 and the
// text reads 3/10.
void BuildingEventMapController::SetSpecialReward() {
    ToolboxRewardRequirements next;
    const bool hasNext = _service->TryGetNextSpecialReward(next);
    const BuildingEventCache* cache = _service->Cache();
    const int progress = cache ? cache->SpecialRewardProgress : 0;
    const int goal = next.GoalAmount;
    SpecialRewardPanelViewData& panel = _state.SpecialRewardPanel;
    panel.GoalText = Localize("SpecialRewardGoal", goal);
    // Without a goal the bar stays empty.
    panel.ProgressAmount = goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0.0f;
    panel.ProgressText = Format("{}/{}", progress, goal);
    panel.Completed = hasNext && progress >= goal;
    panel.Finished = !hasNext;
    panel.KilnStoreViewData = BuildingEventPictures::Event(_service->Theme());
    UpdateSpecialRewardTime();
}

void BuildingEventMapController::UpdateSpecialRewardTime() {
    const DateTime local = ServerTime::LocalNow();
    // Puts the local date and time of day back together as a plain DateTime, so that the
    // subtraction compares clock readings.
    const DateTime wallClock = DateTime(local.Year(), local.Month(), local.Day()) + local.TimeOfDay();
    const TimeSpan left = _specialRewardRefreshTime - wallClock;
    // When the time has passed, the service renews the reward and SetSpecialReward calls this
    // method again. The calls end once NextSpecialRewardRefresh gives a time that is not in the
    // past. The inner call has then written TimeLeft, so this one returns without using its
    // outdated value.
    if (left < TimeSpan()) {
        _service->ValidateSpecialReward();
        _specialRewardRefreshTime = _service->NextSpecialRewardRefresh();
        SetSpecialReward();
        return;
    }
    _state.SpecialRewardPanel.TimeLeft = DateTimeExtensions::ToShortTimeString(left);
}

void BuildingEventMapController::OnUpdate() {
    const int64_t second = ServerTime::Now().ToUnixTimestamp();
    // The work below runs when the second changes, not on each frame.
    if (second == _lastSecond)
        return;
    _lastSecond = second;
    SetFreeReward();
    UpdateSpecialRewardTime();
    // Only the text is replaced; the rewards and progress of the panel stay as SetGrandReward left
    // them.
    _state.GrandRewardData.TimeLeftData.Text = DateTimeExtensions::ToPrettyTimeString(_eventEndsIn - ServerTime::Now());
    SetState(_state);
}

void BuildingEventMapController::UpdatePointer() {
    // The call comes a frame late, so the map may be closed or empty by now. Only the first
    // location can carry the pointer.
    if (!IsOpen() || _state.LocationData.empty())
        return;
    _state.LocationData.front().Pointer = EmptyViewViewData(!_tutorial->HasConditionalInput("PointerVillageOne"));
    SetState(_state);
}

void BuildingEventMapController::OnLocationClicked(const BuildingEventLocationViewData& location) {
    const auto row = _library->GetById<BuildingEventLocationData>(location.LocationId);
    if (!row)
        return;
    if (_service->CheckIfLocationLocked(*row)) {
        // Names the location with the id one lower as the one to finish first, so ids must follow
        // the order of unlocking: a tap on locked location 3 names location 2.
        _alerts->ShowAlert(Localize("BuildingEventUnlockPrev", _service->GetLocationName(location.LocationId - 1)),
                           AlertType::Error);
        return;
    }
    // Checked after the lock, so a locked location still explains itself while the tutorial blocks
    // entry.
    if (_tutorial->HasConditionalInput("BlockLocation"))
        return;
    _tutorial->TryCompleteConditionalStep("OpenVillage");
    // The player stays within the event, so closing the map must not start the main game's popups.
    // This has to come before the close, which reads the flag.
    _checkPopups = false;
    _orchestrator->OpenAndClose<BuildingEventLocationController, BuildingEventMapController>(location.LocationId);
}

void BuildingEventMapController::OnFreeGiftClicked() {
    // The tutorial step completes whether or not the claim succeeds.
    _tutorial->TryCompleteConditionalStep("OpenFreeToolbox");
    _service->TryClaimFreeRewards();
}

void BuildingEventMapController::CollectGrandReward() {
    BuildingEventCache* cache = _service->Cache();
    if (!cache)
        return;
    // The panel may be stale: pay only what is due now, once.
    SetGrandReward();
    if (!_state.GrandRewardData.Collectable)
        return;
    // The level is kept from before the increase, because both the payout and the reward window
    // refer to the level just completed. At level 1 the cache moves to 2 while the window gets 1.
    const int level = cache->CurrentLevel;
    std::vector<PlayerCurrency> rewards;
    _service->GetGrandRewards(rewards, level);
    // The counters rise before the deposits, so a repeated collect finds the new level and payout
    // count instead of the old ones.
    cache->RewardCollected = true;
    ++cache->RewardCollectedTimes;
    ++cache->CurrentLevel;
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::BuildingEvent("grand_reward"));
    _state.GrandRewardData.Collectable = false;
    SetAllViewDatas();
    // The map may have closed while the reward window was up, so the callback refreshes it only if
    // it is still open.
    _orchestrator->Open<BuildingEventRewardController>(
        BuildingEventRewardTarget{.Type = BuildingEventRewardType::Grand, .Target = level, .CallBackOnClose = [this] {
                                      if (IsOpen())
                                          SetAllViewDatas();
                                  }});
}

void BuildingEventMapController::ClaimSpecialReward() {
    ToolboxRewardRequirements next;
    // Without a next reward nothing is claimed, but the panel is still rebuilt and pushed, so an
    // outdated button is corrected.
    if (_service->TryGetNextSpecialReward(next))
        _service->ClaimSpecialReward();
    SetSpecialReward();
    SetState(_state);
}

void BuildingEventMapWindow::SetState(const ViewData& state) {
    _grandReward->SetState(state.GrandRewardData);
    _locations->SetState(state.LocationData);
    _freeReward->SetState(state.FreeRewardButtonData);
    _shed->SetState(state.ShedButtonData);
    _deals->SetState(state.DealsButtonData);
    _info->SetState(state.InfoButtonData);
    _specialReward->SetState(state.SpecialRewardPanel);
    _header->SetState(state.HeaderData);
    _store->SetState(state.KilnStoreViewData);
}
