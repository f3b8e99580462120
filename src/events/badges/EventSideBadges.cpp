/*
 * Keeps three fixed arrays of badge slots (_events, _building and _tieredBuilding) in step with
 * the running events and answers what the badges send back. Progress of one event refills its slot
 * where it stands if it has one; otherwise the whole array is built again through FillSlots. Both
 * ways end in FillSlot, where GetEventData writes the view data and Dirtied tells the view. Bind
 * takes the messages of taps and finished bars, which lead to popups, rewards and the release of
 * the interaction lock.
 */
#include "events/badges/EventSideBadges.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "events/badges/EventBadgeSpawnableView.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/rewards/EventRewardController.h"
#include "shell/alerts/AlertService.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(EventSideBadges);

Template EventBadgeSpawnableView::GetResource(const EventBadgeViewData& viewData) {
    // The path is kept even when the load fails, so NeedsViewChange answers false for the same
    // path and a missing template does not count as a change each time.
    _path = viewData.BlueprintPath;
    Template blueprint = LoadTemplate(_path);
    if (!blueprint)
        Log::Error("There is no event badge \"{}\"", _path);
    return blueprint;
}

bool EventBadgeSpawnableView::NeedsViewChange(const EventBadgeViewData& viewData) const {
    return viewData.BlueprintPath != _path;
}

void EventSideBadges::Initialize() {
    // Columns are given slots, not events: a slot without an event stays in its array and is only
    // marked Disabled.
    _badges->Add(
        {.Name = "events",
         .Order = 90,
         .Places = {{SideColumn::Right, 40,
                     [this](SideBadgeColumn& column) { column.AddEach<EventBadgeSpawnableView>(_events); }},
                    {SideColumn::BuildSection, 10,
                     [this](SideBadgeColumn& column) { column.AddEach<EventBadgeSpawnableView>(_tieredBuilding); }},
                    {SideColumn::BuildSection, 20,
                     [this](SideBadgeColumn& column) { column.AddEach<EventBadgeSpawnableView>(_building); }}},
         .Refresh = [this] { Refresh(); },
         .Bind = [this](UIEventDispatcher& events) { Bind(events); }});
    _signal->Subscribe<EventChangedSignal>(this, &EventSideBadges::OnEventChanged);
    _signal->Subscribe<EventProgressedSignal>(this, &EventSideBadges::OnEventProgressed);
    _signal->Subscribe<TravelEventMassProgressedSignal>(this, &EventSideBadges::OnTravelEventMassProgression);
    _signal->Subscribe<LoggedInGameSignal>(this, &EventSideBadges::SetEventDatas);
    _signal->Subscribe<AnimateEventBadgeFullSignal>(this, [this] {
        SetBuildSectionEventDatas();
        SetBuildSectionTieredEventDatas();
    });
    // The badge's bar is about to play the points that came since it was filled: it hears of them first.
    _signal->Subscribe<AnimateEventBadgeBarSignal>(
        this, [this](const AnimateEventBadgeBarSignal& signal) { UpdateEventBadge(signal.Type); });
    _signal->Subscribe<PopupHistoryShowInfoChangedSignal>(
        this, [this](const PopupHistoryShowInfoChangedSignal& changed) {
            if (!changed.Data || changed.Data->Target.Type != PopupHistoryType::TlEventActive)
                return;
            // SubType holds the event's type as text; text that names none is ignored.
            if (const auto type = ParseEnum<TlEventType>(changed.Data->Target.SubType))
                UpdateEventBadge(*type);
        });
}

void EventSideBadges::Refresh() {
    SetEventDatas();
    SetBuildSectionEventDatas();
    SetBuildSectionTieredEventDatas();
}

void EventSideBadges::Bind(UIEventDispatcher& events) {
    using namespace EventDispatcherExtensions;
    // Both kinds of badge send the same string, "SHOW EVENT", with different data, so each data
    // type needs its own subscription.
    Subscribe<EventViewData>(events, this, EventView::EventButtonPressed,
                             [this](const EventViewData& data) { OnEventBadgeClicked(data.Type); });
    Subscribe<EventBadgeViewData>(events, this, EventBadgeView::EventButtonPressed,
                                  [this](const EventBadgeViewData& data) { OnEventBadgeClicked(data.Type); });
    // The building event's badge and the board game's answer their own taps ("BUILDING_EVENT_PRESSED").
    Subscribe<EventBadgeProgressViewData>(
        events, this, EventBadgeProgressView::ProgressAnimationDone,
        [this](const EventBadgeProgressViewData& data) { OnProgressAnimationDone(data); });
    Subscribe<EventBadgeProgressViewData>(
        events, this, EventBadgeProgressView::ReanimateProgress,
        [this](const EventBadgeProgressViewData& data) { OnReanimateProgress(data); });
    Subscribe<SpinnerBarAnimData>(
        events, this, EventBadgeProgressView::ProgressSpinnerEventBar,
        [this](const SpinnerBarAnimData& data) { _signal->Fire(AnimateSpinnerEventProgressSignal{data}); });
}

void EventSideBadges::RemoveSpecialBadges(std::vector<std::shared_ptr<EventState>>& states) const {
    std::erase_if(states, [this](const std::shared_ptr<EventState>& state) {
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        // An event without a description could not be filled in by GetEventData and would take up
        // a slot for nothing.
        return !description || description->Info.SpecialBadgeCase;
    });
}

void EventSideBadges::SetEventDatas() {
    const std::optional<TlEventType> top = _eventService->CheckIfAnyEventHasProgress();
    // An empty optional equals no type, so without a top event neither of these matches in the
    // sort key.
    std::optional<TlEventType> importantSingleTier, importantRegular;
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveEvents(states);
    const auto& singleTier = _eventService->SingleTierEvents;
    // All single tier events go, and only the active one comes back below, so at most one of them
    // takes a slot.
    std::erase_if(states, [&](const std::shared_ptr<EventState>& state) {
        return std::ranges::find(singleTier, state->Type) != singleTier.end();
    });
    RemoveSpecialBadges(states);
    for (const auto& state : states)
        if (state->Type == top)
            importantRegular = state->Type;
    if (const auto single = _eventService->GetActiveSingleTierEvent()) {
        states.push_back(single);
        if (single->Type == top)
            importantSingleTier = single->Type;
    }
    const auto key = [&](const std::shared_ptr<EventState>& state) {
        if (state->Type == importantSingleTier)
            return 0;
        if (state->Type == importantRegular)
            return 1;
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        return description && description->Info.UsesDifferentBadgePath ? 3 : 2;
    };
    // The sort is stable, so events with equal keys stay in the order they came in. For A with its
    // own badge path, a plain B, the top event C and a plain single tier event S, the keys are 3,
    // 2, 1 and 2, and the order becomes C, B, S, A.
    std::ranges::stable_sort(states, {}, key);
    FillSlots(_events, states);
}

void EventSideBadges::SetBuildSectionEventDatas() {
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveTravelEvents(states);
    RemoveSpecialBadges(states);
    FillSlots(_building, states);
}

void EventSideBadges::SetBuildSectionTieredEventDatas() {
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveTieredTravelEvents(states);
    RemoveSpecialBadges(states);
    FillSlots(_tieredBuilding, states);
}

template <size_t N>
void EventSideBadges::FillSlots(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                                const std::vector<std::shared_ptr<EventState>>& states) {
    // Slots past the last event get null, which disables them. Events beyond N are left out, so
    // the order of the states decides which ones are shown.
    for (size_t index = 0; index < N; ++index)
        FillSlot(slots[index], index < states.size() ? states[index] : nullptr);
}

bool EventSideBadges::FillSlot(const BadgeSlot<EventBadgeViewData>& slot, const std::shared_ptr<EventState>& state) {
    // GetEventData writes only after all its checks have passed, so a slot that becomes disabled
    // keeps its old ViewData, Type included.
    slot->Disabled = !GetEventData(state, slot->ViewData);
    slot->Dirtied.Invoke();
    return true;
}

namespace {

template <size_t N>
bool SetAt(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots, int index, auto fill) {
    // The -1 that IndexOf leaves for no match is refused here, before it could become a huge
    // unsigned index.
    return index >= 0 && index < static_cast<int>(N) && fill(slots[index]);
}

// Compares the stored Type only and does not look at Disabled, so a disabled slot is still found
// by its last event. The index is overwritten in either case.
template <size_t N>
bool IndexOf(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots, TlEventType type, int& index) {
    for (size_t i = 0; i < N; ++i) {
        if (slots[i]->ViewData.Type == type) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

} // namespace

bool EventSideBadges::SetEventState(int index, const std::shared_ptr<EventState>& state) {
    return SetAt(_events, index, [&](const auto& slot) { return FillSlot(slot, state); });
}

bool EventSideBadges::SetBuildingEventState(int index, const std::shared_ptr<EventState>& state) {
    return SetAt(_building, index, [&](const auto& slot) { return FillSlot(slot, state); });
}

bool EventSideBadges::SetTieredBuildingEventState(int index, const std::shared_ptr<EventState>& state) {
    return SetAt(_tieredBuilding, index, [&](const auto& slot) { return FillSlot(slot, state); });
}

bool EventSideBadges::GetEventIndex(TlEventType type, int& index) const {
    return IndexOf(_events, type, index);
}

bool EventSideBadges::GetBuildEventIndex(TlEventType type, int& index) const {
    return IndexOf(_building, type, index);
}

bool EventSideBadges::GetTieredBuildEventIndex(TlEventType type, int& index) const {
    return IndexOf(_tieredBuilding, type, index);
}

bool EventSideBadges::GetEventState(int index, std::shared_ptr<ViewDataWrapper<EventBadgeViewData>>& wrapper) const {
    wrapper = nullptr;
    if (index >= 0 && index < static_cast<int>(_events.size()))
        wrapper = _events[index];
    return wrapper != nullptr;
}

// Returns false for an event that gets no badge: none given, no stats, no description, its time
// over or its last stage reached.
bool EventSideBadges::GetEventData(const std::shared_ptr<EventState>& activeEvent, EventBadgeViewData& viewData) {
    const auto stats = _library->Get<GameStats>();
    if (!activeEvent || !stats)
        return false;
    const TlEventType type = activeEvent->Type;
    const EventDescription* description = _eventService->GetDescriptionByType(type);
    if (!description)
        return false;
    const EventInfo& info = description->Info;
    // InfiniteTime counts only with an end date set. With EndsIn at MinValue the event is not
    // infinite, and as MinValue lies before now it gets no badge.
    const bool infinite = info.InfiniteTime && activeEvent->EndsIn != DateTime::MinValue();
    if (!infinite && activeEvent->EndsIn < ServerTime::Now())
        return false;
    if (_eventService->CheckIfReachedMaxStage(type, activeEvent->Stage))
        return false;

    int max = _eventService->GetMaxProgress(type);
    int progress = _eventService->GetEventProgress(type);
    // A tiered event shows one bar for the whole tier. With stages 4, 5 and 6 of 10, 20 and 30
    // points, stage 5 current and 7 points so far, progress becomes 10 + 7 = 17 and max 60. The
    // loop stops at the first stage not below the current one, so it relies on stages in ascending
    // order that match data by index.
    if (_eventService->IsEventProgressTiered(type)) {
        const int tier = _eventService->GetEventProgressTier(type, activeEvent->Stage);
        std::vector<int> stages;
        _eventService->GetEventTierStages(type, tier, stages);
        std::vector<TierStageData> data;
        _eventService->GetEventTierStagesData(type, stages, data);
        for (size_t i = 0; i < stages.size() && i < data.size() && stages[i] < activeEvent->Stage; ++i)
            progress += data[i].Points;
        max = 0;
        for (const TierStageData& stage : data)
            max += stage.Points;
    }
    const std::optional<TlEventType> top = _eventService->CheckIfAnyEventHasProgress();
    const bool redeemAll = (top == type && _eventService->IsEventProgressTiered(type)) ||
                           _eventService->CheckIfReachedMultiple(type, info.MultipleClaimTierCount);
    const bool hasProgress = _eventService->CheckIfEventHasProgress(type);
    // Fast from 100 spins on: 99 gives false, 100 gives true.
    const bool fast = stats->TotalSpins > 99;
    const bool closedAnimation = type == TlEventType::SuperAttack || type == TlEventType::SuperRaid;

    viewData.Type = type;
    viewData.Descriptor = info.Descriptor;
    viewData.TimeEnd = _eventService->GetEventEnd(type);
    viewData.HasProgress = hasProgress;
    viewData.ExtraBadgeIcon = _eventService->GetExtraBadgeIcon(type);
    // The new struct is built from the old FastAnimation before it replaces it, so that flag
    // carries over. DontAnimateSpinner starts as false with each fill, and RefillInPlace sets it
    // afterwards where needed.
    viewData.ProgressViewData = {.Disabled = !hasProgress,
                                 .ProgressValue = progress,
                                 .MaxValue = max,
                                 .Type = type,
                                 .Reinitialize = _badges->Reinitializing(),
                                 .RedeemAll = redeemAll,
                                 .DontAnimateSpinner = false,
                                 .FastAnimation = viewData.ProgressViewData.FastAnimation};
    viewData.InfoData = _eventService->GetInfoData(type);
    // The && matters: the exchange runs only for the two types above, so refilling other badges
    // does not use up AnimateClosedBadge, and the first of these two to be filled takes it.
    viewData.AnimatePopupClosed = closedAnimation && std::exchange(AnimateClosedBadge, false);
    viewData.InfiniteEvent = infinite;
    viewData.BlueprintPath =
        info.UsesDifferentBadgePath ? info.BadgeBlueprintPath : _eventSettings->DefaultEventBadgePath;
    viewData.FastAnimation = fast;
    viewData.LowPriority = info.UsesDifferentBadgePath;
    viewData.IsNormalFestival =
        TlEventTypeExtensions::IsFestivalEvent(type) && !_eventService->IsEventAlternative(type);
    viewData.AddIconFallback = _eventService->GetAddIconFallback();
    return true;
}

// False asks the caller to build the whole array again: there is no state, the event has no slot
// yet, or it has reached its last stage, for which GetEventData would only disable the slot.
template <size_t N>
bool EventSideBadges::RefillInPlace(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                                    const std::shared_ptr<EventState>& state, bool dontAnimateSpinner) {
    int index = -1;
    if (!state || !IndexOf(slots, state->Type, index) ||
        _eventService->CheckIfReachedMaxStage(state->Type, state->Stage))
        return false;
    FillSlot(slots[index], state);
    if (dontAnimateSpinner) {
        // FillSlot has just reset the flag and told the view, so it is set after that call and
        // Dirtied raised once more; set before, it would be lost.
        slots[index]->ViewData.ProgressViewData.DontAnimateSpinner = true;
        slots[index]->Dirtied.Invoke();
    }
    return true;
}

void EventSideBadges::OnEventProgressed(const EventProgressedSignal& signal) {
    const std::shared_ptr<EventState>& state = signal.State;
    if (!state)
        return;
    const TlEventType type = state->Type;
    // The piggy bank's badge refreshes itself.
    if (type == TlEventType::PiggyBank)
        return;
    // The building event's badge refreshes itself.
    if (type == TlEventType::Building)
        return;
    const bool travel = _eventService->IsTravelEvent(type);
    const bool tiered = _eventService->IsTieredTravelEvent(type);
    if (travel && !RefillInPlace(_building, state))
        SetBuildSectionEventDatas();
    if (tiered && !RefillInPlace(_tieredBuilding, state))
        SetBuildSectionTieredEventDatas();
    // Travel events may hold a slot in the build section as well as here. This one jumps to the
    // value without a run, which leaves the run to the build section's bar.
    if (!RefillInPlace(_events, state, travel || tiered))
        SetEventDatas();
}

void EventSideBadges::OnTravelEventMassProgression(const TravelEventMassProgressedSignal& signal) {
    if (!RefillInPlace(_events, signal.State, true))
        SetEventDatas();
}

// Refills slots that already hold the event, in the build section and in _events, and never adds
// one. The result speaks for _events alone: false can still mean that a build section slot was
// refilled.
bool EventSideBadges::UpdateEventBadge(TlEventType type) {
    const auto state = _eventService->GetEventState(type);
    if (!state)
        return false;
    int index = -1;
    if (TlEventTypeExtensions::IsTravelEvent(type) && GetBuildEventIndex(type, index))
        SetBuildingEventState(index, state);
    if (TlEventTypeExtensions::IsTieredTravelEvent(type) && GetTieredBuildEventIndex(type, index))
        SetTieredBuildingEventState(index, state);
    return GetEventIndex(type, index) && SetEventState(index, state);
}

void EventSideBadges::OnEventChanged() {
    SetEventDatas();
    SetBuildSectionEventDatas();
    SetBuildSectionTieredEventDatas();
    // The building event's badge follows the change by itself.
}

void EventSideBadges::OnEventBadgeClicked(TlEventType type) {
    OpenEventPopup(type);
    // Refilled after the opening, so the badge can pick up what that changed, such as show info
    // now set to Hide.
    UpdateEventBadge(type);
}

void EventSideBadges::OpenEventPopup(TlEventType type) {
    // A registered opener replaces everything below, the lock check and the popup history
    // included.
    if (const auto opener = _openers.find(type); opener != _openers.end())
        return opener->second();
    const UiBlueprintType window = _eventService->GetBlueprintTypeFromEventType(type);
    // Locked ends the call with the history untouched. Otherwise an existing history entry is
    // hidden, and only None opens the window from here.
    const BadgeOpenType opened = _mainMechanicService->TryAddPopupFromBadge(window, type);
    if (opened == BadgeOpenType::Locked)
        return;
    if (_popupHistory->TryGet(PopupHistoryTarget::TlEventActive(type)))
        _popupHistory->ChangeShowInfo(PopupHistoryTarget::TlEventActive(type), PopupShowInfo::Hide);
    if (opened == BadgeOpenType::None)
        _orchestrator->Open(window, type);
}

void EventSideBadges::OnProgressAnimationDone(const EventBadgeProgressViewData& data) {
    using enum TlEventDescriptor;
    const EventDescription* description = _eventService->GetDescriptionByType(data.Type);
    if (!description)
        return;
    const TlEventDescriptor descriptor = description->Info.Descriptor;
    // These descriptors end here without a reward and without releasing the lock.
    if (descriptor == VillageCompleteEvent || descriptor == TieredTravelEvent || descriptor == TeamEvent)
        return;
    if (_eventService->CheckIfAnyEventHasProgress() == data.Type && _eventService->IsEventProgressTiered(data.Type))
        return;
    // The lock of a spin under way is the spin's own: a bar that ends meanwhile leaves it be.
    const auto release = [this] {
        if (_interactionMutex->IsLocked() && _mainMechanicService->IsIdleState())
            _interactionMutex->Release();
    };
    // The message also comes from bars that are only partly filled, so whether a stage was reached
    // is checked here.
    if (_eventService->IsEventActive(data.Type) && _eventService->CheckIfNextStageAndReward(data.Type)) {
        _rewardController->ShowReward(data.Type);
        return release();
    }
    // Any result other than NormalState keeps the interaction lock held.
    if (_mainMechanicService->CheckPopupsAndTryAutoSpin() == AutospinCondition::NormalState)
        release();
}

void EventSideBadges::OnReanimateProgress(const EventBadgeProgressViewData& data) {
    using enum TlEventDescriptor;
    std::shared_ptr<EventState> state;
    const EventDescription* description = _eventService->GetDescriptionByType(data.Type);
    if (!description || !_eventService->IsEventActive(data.Type, state))
        return;
    if (description->Info.Descriptor == VillageCompleteEvent || description->Info.Descriptor == TieredTravelEvent)
        return;
    // The flag is set on the shared EventState, before the refill, and stays set after this call.
    state->AnimateBar = true;
    UpdateEventBadge(data.Type);
}
