/*
 * Fills and closes the building event's popups for rewards, introduction, rules and unlock. Each
 * controller reads the theme from the event service, builds a view data value and hands it to
 * SetState, and its window passes the parts on to child views. The reward popup is prepared in
 * Open, because its content depends on the parameter, while the others build theirs in OnOpen.
 * Closing matters too: the reward popup starts an animation and runs the opener's callback, and
 * the unlock popup hands control back to the spinning game or the main mechanic.
 */
#include "events/buildingevent/popups/BuildingEventPopups.h"

#include "economy/CurrenciesEvents.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/core/rewards/EventRewardRows.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/TouchViews.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BuildingEventRewardController);
REGISTER_SERVICE(BuildingEventHypeController);
REGISTER_SERVICE(BuildingEventInfoController);
REGISTER_SERVICE(BuildingEventUnlockedController);
// Options not named in the braces keep their defaults, so each registration states only where its
// window differs.
REGISTER_WINDOW_KIND(BuildingEventReward, {.SubPopup = true});
REGISTER_WINDOW_KIND(BuildingEventHype, {.SubPopup = true, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(BuildingEventInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventUnlocked, {.SubPopup = true, .TapOutsideCloses = false});
REGISTER_COMPONENT(BuildingEventRewardView);
REGISTER_COMPONENT(BuildingEventRewardWindow);
REGISTER_COMPONENT(BuildingEventHypeWindow);
REGISTER_COMPONENT(BuildingEventInfoWindow);
REGISTER_COMPONENT(BuildingEventUnlockedWindow);

namespace {

// Builds the localization key from the numbers: location 2, building 3 and theme 1 give
// BuildingEventA2B3Theme1.
std::string BuildingName(int location, int building, int theme) {
    return Localization::Instance().GetValue(Format("BuildingEventA{}B{}Theme{}", location, building, theme));
}

// The same key without the building part: location 2 and theme 1 give BuildingEventA2Theme1.
std::string LocationName(int location, int theme) {
    return Localization::Instance().GetValue(Format("BuildingEventA{}Theme{}", location, theme));
}

} // namespace

// The reward.

void BuildingEventRewardController::Open(const std::any& parameters) {
    // The controller outlives a single showing, so these flags are cleared first; otherwise coins
    // paid last time would fly again for a reward without coins.
    _animateCoinsOnClose = false;
    _animateEnergyOnClose = false;
    _closeAtOnce = false;
    const int theme = _service->Theme();
    std::vector<PlayerCurrency> rewards;
    // The pointer form of any_cast gives null when the stored type differs, so the exact type of
    // the parameter picks the branch. A type derived from or convertible to one of these does not
    // match.
    if (const auto* building = std::any_cast<BuildingEventBuildingData>(&parameters)) {
        _service->TryGetBuildingReward(*building, rewards);
        const auto& key = building->Building;
        // Show returns false when nothing was paid, and the negated result makes OnOpen dismiss
        // the popup.
        _closeAtOnce = !Show(rewards, Localize("BuildingEventBuildingRewardTitle"),
                             Localize("BuildingEventBuildingRewardSubtitle", BuildingName(key.Location, key.ID, theme)),
                             "Building reward", key.Location, key.ID, key.Level);
    } else if (const auto* location = std::any_cast<BuildingEventLocationData>(&parameters)) {
        _service->TryGetLocationReward(*location, rewards);
        // A location has no building or level, so both go to telemetry as -1.
        _closeAtOnce = !Show(rewards, Localize("BuildingEventLocationRewardTitle"),
                             Localize("BuildingEventLocationRewardSubtitle", LocationName(location->ID, theme)),
                             "Location reward", location->ID, -1, -1);
    } else if (const auto* target = std::any_cast<BuildingEventRewardTarget>(&parameters)) {
        _callbackOnClose = target->CallBackOnClose;
        if (target->Type == BuildingEventRewardType::Grand) {
            // The grand prize is looked up by the target number, and neither location, building
            // nor level applies to it.
            _service->GetGrandRewards(rewards, target->Target);
            Show(rewards, Localize("BuildingEventGrandRewardTitle"), Localize("BuildingEventGrandRewardSubtitle"),
                 "Grand reward", -1, -1, -1);
        }
    }
    // The picture and all that OnOpen reads are set before the base class opens the window.
    _state.KilnStoreViewData = BuildingEventPictures::Event(theme);
    WiredControllerBase::Open(parameters);
}

// Turns the rewards into view entries, notes which animation closing should play and queues one
// telemetry event. With an empty list it returns false before touching the state or the queue.
bool BuildingEventRewardController::Show(const std::vector<PlayerCurrency>& rewards, std::string title,
                                         std::string subtitle, std::string identifier, int location, int building,
                                         int level) {
    if (rewards.empty())
        return false;
    // The entry list starts empty here, so entries from an earlier showing do not pile up.
    _state.RewardData = {std::move(title), std::move(subtitle), {}};
    EventQueueEvents::BuildingEventReward telemetry{
        .RewardType = std::move(identifier), .LocationId = location, .BuildingId = building, .Level = level};
    for (const PlayerCurrency& reward : rewards) {
        _state.RewardData.LocationRewards.push_back(_service->GetRewardEntry(reward, true));
        // Only energy needs its amount kept, because the coin signal carries no count.
        if (reward.Type == CurrencyType::Energy) {
            _animateEnergyOnClose = true;
            _animateEnergyOnCloseNum = reward.Count;
        } else if (reward.Type == CurrencyType::Coins) {
            _animateCoinsOnClose = true;
        }
        telemetry.Items.push_back({static_cast<int>(reward.Type), reward.Count});
    }
    // Queued while the popup is being prepared, so the event is recorded however the player later
    // closes it.
    _eventQueue->Enqueue("building-event-reward-claimed", Json(ToJson(telemetry).ToText()));
    return true;
}

void BuildingEventRewardController::OnOpen() {
    // Dismisses before SetState, so the window is not handed the rewards of an earlier showing.
    if (_closeAtOnce)
        return Dismiss();
    SetState(_state);
}

// Plays at most one animation, with coins taking precedence: a reward of coins and energy flies
// only the coins. This runs on the CLOSE event, so the dismissal in OnOpen plays nothing.
void BuildingEventRewardController::CloseAndFly() {
    if (_animateCoinsOnClose)
        _signal->Fire(StartCoinAnimationSignal{.SortingOrder = 1500});
    else if (_animateEnergyOnClose)
        _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Energy(_animateEnergyOnCloseNum), true);
    _orchestrator->Close<BuildingEventRewardController>();
}

// The messenger checks its popups before the opener's callback runs. The callback is tested first
// because calling an empty std::function throws.
void BuildingEventRewardController::OnClose() {
    _infoMessenger->CheckAdditionalPopups();
    if (_callbackOnClose)
        _callbackOnClose();
}

void BuildingEventRewardView::Render() {
    _title->SetText(State.Title);
    _subtitle->SetText(State.Subtitle);
    _rewards->SetState(State.LocationRewards);
}

void BuildingEventRewardWindow::SetState(const ViewData& state) {
    _reward->SetState(state.RewardData);
    _store->SetState(state.KilnStoreViewData);
}

// The introduction.

void BuildingEventHypeController::OnOpen() {
    // Marked on opening rather than on closing, so the introduction counts as shown even if the
    // player leaves it early. Without a cache nothing is recorded, but the popup still appears.
    if (BuildingEventCache* cache = _service->Cache())
        cache->TutorialShown = true;
    SetState({BuildingEventPictures::Event(_service->Theme())});
}

// The rules.

void BuildingEventInfoController::OnWindowBound() {
    On("CLOSE", &BuildingEventInfoController::Dismiss);
    // Pressing the button on a page it does not lead away from keeps the index and merely
    // refreshes.
    On(EventPreviousPressed, [this] { GoTo(_currentIndex == 1 ? 0 : _currentIndex); });
    On(EventNextPressed, [this] { GoTo(_currentIndex == 0 ? 1 : _currentIndex); });
    On("SWIPE OCCURED", &BuildingEventInfoController::Swipe);
    // std::exchange returns the old value and sets the flag, so only the first binding subscribes.
    // A second subscription would handle each swipe twice.
    if (!std::exchange(_subscribed, true))
        _signal->Subscribe<SwipeSignal>(this, [this](const SwipeSignal& swipe) {
            // The subscription is not dropped on closing, so swipes made while the popup is closed
            // have to be ignored here.
            if (IsOpen())
                Swipe(swipe);
        });
}

void BuildingEventInfoController::OnOpen() {
    // Reopening starts at the first page, wherever the player left off.
    _currentIndex = 0;
    Refresh();
}

// A right swipe leads from page 0 to 1 and a left swipe from 1 to 0. Both the window event and the
// signal end up here; if one gesture came through both, the second call would find the page
// already turned and do nothing.
void BuildingEventInfoController::Swipe(const SwipeSignal& swipe) {
    if (swipe.Direction == SwipeDirection::Right && _currentIndex == 0)
        GoTo(1);
    else if (swipe.Direction == SwipeDirection::Left && _currentIndex == 1)
        GoTo(0);
}

void BuildingEventInfoController::GoTo(int page) {
    _currentIndex = page;
    Refresh();
}

// Derives everything from the page index. On page 0 the first screen gets false and the second
// true, Previous is disabled and Next enabled; page 1 reverses all four.
void BuildingEventInfoController::Refresh() {
    const int theme = _service->Theme();
    _state.FirstScreenData = EmptyViewViewData(_currentIndex != 0);
    _state.SecondScreenData = EmptyViewViewData(_currentIndex != 1);
    _state.PreviousButtonData.Disabled = _currentIndex != 1;
    _state.NextButtonData.Disabled = _currentIndex != 0;
    _state.TitleData = {Localize(Format("BuildingEventWelcomeTitleTheme{}", theme)), false};
    _state.Description = {Localize(Format("CompleteBuildingEventForPrizeTheme{}", theme)), false};
    _state.KilnStoreViewData = BuildingEventPictures::Event(theme);
    SetState(_state);
}

void BuildingEventHypeWindow::SetState(const ViewData& state) {
    _store->SetState(state.KilnStoreViewData);
}

void BuildingEventInfoWindow::SetState(const ViewData& state) {
    _store->SetState(state.KilnStoreViewData);
    _first->SetState(state.FirstScreenData);
    _second->SetState(state.SecondScreenData);
    _previous->SetState(state.PreviousButtonData);
    _next->SetState(state.NextButtonData);
    _title->SetState(state.TitleData);
    _description->SetState(state.Description);
}

// The unlock.

void BuildingEventUnlockedController::OnOpen() {
    // As with the introduction, the cache may be absent, and then only the record is skipped.
    if (BuildingEventCache* cache = _service->Cache())
        cache->UnlockShown = true;
    // Auto-spin is stopped while the popup is up; when the main mechanic takes over in OnClose,
    // its check may try it again.
    _mainMechanic->SetAutoSpinState(false);
    const int theme = _service->Theme();
    SetState({BuildingEventPictures::Event(theme),
              {Localize(Format("BuildingEventUnlockedSubtitleTheme{}", theme)), false}});
}

void BuildingEventUnlockedController::OnClose() {
    // The window is one of those after running out of spins, which go on with the next one on the slot machine
    // whatever the main mechanic is; the board game's players go on with its checks.
    ISlotMachine* slotMachine = _slotMachine.Get();
    // The slot machine is an optional injection and can be null, so it is tested before use;
    // without one the main mechanic continues for every player.
    if (slotMachine && !_service->PlaysBoardGame())
        slotMachine->TryShowOutOfSpinsFlow(false);
    else
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void BuildingEventUnlockedWindow::SetState(const ViewData& state) {
    _store->SetState(state.KilnStoreViewData);
    _subtitle->SetState(state.Subtitle);
}
