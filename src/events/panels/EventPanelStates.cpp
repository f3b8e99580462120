/*
 * Works out from EventService what the event panels show, and writes it into view data that the
 * caller owns. For the simple and the tiered panel, Shows decides first whether the event belongs
 * there, and the rest is filled in only if it does. The simple panel takes its rewards from a list
 * or from a single reward, which may bring add-on rewards along. The tiered bar is cut into one
 * segment per tier, which the view plays in turn. Waiting badge animations are flags in the
 * event's shared state, and playing one clears it.
 */
#include "events/panels/EventPanelStates.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/festival/FestivalViewData.h"
#include "events/panels/EventPanelRewards.h"
#include "net/Countdown.h"
#include "shell/events/EventSignals.h"

#include <algorithm>

namespace {

/// Replaces the rows only when they differ, so that the panel's rows are not built again for nothing.
void ReplaceRewards(EventPanelRewardPanelViewData& panel, std::vector<EventPanelCustomRewardViewData> rewards) {
    // The comparison of rows leaves out Count, so rows that differ in nothing else are not
    // replaced.
    if (rewards == panel.Rewards)
        return;
    // The size is read before the move, after which `rewards` can no longer be relied on to hold
    // its rows.
    panel.RewardCount = static_cast<int>(rewards.size());
    panel.Rewards = std::move(rewards);
}

// Both SetRewards overloads call this before they fill in any add-on, so an event without one does
// not show what the last event left. The multiple rewards are appended later, so without the clear
// they would pile up with each update.
void ClearAddOn(SpinnerSimpleEventPanelViewData& state) {
    state.SimpleRewardData.SingleAddOnRewardData.Disabled = true;
    state.SimpleRewardData.MultiAddOnRewardData.clear();
    state.AddOnInfoData.Disabled = true;
}

} // namespace

bool EventPanelStates::Excluded(TlEventType type, bool skipTravel) {
    return type == TlEventType::Build || type == TlEventType::TeamChest ||
           (skipTravel && TlEventTypeExtensions::HasTravelGoals(type));
}

// The travel exclusion counts for the simple panel only, so a tiered travel event can still show
// on the tiered one. No event at all gives false, which lets the callers dereference `type` once
// this has returned true.
bool EventPanelStates::Shows(std::optional<TlEventType> type, bool tiered, bool skipTravel) const {
    if (!type || Excluded(*type, skipTravel && !tiered))
        return false;
    return _events.IsEventActive(*type) && _events.IsEventProgressTiered(*type) == tiered;
}

bool EventPanelStates::IsNormalFestival(TlEventType type) const {
    return _events.IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent) &&
           !_events.IsEventAlternative(type);
}

bool EventPanelStates::Toolboxes() const {
    return _events.IsEventActive(TlEventType::Building);
}

void EventPanelStates::UpdateSimple(SpinnerSimpleEventPanelViewData& panel, std::optional<TlEventType> type,
                                    const Rules& rules) const {
    // Only Active changes here. The bar, visuals and rewards keep their last values, so a reader
    // must check Active first.
    if (!Shows(type, false, rules.SkipTravel)) {
        panel.Active = false;
        return;
    }
    EventPanelAnimationViewData& bar = panel.SimpleEventData;
    // A negative progress shows as an empty bar.
    bar.CurrentProgress = std::max(_events.GetEventProgress(*type), 0);
    bar.MaxProgress = _events.GetMaxProgress(*type);
    bar.Type = *type;
    const auto stats = _data.Get<GameStats>();
    // The fast animation starts with the 100th spin; without stats the bar keeps the slow one.
    bar.FastAnimation = stats && stats->TotalSpins > 99;
    const bool listed = _events.IsCorrectEventDescriptor(*type, TlEventDescriptor::VillageCompleteEvent) ||
                        _events.IsCorrectEventDescriptor(*type, TlEventDescriptor::TieredTravelEvent);
    bar.DontAnimate = listed;
    panel.SimpleVisuals = {bar.MaxProgress, *type, IsNormalFestival(*type)};
    // Village and tiered travel events pay a list of currencies and have no add-on part here.
    // Other events go through GetReward and the overload that handles add-ons.
    if (listed) {
        std::vector<PlayerCurrency> rewards;
        _events.GetRewardList(*type, rewards);
        SetRewards(panel, rewards);
    } else {
        SetRewards(panel, *type, _events.GetReward(*type), rules.ShowAddOnInfo);
    }
    panel.Active = true;
}

void EventPanelStates::SetRewards(SpinnerSimpleEventPanelViewData& state,
                                  const std::vector<PlayerCurrency>& rewards) const {
    // The small icons depend on VipExperience being in the list, whatever its Count; the other
    // overload asks for an Experience above zero.
    state.SimpleRewardData.SmallIcon =
        std::ranges::any_of(rewards, [](const auto& item) { return item.Type == CurrencyType::VipExperience; });
    ReplaceRewards(state.SimpleRewardData, EventPanelRewards::ConvertStageList(rewards, Toolboxes()));
    ClearAddOn(state);
}

void EventPanelStates::SetRewards(SpinnerSimpleEventPanelViewData& state, TlEventType type, const EventReward& reward,
                                  bool showAddOnInfo) const {
    using NumberExtensions::CalculateReward;
    EventPanelRewardPanelViewData& panel = state.SimpleRewardData;
    ReplaceRewards(panel, EventPanelRewards::ConvertRewards(reward, Toolboxes()));
    panel.SmallIcon = reward.Experience > 0;
    ClearAddOn(state);
    // ClearAddOn has already run, so returning here leaves the add-on parts disabled. The check
    // for an empty list also guards the call to front() below.
    if (!_events.CheckIfAddOnActive(type) || reward.AddOnRewards.empty())
        return;
    const std::string timeLeft =
        DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(_events.GetTimeLeftForAddOn(type)));
    const bool multiple = EventService::CheckIfMultipleEventReward(reward);
    // One add-on reward goes into SingleAddOnRewardData, several into the list, and the other form
    // stays as ClearAddOn left it. Chests get no amount in either form.
    if (multiple) {
        for (const PlayerCurrency& item : reward.AddOnRewards) {
            std::string amount;
            if (item.Type == CurrencyType::Coins)
                amount = NumberExtensions::ShortForm(item.Count, NumberExtensions::Suffixes::Localized());
            else if (!item.IsChest())
                amount = CalculateReward(item.Count, true);
            panel.MultiAddOnRewardData.push_back({.Type = item.Type, .Amount = std::move(amount)});
        }
    } else {
        const PlayerCurrency& first = reward.AddOnRewards.front();
        panel.SingleAddOnRewardData = {
            .Disabled = false, .Type = first.Type, .Amount = first.IsChest() ? "" : CalculateReward(first.Count, true)};
    }
    panel.TimeLeft = timeLeft;
    // The info panel stays disabled for an event without EventAddOnData. With it, the panel
    // repeats the same rewards and time, and its time and rewards are filled in even when the host
    // does not show it.
    if (_events.GetAdditionalDataTyped<EventAddOnData>(type)) {
        state.AddOnInfoData.Disabled = !showAddOnInfo;
        state.AddOnInfoData.TimeLeft = timeLeft;
        state.AddOnInfoData.RewardData =
            multiple ? panel.MultiAddOnRewardData : std::vector{panel.SingleAddOnRewardData};
    }
}

void EventPanelStates::UpdateTiered(SpinnerTieredEventPanelViewData& panel, std::optional<TlEventType> type) const {
    // Sets the visibility and the artwork only. TieredEventData is left alone; BuildTieredBar
    // fills a bar of that type.
    panel.Active = Shows(type, true);
    if (panel.Active)
        panel.TieredVisuals = {*type, IsNormalFestival(*type)};
}

void EventPanelStates::UpdateFestivalExtras(FestivalExtraRewardPanelViewData& panel,
                                            std::optional<TlEventType> type) const {
    std::vector<PlayerCurrency> rewards;
    if (type && _events.GetFestivalExtraRewards(*type, rewards)) {
        panel.Rewards = EventPanelRewards::ConvertRewardsToViewData(rewards, Toolboxes());
        panel.RewardCount = static_cast<int>(panel.Rewards.size());
        panel.TimeLeft = Countdown::Left(_events.GetFestivalExtraRewardTimeLeft(*type));
        panel.Disabled = false;
    } else {
        // The old rows and time stay in place, so Disabled and the count of 0 are what tell the
        // view to ignore them.
        panel.RewardCount = 0;
        panel.Disabled = true;
    }
}

bool EventPanelStates::BuildTieredBar(TieredEventPanelAnimationViewData& bar, std::optional<TlEventType> type,
                                      float width, bool animate) const {
    if (!Shows(type, true))
        return false;
    const auto state = _events.GetEventState(*type);
    if (!state)
        return false;
    bar.EventTierAnims.clear();
    const int firstTier = _events.GetEventProgressTier(*type, state->Stage);
    // The tier in which the bar stops, found by stepping on from the current stage by the stages
    // completed.
    const int lastTier = _events.GetEventProgressTier(*type, state->Stage + _events.GetCompletedStageCount(*state));
    // Points are counted from the start of the event's first tier, not of the current stage.
    // TempProgress is the part of the stage already shown, and `pointsLeft` is what the animation
    // has still to add.
    const int64_t startPoints = _events.GetEventTierTotalProgress(*type, state->Stage) + state->TempProgress;
    int64_t pointsLeft = state->Progress - state->TempProgress;
    const bool toolboxes = Toolboxes();
    // A last tier below the first still gives one segment, for the first tier. A negative first
    // tier gives none.
    for (int tier = firstTier; tier >= 0 && tier <= std::max(firstTier, lastTier); ++tier) {
        std::vector<int> stages;
        _events.GetEventTierStages(*type, tier, stages);
        std::vector<TierStageData> data;
        _events.GetEventTierStagesData(*type, stages, data);
        const int64_t tierStart = stages.empty() ? 0 : _events.GetEventTierTotalProgress(*type, stages.front());
        int64_t tierSize = 0;
        for (const TierStageData& row : data)
            tierSize += row.Points;
        const int64_t tierEnd = tierStart + tierSize;
        const int64_t begin = tier == firstTier ? startPoints : tierStart;
        // Tiers before the last fill to their end; the last stops where the points run out, or at
        // its own end. With tiers of 0 to 100 and 100 to 250, a start at 80 and 50 points left,
        // the segments run from 80 to 100 and from 100 to 130.
        const int64_t end = tier == std::max(firstTier, lastTier) ? std::min(begin + pointsLeft, tierEnd) : tierEnd;
        EventTierAnim segment{.AnimateFrom = begin, .AnimateTo = end, .Min = tierStart, .Max = tierEnd};
        int64_t total = tierStart;
        for (size_t i = 0; i < data.size(); ++i) {
            total += data[i].Points;
            // Stages of 20, 30 and 50 points give thresholds of 0.2, 0.5 and 1, which stand at 80,
            // 200 and 400 on a bar 400 wide. The size check avoids dividing by zero in a tier
            // without points.
            const float threshold =
                tierSize > 0 ? static_cast<float>(total - tierStart) / static_cast<float>(tierSize) : 0;
            TieredProgressBarRewardViewData rewards{EventPanelRewards::ConvertRewards(data[i].Rewards, toolboxes)};
            rewards.RewardCount = static_cast<int>(rewards.Rewards.size());
            // A threshold exactly at the start counts as reached, so the view does not celebrate
            // it again.
            const bool reached = total <= begin;
            segment.TiersReached += reached;
            segment.Thresholds.push_back(threshold);
            // The index starts again at 0 in each segment and matches the position in Thresholds,
            // which is how the view's signal finds its entry.
            segment.RewardItems.push_back({.Index = static_cast<int>(i),
                                           .Data = rewards,
                                           .Position = width * threshold,
                                           .Reached = reached,
                                           .HasRewards = rewards.RewardCount > 0});
        }
        bar.EventTierAnims.push_back(std::move(segment));
        // Takes off what this segment used up: 80 + 50 - 100 leaves 30 for the next tier.
        pointsLeft = begin + pointsLeft - end;
    }
    ++bar.Index;
    bar.Animate = animate;
    // Goes out last, so that whoever listens finds the bar complete.
    bar.Dirtied.Invoke();
    return true;
}

BadgeAnimation EventPanelStates::PlayWaitingBadgeAnimation(SignalBus& signals,
                                                           const std::function<void(BadgeAnimation)>& before) const {
    const auto play = [&](BadgeAnimation animation) {
        if (before)
            before(animation);
        return animation;
    };
    std::vector<TlEventType> active;
    _events.GetActiveEvents(active);
    // The first event with a waiting flag ends the search, so the order from GetActiveEvents
    // decides who goes first. Later events, and flags not played, wait for another call: an event
    // with both AnimateFull and AnimateBar set plays Full now and Bar next time.
    for (const TlEventType type : active) {
        const auto state = _events.GetEventState(type);
        if (!state)
            continue;
        if (state->AnimateTieredBar) {
            play(BadgeAnimation::TieredBar);
            state->AnimateTieredBar = false;
            signals.Fire(AnimateEventTieredProgressSignal{type});
            // The full badge goes out in the same call, but `before` and the caller hear only of
            // TieredBar.
            if (state->AnimateFull) {
                signals.Fire(AnimateEventBadgeFullSignal{type});
                state->AnimateFull = false;
            }
            return BadgeAnimation::TieredBar;
        }
        if (state->AnimateFull) {
            play(BadgeAnimation::Full);
            signals.Fire(AnimateEventBadgeFullSignal{type});
            state->AnimateFull = false;
            return BadgeAnimation::Full;
        }
        if (state->AnimateBar) {
            play(BadgeAnimation::Bar);
            signals.Fire(AnimateEventBadgeBarSignal{type});
            state->AnimateBar = false;
            return BadgeAnimation::Bar;
        }
    }
    return BadgeAnimation::None;
}
