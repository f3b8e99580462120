/*
 * Adds points to running events and moves them from stage to stage. The Progress methods turn a
 * spin or a finished task into points, and most of them end in AddPoints, which raises Progress
 * but does not advance the stage. CheckIfNextStageAndReward tells when a stage is full, and
 * ProgressToNextStage then takes the goal off, carries the surplus over and fires a signal. Goals
 * come from the travel rows, the team service or the stage table, and MaxProgress in the shared
 * EventState holds the current one until the stage advances. The remaining methods read those rows
 * and group stages into tiers for display.
 */
#include "events/core/EventService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventStageData.h"
#include "events/core/IEventSocial.h"
#include "events/frenzy/FrenzyConditionData.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"

#include <algorithm>
#include <numeric>

using namespace TlEventTypeExtensions;

namespace {

/// The tier counter and the stages left joined to it, walking the stage table's `Joined` in order.
struct TierWalk {
    int Tier = -1;
    // Stages after the current one that still belong to its tier. It drops below zero along a run
    // of unjoined stages, so tests compare with `< 1`, not with 0.
    int JoinedLeft = 0;

    // Call it for stages 0, 1, 2 and so on without gaps, since both counters depend on the stages
    // before. An entry counts the stages that follow it in the same tier: {2, 0, 0, 1, 0} puts
    // stages 0 to 2 in tier 0 and stages 3 and 4 in tier 1. With zeros throughout, each stage is a
    // tier of its own.
    void Step(const std::vector<int>& joined, size_t stage) {
        if (JoinedLeft < 1)
            ++Tier;
        JoinedLeft = joined[stage] > 0 ? joined[stage] : JoinedLeft - 1;
    }
};

} // namespace

// Adding points.

void EventService::SendProgressTelemetry(const EventState& state, int before, int max, int added) {
    _eventQueue->Enqueue("special-event-progressed", Json::Object({{"type", static_cast<int>(state.Type)},
                                                                   {"progressBeforeAdd", Format("{}/{}", before, max)},
                                                                   {"add", added},
                                                                   {"stage", state.Stage}}));
}

// IsEventActive fills `state`, so it has to succeed before anything below reads it. A refused call
// leaves the progress alone and sends no telemetry.
bool EventService::AddPoints(TlEventType type, int points) {
    std::shared_ptr<EventState> state;
    if (points <= 0 || !IsEventActive(type, state) || !CheckIfEventHasProgress(type))
        return false;
    const int before = state->Progress;
    // Past the last stage this is 0: points still add up, but the bar's animation is not
    // requested.
    const int max = GetMaxProgress(type);
    SendProgressTelemetry(*state, before, max, points);
    // Not capped at the goal, so that AdvanceStage can carry the surplus over: 90 of 100 plus 30
    // gives 120, and the next stage starts at 20.
    state->Progress = before + points;
    // The badge's bar and the main mechanic's follow the points as they come: the mechanic's next look for event
    // animations plays them. A stage that fills is left to its reward, after which the bars catch up; the travel
    // events and the tiered bars move by their own animations.
    if (state->Progress < max && !IsCorrectEventDescriptor(type, TlEventDescriptor::VillageCompleteEvent) &&
        !IsCorrectEventDescriptor(type, TlEventDescriptor::TieredTravelEvent) && !IsEventProgressTiered(type))
        state->AnimateBar = true;
    return true;
}

bool EventService::ProgressEvent(TlEventType type, int& points, TlEventDescriptor /*descriptor*/, int spinBet) {
    // What has no bet, such as a completed task, counts once.
    points = spinBet > 0 ? spinBet : 1;
    if (std::ranges::find(SingleTierEvents, type) != SingleTierEvents.end()) {
        // Of the events in SingleTierEvents, only the one reported as active here may gain points.
        const auto single = GetActiveSingleTierEvent();
        if (!single || single->Type != type)
            return false;
    }
    return AddPoints(type, points);
}

void EventService::SegmentedProgressEvent(TlEventType type, const std::vector<int>& points) {
    if (std::ranges::find(SingleTierEvents, type) != SingleTierEvents.end()) {
        const auto single = GetActiveSingleTierEvent();
        if (!single || single->Type != type)
            return;
    }
    // The gains go in as one sum, so {5, 0, 3} makes one addition of 8 and one telemetry entry,
    // while SegmentedProgress receives 5 and 3.
    const int total = std::accumulate(points.begin(), points.end(), 0);
    if (!AddPoints(type, total))
        return;
    const auto state = GetEventState(type);
    std::ranges::copy_if(points, std::back_inserter(state->SegmentedProgress), [](int gain) { return gain > 0; });
}

bool EventService::ProgressFestivalEvent(TlEventType type, int spinBet, const std::vector<SpinResultType>& reels,
                                         int& points) {
    const int symbols = static_cast<int>(std::ranges::count(reels, SpinResultType::Festival));
    // Two festival symbols at a bet of 3 give 6 points, and at a bet of 0 they give 2. Without a
    // symbol the product is 0, which AddPoints refuses.
    points = symbols * std::max(spinBet, 1);
    return IsFestivalEvent(type) && AddPoints(type, points);
}

bool EventService::ProgressPlayroomEvent(TlEventType type) {
    std::shared_ptr<EventState> state;
    if (RecordsOf(type).empty() || !IsEventActive(type, state) || !CheckIfEventHasProgress(type))
        return false;
    // Counts by one directly instead of through AddPoints, so no goal is looked up and no bar
    // animation is requested.
    ++state->Progress;
    _eventQueue->Enqueue("special-event-progressed", Json::Object({{"type", static_cast<int>(type)}, {"add", 1}}));
    return true;
}

void EventService::ProgressTravelEvents() {
    std::vector<std::shared_ptr<EventState>> travel;
    GetActiveTravelEvents(travel);
    GetActiveTieredTravelEvents(travel);
    for (const auto& state : travel) {
        int points = 0;
        // A bet of 0 makes ProgressEvent count one point for the event.
        ProgressEvent(state->Type, points, TlEventDescriptor::Undescribed, 0);
    }
}

// Stages.

int EventService::GetMaxProgress(TlEventType type) {
    const auto state = GetEventState(type);
    if (!state || CheckIfReachedMaxStage(type, state->Stage))
        return 0;
    int amount = 0;
    if (HasTravelGoals(type))
        amount = GetVillageDoneMaxProgress(type);
    else if (type == TlEventType::TeamChest)
        amount = _social->GetTeamEventMaxProgress(state->Identifier);
    else
        amount = GetAmountForStage(type, state->Stage).value_or(0);
    // Despite its name the method writes to the state: the first amount above 0 is kept, so the
    // goal stays fixed during a stage even if the rows change. AdvanceStage resets it to 0, which
    // makes the next call look up the new stage's goal.
    if (state->MaxProgress == 0)
        state->MaxProgress = amount;
    return state->MaxProgress;
}

int EventService::GetVillageDoneMaxProgress(TlEventType type) const {
    const auto state = GetEventState(type);
    if (!state)
        return 0;
    if (TlEventTypeExtensions::IsTravelEvent(type)) {
        const auto row = GetTravelEventData(type, state->VillageLvl);
        // With IncrementingGoals, a Goal of 5 at Stage 2 becomes 7.
        return !row ? 0 : row->IncrementingGoals ? row->Goal + state->Stage : row->Goal;
    }
    if (TlEventTypeExtensions::IsTieredTravelEvent(type)) {
        const auto row = GetTieredTravelEventData(type, state->Stage);
        return row ? row->Goal : 0;
    }
    return 0;
}

std::optional<int> EventService::GetAmountForStage(TlEventType type, int stage) const {
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    if (!row || stage < 0 || stage >= static_cast<int>(row->Amounts.size()))
        return std::nullopt;
    return row->Amounts[stage];
}

// Returns the amount and whether it is usable, which means above 0. Callers that subtract amounts
// must check the flag, since a missing table row gives {1, false} and a stage past the table gives
// {0, false}.
std::pair<int, bool> EventService::GetRequiredAmount(TlEventType type, int stage) const {
    const auto state = GetEventState(type);
    if (TlEventTypeExtensions::IsTravelEvent(type) || TlEventTypeExtensions::IsTieredTravelEvent(type)) {
        int goal = 10;
        if (state && TlEventTypeExtensions::IsTravelEvent(type)) {
            if (const auto row = GetTravelEventData(type, state->VillageLvl))
                goal = row->Goal;
        } else if (state) {
            if (const auto row = GetTieredTravelEventData(type, stage))
                goal = row->Goal;
        }
        return {goal, goal > 0};
    }
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    if (!row)
        return {1, false};
    const auto amount = GetAmountForStage(type, stage);
    return {amount.value_or(0), amount.value_or(0) > 0};
}

bool EventService::CheckIfReachedMaxStage(TlEventType type, int stage) const {
    if (TlEventTypeExtensions::IsTravelEvent(type)) {
        const auto state = GetEventState(type);
        const auto row = state ? GetTravelEventData(type, state->VillageLvl) : std::nullopt;
        if (!row) {
            Log::Warning("Travel event data not found! Need to fix it!");
            return false;
        }
        // A MaxTier of 0 means that the event has no last stage.
        return row->MaxTier > 0 && stage >= row->MaxTier;
    }
    if (TlEventTypeExtensions::IsTieredTravelEvent(type)) {
        std::vector<TieredRewardData> tiers;
        GetTieredTravelEventAllTiers(type, tiers);
        // Stages count from 0, so with 5 tiers stage 5 is the first one past the end. With no
        // tiers at all, even stage 0 counts as finished.
        return stage >= static_cast<int>(tiers.size());
    }
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    return row && stage >= static_cast<int>(row->Amounts.size());
}

bool EventService::CheckIfNextStageAndReward(TlEventType type) {
    const auto state = GetEventState(type);
    if (!state || IsCorrectEventDescriptor(type, TlEventDescriptor::TeamEvent) ||
        CheckIfReachedMaxStage(type, state->Stage))
        return false;
    const int max = GetMaxProgress(type);
    // Without the test on `max`, an event with no goal would count as complete at 0 points.
    return max > 0 && state->Progress >= max;
}

// Pays for the stages from a copy of the progress and leaves the state alone. With 130 points and
// stages that ask for 50, 70 and 40, two tiers are reached with 10 left over, and three are not.
bool EventService::CheckIfReachedMultiple(TlEventType type, int tiers) const {
    const auto state = GetEventState(type);
    if (!state)
        return false;
    int progress = state->Progress;
    for (int stage = state->Stage; stage < state->Stage + tiers; ++stage) {
        const auto [amount, found] = GetRequiredAmount(type, stage);
        if (CheckIfReachedMaxStage(type, stage) || !found || progress < amount)
            return false;
        progress -= amount;
    }
    return true;
}

int EventService::GetCompletedStageCount(const EventState& state) const {
    int progress = state.Progress;
    int count = 0;
    // Ends even for an event without a last stage: a usable amount is above 0, so the remaining
    // progress shrinks on each pass.
    for (int stage = state.Stage;; ++stage) {
        const auto [amount, found] = GetRequiredAmount(state.Type, stage);
        if (CheckIfReachedMaxStage(state.Type, stage) || !found || progress < amount)
            return count;
        progress -= amount;
        ++count;
    }
}

void EventService::AdvanceStage(EventState& state, bool progressChapter, bool progressAfter) {
    const TlEventType type = state.Type;
    // Read before MaxProgress, Stage or VillageLvl change, because the surplus is measured against
    // the goal of the stage being left.
    const int max = GetMaxProgress(type);
    state.MaxProgress = 0;
    if (type == TlEventType::SuperAttackRaid) {
        // This type repeats its first stage, and points beyond the goal are dropped.
        state.Progress = state.TempProgress = 0;
        state.Stage = 0;
    } else if (HasTravelGoals(type)) {
        if (progressChapter && !progressAfter)
            ++state.VillageLvl;
        // The lower bound matters when a stage is advanced before it is full: 30 of 100 leaves 0,
        // not -70.
        state.Progress = state.TempProgress = std::max(0, state.Progress - max);
        ++state.Stage;
        if (progressChapter && progressAfter)
            ++state.VillageLvl;
    } else {
        ++state.Stage;
        state.Progress = state.TempProgress = std::max(0, state.Progress - max);
    }
}

// Does not test whether the goal is met, so callers ask CheckIfNextStageAndReward first if that
// matters.
void EventService::ProgressToNextStage(TlEventType type, bool progressChapter, bool progressAfter) {
    const auto state = GetEventState(type);
    if (!state || CheckIfReachedMaxStage(type, state->Stage))
        return;
    // Both values are copied now because AdvanceStage overwrites them and the signal reports them
    // next to the advanced state.
    const int previousStage = state->Stage;
    const int previousProgress = state->Progress;
    AdvanceStage(*state, progressChapter, progressAfter);
    if (IsFestivalEvent(type) && IsEventAlternative(type) && state->Stage >= 5) {
        if (const auto stats = _data->Get<GameStats>())
            stats->IconFestivalNewEventHintShown = true;
    }
    _signal->Fire(EventProgressedSignal{previousStage, previousProgress, state});
}

// The rows of travel and tiered travel events.

namespace {

/// The first row of the chapter, or else the last; only a row with rewards counts.
std::optional<TravelEventData> RowOfChapter(const std::vector<TravelEventData>& rows, int chapter) {
    if (rows.empty())
        return std::nullopt;
    // With rows for chapters 1 to 3, chapter 7 gets the row of chapter 3. If the chosen row has no
    // rewards, the result is empty and no other row is tried.
    const auto found = std::ranges::find(rows, chapter, &TravelEventData::Chapter);
    const TravelEventData& row = found != rows.end() ? *found : rows.back();
    return row.Rewards.empty() ? std::nullopt : std::optional(row);
}

std::optional<TieredRewardData> RowOfTier(const std::vector<TieredRewardData>& rows, int tier, bool lastOtherwise) {
    // Tiers count from 0 and IDs from 1, so tier 0 looks for ID 1. An exact match is returned even
    // without rewards; only the fallback to the last row checks them.
    const auto found = std::ranges::find(rows, tier + 1, &TieredRewardData::ID);
    if (found != rows.end())
        return *found;
    if (!lastOtherwise || rows.empty() || rows.back().Rewards.empty())
        return std::nullopt;
    return rows.back();
}

} // namespace

std::optional<TravelEventData> EventService::GetTravelEventData(TlEventType type, int chapter) const {
    const auto* addOn = GetAdditionalDataTyped<TravelEventAddOnData>(type);
    // An add-on replaces the default rows completely: if its own rows give nothing, the default
    // ones are not tried.
    return addOn ? RowOfChapter(addOn->Datas, chapter) : GetTravelEventDefaultData(chapter);
}

std::optional<TravelEventData> EventService::GetTravelEventDefaultData(int chapter) const {
    std::vector<TravelEventData> rows;
    for (const auto& row : _data->GetAll<TravelEventData>())
        rows.push_back(*row);
    return RowOfChapter(rows, chapter);
}

std::optional<TieredRewardData> EventService::GetTieredTravelEventData(TlEventType type, int tier) const {
    const auto* addOn = GetAdditionalDataTyped<TieredTravelEventAddOnData>(type);
    if (!addOn)
        return std::nullopt;
    // Passing false keeps the add-on's last row from standing in for a missing tier, so the
    // default table gets its turn.
    if (auto row = RowOfTier(addOn->TieredDatas, tier, false))
        return row;
    return GetTieredTravelEventDefaultData(tier);
}

std::optional<TieredRewardData> EventService::GetTieredTravelEventDefaultData(int tier) const {
    std::vector<TieredRewardData> rows;
    for (const auto& row : _data->GetAll<TieredRewardData>())
        rows.push_back(*row);
    const auto found = RowOfTier(rows, tier, true);
    // Checks the rewards again because RowOfTier lets an exact match through without them.
    return found && !found->Rewards.empty() ? found : std::nullopt;
}

bool EventService::GetTieredTravelEventAllTiers(TlEventType type, std::vector<TieredRewardData>& tiers) const {
    const auto* addOn = GetAdditionalDataTyped<TieredTravelEventAddOnData>(type);
    if (!addOn)
        return false;
    tiers.insert(tiers.end(), addOn->TieredDatas.begin(), addOn->TieredDatas.end());
    // Tests the caller's whole vector, so it has to be passed in empty for the default rows to
    // step in.
    if (tiers.empty()) {
        for (const auto& row : _data->GetAll<TieredRewardData>())
            tiers.push_back(*row);
    }
    return !tiers.empty();
}

bool EventService::GetTieredTravelCurrentTiers(TlEventType type, int completedTier,
                                               std::vector<TieredRewardData>& tiers, int showMax) const {
    std::vector<TieredRewardData> all;
    if (showMax < 1 || !GetTieredTravelEventAllTiers(type, all))
        return false;
    // Integer division finds the page that holds the tier. With showMax 3 and completedTier 4 the
    // page starts at 3; if there are only 5 tiers, 3 and 4 are listed and the second loop fills up
    // with 2. Filled-in tiers follow in descending order, so the list is not sorted. The test on
    // showMax above also prevents a division by zero.
    const int start = showMax * (completedTier / showMax);
    int listed = 0;
    for (int index = start; index < static_cast<int>(all.size()) && listed < showMax; ++index, ++listed)
        tiers.push_back(all[index]);
    for (int index = std::min(start, static_cast<int>(all.size())) - 1; index >= 0 && listed < showMax;
         --index, ++listed)
        tiers.push_back(all[index]);
    return listed > 0;
}

int EventService::GetTieredTravelTotalAmount(TlEventType type, int tier) const {
    std::vector<TieredRewardData> all;
    GetTieredTravelEventAllTiers(type, all);
    int total = 0;
    // `tier` itself is not included: goals of 5, 8 and 10 with tier 2 give 13.
    for (int index = 0; index < tier && index < static_cast<int>(all.size()); ++index)
        total += all[index].Goal;
    return total;
}

// Tiers of the stage table.

bool EventService::IsEventProgressTiered(TlEventType type) const {
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    return row && std::ranges::any_of(row->Joined, [](int joined) { return joined > 0; });
}

void EventService::GetEventTierStages(TlEventType type, int tier, std::vector<int>& stages) const {
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    if (!row || tier < 0)
        return;
    TierWalk walk;
    for (size_t stage = 0; stage < row->Joined.size(); ++stage) {
        walk.Step(row->Joined, stage);
        if (walk.Tier == tier)
            stages.push_back(static_cast<int>(stage));
    }
}

int EventService::GetEventProgressTier(TlEventType type, int stage) const {
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    // A stage equal to the size is allowed: it means that the stages are done, and the walk then
    // ends on the last tier. GetEventTierStages lists nothing for -1.
    if (!row || row->Joined.empty() || stage > static_cast<int>(row->Joined.size()))
        return -1;
    TierWalk walk;
    for (size_t index = 0; index < row->Joined.size(); ++index) {
        walk.Step(row->Joined, index);
        // The tier that holds the stage ends where no stages remain joined to it.
        if (static_cast<int>(index) >= stage && walk.JoinedLeft < 1)
            break;
    }
    return walk.Tier;
}

int EventService::GetEventTierTotalProgress(TlEventType type, int stage) const {
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    if (!row)
        return 0;
    // Sums the stages before `stage`; the clamp keeps the end iterator inside the table.
    const int count = std::clamp(stage, 0, static_cast<int>(row->Amounts.size()));
    return std::accumulate(row->Amounts.begin(), row->Amounts.begin() + count, 0);
}

void EventService::GetEventTierStagesData(TlEventType type, const std::vector<int>& stages,
                                          std::vector<TierStageData>& data) const {
    for (const int stage : stages) {
        // A stage without a reward still gets an entry with an empty one, so `data` stays in step
        // with `stages`.
        EventReward reward = GetEventReward(RewardTarget::Event(type, 0, stage), type).value_or(EventReward());
        if (IsFestivalEvent(type))
            reward.Coins =
                _currencyAdjustment->AdjustedCoinsWithCoefType(reward.Coins, CoinCoefType::Festival, false, -1);
        data.push_back({GetRequiredAmount(type, stage).first, std::move(reward)});
    }
}

int EventService::GetAirBalloonTier(const EventState& state) const {
    const auto rows = _data->GetAll<AirBalloonsConditionData>();
    for (const auto& row : rows) {
        // Relies on rows in ascending order of Condition with IDs counting from 1. With conditions
        // 10, 20 and 30, a progress of 20 stops at the third row and gives 2, so meeting a
        // condition exactly counts.
        if (row->Condition > state.Progress)
            return row->ID - 1;
    }
    return static_cast<int>(rows.size());
}

// Points count from the start of the event, not of the stage. With amounts {50, 70, 40, 60, 80},
// Joined {2, 0, 0, 1, 0}, stage 1 and progress 30, the tier runs from 0 to 160 and the current
// points are 50 + 30 = 80. The marks lie at 0.3125, 0.75 and 1, and only the first is reached.
std::optional<EventService::TierProgress> EventService::GetTierProgress(TlEventType type) const {
    const auto state = GetEventState(type);
    if (!state || !IsEventProgressTiered(type))
        return std::nullopt;
    std::vector<int> stages;
    GetEventTierStages(type, GetEventProgressTier(type, state->Stage), stages);
    std::vector<TierStageData> data;
    GetEventTierStagesData(type, stages, data);
    TierProgress tier;
    tier.MinPoints = stages.empty() ? 0 : GetEventTierTotalProgress(type, stages.front());
    const int size =
        std::accumulate(data.begin(), data.end(), 0, [](int sum, const auto& row) { return sum + row.Points; });
    tier.MaxPoints = tier.MinPoints + size;
    tier.CurrentPoints = GetEventTierTotalProgress(type, state->Stage) + state->Progress;
    int reached = tier.MinPoints;
    for (const TierStageData& row : data) {
        reached += row.Points;
        // Position is relative to the tier's start, while Reached compares totals. The test on
        // `size` avoids dividing by zero when the stages ask for no points.
        tier.Marks.push_back({.Position = size > 0 ? static_cast<float>(reached - tier.MinPoints) / size : 0,
                              .Reached = tier.CurrentPoints >= reached,
                              .Rewards = row.Rewards});
    }
    return tier;
}
