// The timed events on the board's section: the panel of the event that has progress, the order of the events'
// badges, the points after an attack or raid, and the badges' animations between rolls.
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/panels/EventPanelStates.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/boardgame/window/BoardGameWindow.h"
#include "shell/events/EventSignals.h"
#include "ui/windows/InteractionMutex.h"

#include <algorithm>

// Keeps the event panel and the badge order of the board's section up to date, and carries a roll
// through the events' part of its end. The panel is refreshed on every update while the window
// exists, whereas the badge order is rebuilt when an event progresses or changes. Both start from
// the event that the event service reports as having progress. Control goes back to the board
// game's service through AfterAllDone, either after the points for an attack or raid or once a
// reward animation has finished.
void BoardGameController::OnUpdate() {
    if (!_boardGameSection || !Window)
        return;
    UpdateSimpleSpinnerEventPanel();
    // Only the event panels change from frame to frame: handing over the whole state would lay out every view anew.
    WindowAs<BoardGameWindow>().SetEventPanels(_state);
    // Reinitialize lasts for one hand-over: cleared any earlier, the window would not see it, and
    // left set, it would be passed on again at the next update.
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = false;
}

bool BoardGameController::ExcludedEvent(TlEventType type) {
    return EventPanelStates::Excluded(type, true);
}

void BoardGameController::UpdateSimpleSpinnerEventPanel() {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    EventPanelStates{*_eventService, *_library}.UpdateSimple(_state.SpinnerSimpleEventData, type,
                                                             {.SkipTravel = true, .ShowAddOnInfo = true});
}

void BoardGameController::SetEventDatas() {
    // Cleared before the section check, so outside the section the order is empty rather than
    // stale.
    _eventBadgeOrder.clear();
    if (!_boardGameSection)
        return;
    const std::optional<TlEventType> top = _eventService->CheckIfAnyEventHasProgress();
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveEvents(states);
    const auto& singleTier = _eventService->SingleTierEvents;
    // Single-tier events are all taken out here, and only the active one is put back below, so at
    // most one of them gets a place.
    std::erase_if(states, [&](const std::shared_ptr<EventState>& state) {
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        return ExcludedEvent(state->Type) || std::ranges::find(singleTier, state->Type) != singleTier.end() ||
               !description || description->Info.SpecialBadgeCase;
    });
    if (const auto single = _eventService->GetActiveSingleTierEvent())
        states.push_back(single);
    // A lower rank comes first: the event with progress takes 0 if single-tier and 1 if not, and
    // the rest take 2, or 3 with a different badge path. With no event in progress, top is empty
    // and equals no type, so only 2 and 3 occur.
    const auto rank = [&](const std::shared_ptr<EventState>& state) {
        const bool singleTierEvent = std::ranges::find(singleTier, state->Type) != singleTier.end();
        if (state->Type == top)
            return singleTierEvent ? 0 : 1;
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        return description && description->Info.UsesDifferentBadgePath ? 3 : 2;
    };
    // Stability matters because many events share a rank: they keep the service's order, and a
    // single-tier event of rank 2 follows the others of that rank, having been appended last.
    std::ranges::stable_sort(states, {}, rank);
    for (const auto& state : states)
        _eventBadgeOrder.push_back(state->Type);
}

// Waits a frame first, so the order reflects whatever else changes during the current one.
Async<> BoardGameController::SetEventDatasDelayed() {
    co_await NextFrame();
    SetEventDatas();
}

// The signal's content is not needed, since progress can change which event leads and so the order
// as a whole.
void BoardGameController::OnEventProgressed(const EventProgressedSignal&) {
    SetEventDatas();
}

void BoardGameController::OnEventChanged(const EventChangedSignal&) {
    SetEventDatas();
}

// Both ways out call AfterAllDone exactly once; a new early return must do so too, or the roll
// would not be ended from here.
void BoardGameController::CheckIfEventCondition() {
    if (!_boardGameSection || !_eventService->CheckIfAnyEventHasProgress())
        return _service->AfterAllDone();
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    std::vector<TlEventType> events;
    _eventService->GetEventsOfDescriptorType(TlEventDescriptor::FestivalEvent, events);
    for (const TlEventType type : events) {
        int points = 0;
        // The board has no festival symbols, so an attack or raid adds the festival's points for none.
        _eventService->ProgressFestivalEvent(type, bet, {}, points);
    }
    // Emptied so that the festival events cannot be progressed a second time by the next loop.
    events.clear();
    _eventService->GetEventsOfDescriptorType(TlEventDescriptor::ProgressEvent, events);
    for (const TlEventType type : events) {
        int points = 0;
        _eventService->ProgressEvent(type, points, TlEventDescriptor::Undescribed, 0);
    }
    _service->AfterAllDone();
}

bool BoardGameController::CheckForSecondaryEventAnimations() {
    if (!_boardGameSection)
        return false;
    // A tiered bar's animation takes the interaction mutex, and RollBetUpdate refuses presses
    // while that is locked; other badge animations leave input free.
    const auto hold = [this](BadgeAnimation animation) {
        if (animation == BadgeAnimation::TieredBar)
            _mutex->Acquire("Spinner-animate-tiered-bar", TieredBarMutexSeconds);
    };
    return EventPanelStates{*_eventService, *_library}.PlayWaitingBadgeAnimation(*_signal, hold) !=
           BadgeAnimation::None;
}

// PrimaryEventRewardCollected sets the state that this method waits for. A report with no
// animation pending is ignored, and the state is reset before AfterAllDone, so a repeated report
// cannot end the same roll twice.
void BoardGameController::OnRewardDone() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    if (bar.AnimationState == EventPanelAnimationState::None)
        return;
    bar.AnimationState = EventPanelAnimationState::None;
    _service->AfterAllDone();
}

void BoardGameController::PrimaryEventRewardCollected() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    // A second call during the same reward changes nothing and does not hand the state over again.
    if (bar.AnimationState == EventPanelAnimationState::Rewarded)
        return;
    bar.AnimationState = EventPanelAnimationState::Rewarded;
    SetState(_state);
}

bool BoardGameController::GetEventData(const std::shared_ptr<EventState>& state, EventBadgeViewData& badge) {
    if (!_sideBadges->GetEventData(state, badge))
        return false;
    // Set after the side badges have filled the badge, so that the board's own blueprint replaces
    // any path they chose.
    badge.BlueprintPath = EventBadgePath;
    return true;
}
