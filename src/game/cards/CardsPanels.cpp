// The card dealer's event panel, with its add-on info, and the raid victim beside the cards.
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/currency/PlayerCurrency.h"
#include "data/records/UserData.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "engine/async/Time.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventService.h"
#include "events/core/TlEventDescriptor.h"
#include "events/panels/EventPanelRewards.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/cards/CardsController.h"
#include "net/Countdown.h"
#include "shell/events/EventSignals.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "social/friends/profile/UserInfoController.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// The add-on info.

void CardsController::OnEventChanged(const EventChangedSignal& signal) {
    // The whole signal goes to `OpenAddOnInfoFor`; the add-on fields of the window's state are
    // filled by the two `SetEventRewardState` overloads further down.
    OpenAddOnInfoFor(signal);
}

// The event panel.

void CardsController::UpdateEventPanel() {
    // Empty when no event has progress. `type` is then None, and the checks on `shown` keep the
    // service from being asked about None: `inactive` is true at once, and both counts stay 0.
    const std::optional<TlEventType> shown = _eventService->CheckIfAnyEventHasProgress();
    const TlEventType type = shown.value_or(TlEventType::None);
    const bool inactive = !shown || !_eventService->IsEventActive(type);
    // Build and TeamChest events stay off this panel even while they are active.
    const bool hidden = inactive || type == TlEventType::Build || type == TlEventType::TeamChest;
    const int progress = shown ? _eventService->GetEventProgress(type) : 0;
    const int most = shown ? _eventService->GetMaxProgress(type) : 0;
    _state.EventData.Disabled = hidden;
    // A negative progress shows as 0, while the maximum is passed on as the service gives it.
    _state.EventData.CurrentProgress = std::max(progress, 0);
    _state.EventData.MaxProgress = most;
    _state.EventData.Type = type;
    _state.EventVisualData = {most, type, false};
    // A hidden panel still gets its type and counts above, but its reward and add-on data keep the
    // values of the last event shown. The window reads `Disabled` to decide whether the panel is
    // active.
    if (hidden)
        return;
    // Village and travel events have no stage reward: their prize is the list of their current row.
    if (_eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::VillageCompleteEvent) ||
        _eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::TieredTravelEvent)) {
        std::vector<PlayerCurrency> rewards;
        _eventService->GetRewardList(type, rewards);
        SetEventRewardState(rewards);
    } else {
        SetEventRewardState(type, _eventService->GetReward(type));
    }
}

// For events whose prize is a plain list. These carry no add-on, so every add-on field is switched
// off.
void CardsController::SetEventRewardState(const std::vector<PlayerCurrency>& rewards) {
    EventPanelRewardPanelViewData& panel = _state.EventRewardData;
    panel.Rewards = EventPanelRewards::ConvertStageList(rewards, _eventService->IsEventActive(TlEventType::Building));
    panel.RewardCount = static_cast<int>(panel.Rewards.size());
    // One VipExperience item is enough for the small icon here; the overload for a stage reward
    // also wants exactly three rewards.
    panel.SmallIcon = std::ranges::any_of(
        rewards, [](const PlayerCurrency& item) { return item.Type == CurrencyType::VipExperience; });
    // `_state` lives on between updates, so an add-on left by the event shown before would stay on
    // the panel without these resets.
    panel.SingleAddOnRewardData.Disabled = true;
    panel.MultiAddOnRewardData.clear();
    _state.AddOnInfoData.Disabled = true;
}

// Switches all add-on data off first and fills it again only for an active add-on with rewards, so
// each early way out leaves a panel without one.
void CardsController::SetEventRewardState(TlEventType type, const EventReward& reward) {
    using NumberExtensions::CalculateReward;
    EventPanelRewardPanelViewData& panel = _state.EventRewardData;
    panel.RewardCount = EventService::GetRewardCount(reward);
    panel.Rewards = EventPanelRewards::ConvertRewards(reward, _eventService->IsEventActive(TlEventType::Building));
    // With experience 50 and three rewards the icon is small; with the same experience and two
    // rewards it is not.
    panel.SmallIcon = reward.Experience > 0 && panel.RewardCount == 3;
    panel.SingleAddOnRewardData.Disabled = true;
    panel.MultiAddOnRewardData.clear();
    _state.AddOnInfoData.Disabled = true;
    if (!_eventService->CheckIfAddOnActive(type) || reward.AddOnRewards.empty())
        return;
    const std::string timeLeft = DateTimeExtensions::ToPrettySimpleTime(_eventService->GetTimeLeftForAddOn(type));
    // Decides which of the two add-on fields is filled. The other stays cleared or disabled from
    // above, so the panel never gets both.
    const bool multiple = EventService::CheckIfMultipleEventReward(reward);
    if (multiple) {
        // A chest carries no amount text; other items print their count in the localized short
        // form.
        for (const PlayerCurrency& item : reward.AddOnRewards)
            panel.MultiAddOnRewardData.push_back(
                {.Type = item.Type,
                 .Amount = item.IsChest()
                               ? ""
                               : NumberExtensions::ShortForm(item.Count, NumberExtensions::Suffixes::Localized())});
    } else {
        // Safe to take the front, as an empty list has already returned above.
        const PlayerCurrency& first = reward.AddOnRewards.front();
        panel.SingleAddOnRewardData = {
            .Disabled = false, .Type = first.Type, .Amount = first.IsChest() ? "" : CalculateReward(first.Count, true)};
    }
    panel.TimeLeft = timeLeft;
    // The info beside the panel needs the event's own add-on data as well. Without it, the info
    // stays disabled although the panel shows the add-on rewards.
    if (_eventService->GetAdditionalDataTyped<EventAddOnData>(type)) {
        // Shown only while time is left for the bonus popup; at 0 or below it is filled but
        // disabled.
        _state.AddOnInfoData.Disabled = _timeLeftForBonusPopup <= 0;
        _state.AddOnInfoData.TimeLeft = timeLeft;
        // The info takes a list in both cases, so a single reward is wrapped in a list of one.
        _state.AddOnInfoData.RewardData =
            multiple ? panel.MultiAddOnRewardData : std::vector{panel.SingleAddOnRewardData};
    }
}

void CardsController::ReinitializeEventProgress(const EventDataConfigLoadedSignal&) {
    _state.EventData.Reinitialize = true;
}

// Moves the events on by the current spin and then hands over to `AfterAllIsDone`.
void CardsController::CheckIfEventCondition() {
    if (_eventService->CheckIfAnyEventHasProgress()) {
        // Bet and spin are read once, before the passes, so that every festival event progresses
        // on the same deal.
        const int bet = Bet();
        const SpinData spin = _dealer->GetCurrentSpin();
        // Each pass moves on the events of its own kind only.
        std::vector<TlEventType> events;
        _eventService->GetEventsOfDescriptorType(TlEventDescriptor::FestivalEvent, events);
        for (const TlEventType type : events) {
            int points = 0;
            _eventService->ProgressFestivalEvent(type, bet, spin.Reels, points);
        }
        // The list is shared by the passes and emptied between them, so no event of the kind
        // before is progressed again by the wrong call.
        events.clear();
        _eventService->GetEventsOfDescriptorType(TlEventDescriptor::ProgressEvent, events);
        for (const TlEventType type : events) {
            // A deal counts one point, whatever its bet.
            int points = 0;
            _eventService->ProgressEvent(type, points, TlEventDescriptor::Undescribed, 0);
        }
        events.clear();
        _eventService->GetEventsOfDescriptorType(TlEventDescriptor::PlayroomEvent, events);
        for (const TlEventType type : events)
            _eventService->ProgressPlayroomEvent(type);
    }
    // Outside the condition on purpose of the flow: with no event to progress, the deal must still
    // reach its closing step.
    AfterAllIsDone();
}

bool CardsController::EventAnimationInProgress() const {
    return _state.EventData.AnimationState != EventPanelAnimationState::None;
}

void CardsController::OnRewardDone() {
    // A report that finds no animation is dropped. After `LastEventRewardCollected` has reset the
    // state, a late report therefore doesn't run `AfterAllIsDone` a second time.
    if (_state.EventData.AnimationState == EventPanelAnimationState::None)
        return;
    // Reset before the closing step, so that `EventAnimationInProgress` already answers false
    // while that step runs.
    _state.EventData.AnimationState = EventPanelAnimationState::None;
    AfterAllIsDone();
}

void CardsController::PrimaryEventRewardCollected() {
    // A repeated call returns here and doesn't take the lock again.
    if (_state.EventData.AnimationState == EventPanelAnimationState::Rewarded)
        return;
    _mutex->Acquire("", MutexSeconds);
    _state.EventData.AnimationState = EventPanelAnimationState::Rewarded;
}

// Has no guard, unlike `OnRewardDone`: the closing step follows even when no animation was marked.
// The reset state is handed to `SetState` before it.
void CardsController::LastEventRewardCollected() {
    _state.EventData.AnimationState = EventPanelAnimationState::None;
    SetState(_state);
    AfterAllIsDone();
}
