/*
 * Builds the rewards of timed events, shapes them for the interface and pays them. Reward rows
 * found for a type, chapter and stage become an EventReward, while travel, tiered travel and
 * balloon events fill a currency list that is summed into one. The saved EventState supplies the
 * chapter and stage, so the order of reading a reward and advancing the state decides which row is
 * paid. CollectRewards deposits each reward and then hands it to PassPaidStage, which strikes it
 * from FailedEventRewards and may move the state on. The special gift and special energy events
 * have an activation check and claims of their own.
 */
#include "events/core/EventService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/IChapterProgress.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/RewardService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventStageData.h"
#include "events/core/ShopEventAddOns.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "events/rewards/EventRewardController.h"
#include "net/config/ConfigService.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/village/IVillage.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <numeric>

using namespace TlEventTypeExtensions;

namespace {

// The empty result doubles as the test for "not a chest", which lets the switches below try it in
// their default branch after every other type has been matched.
std::optional<ChestType> ChestOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::ChestBronze: return ChestType::BRONZE;
    case CurrencyType::ChestSilver: return ChestType::SILVER;
    case CurrencyType::ChestGold: return ChestType::GOLD;
    default: return std::nullopt;
    }
}

// Inverse of ChestOf for the three chest currencies. The default branch takes bronze together with
// any chest type that has no case here, so a new chest type needs its own case to be paid as
// itself.
CurrencyType CurrencyOfChest(ChestType chest) {
    switch (chest) {
    case ChestType::GOLD: return CurrencyType::ChestGold;
    case ChestType::SILVER: return CurrencyType::ChestSilver;
    default: return CurrencyType::ChestBronze;
    }
}

using NumberExtensions::CalculateReward;

} // namespace

// Rewards.

std::optional<EventReward> EventService::GetEventReward(const RewardTarget& target, TlEventType type) const {
    // Looks up the rows for the target and folds them into one reward. An empty result means that
    // no rows were found, which is different from a reward whose amounts are all zero.
    const auto items = _rewardService->GetClosestRewardItems(target);
    if (!items)
        return std::nullopt;
    const auto multipliers = _configService->GetMultiplierConfig();
    // A missing configuration, or a factor of zero or less, counts as 1, so it leaves the amounts
    // as they are instead of wiping them out.
    const double coinFactor = multipliers && multipliers->ProgressEventCoins > 0 ? multipliers->ProgressEventCoins : 1;
    const double energyFactor =
        multipliers && multipliers->ProgressEventSpins > 0 ? multipliers->ProgressEventSpins : 1;
    EventReward reward;
    int read = 0;
    for (const PlayerCurrency& item : *items) {
        // The counter moves for festival events only, because the && stops early for other types.
        // It counts rows read, including rows that the switch ignores, and the loop ends on
        // reaching the row after the first MAX_FESTIVAL_REWARDS.
        if (IsFestivalEvent(type) && read++ == MAX_FESTIVAL_REWARDS)
            break;
        // Amounts are assigned here, not added, so a later row of the same type replaces an
        // earlier one. AddFromListToEventReward is the counterpart that sums.
        switch (item.Type) {
        case CurrencyType::Coins:
            // The cast drops the fraction: a factor of 1.5 on 1,001 coins gives 1,501.
            reward.Coins = static_cast<int64_t>(coinFactor * static_cast<double>(item.Count));
            break;
        case CurrencyType::Energy:
            reward.Energy = static_cast<int64_t>(energyFactor * static_cast<double>(item.Count));
            break;
        case CurrencyType::ShieldMinutes: reward.Shield = item.Count; break;
        case CurrencyType::VipExperience: reward.Experience = item.Count; break;
        case CurrencyType::TeamToken: reward.TeamToken = item.Count; break;
        case CurrencyType::Bucks: reward.Bucks = item.Count; break;
        case CurrencyType::SpinToken: reward.SpinToken = item.Count; break;
        case CurrencyType::Rolls: reward.Rolls = item.Count; break;
        case CurrencyType::ToolBoxRegular: reward.ToolboxRegular = item.Count; break;
        case CurrencyType::MysteryBox: reward.MysteryBox = item.ExtraCurrency; break;
        default:
            if (const auto chest = ChestOf(item.Type))
                reward.Chest = chest;
        }
    }
    return reward;
}

// Replaces only the coins of a travel event's reward, and returns true only when it did so. When
// the type does not match or the chapter has no known cost, the reward is left untouched.
bool EventService::TryOverrideWithCustomRewards(const EventState& state, EventReward& reward) const {
    constexpr int64_t Step = 500'000;
    if (!IsTravelEvent(state.Type))
        return false;
    const auto cost = _village->GetFullVillageCost(state.VillageLvl);
    if (!cost)
        return false;
    // The coins are 14 percent of the full village cost, rounded to a multiple of 500,000. A cost
    // of 12,000,000 gives 1,680,000, which is 3.36 steps, so 3 steps or 1,500,000 coins are paid.
    // A cost of 1,000,000 is 0.28 of a step and rounds to zero.
    reward.Coins = static_cast<int64_t>(RoundHalfEven(static_cast<double>(cost->Count) * 0.14 / Step)) * Step;
    return true;
}

EventReward EventService::StageReward(TlEventType type, int chapter, int stage) const {
    return GetEventReward(RewardTarget::Event(type, chapter, stage), type).value_or(EventReward());
}

EventReward EventService::GetReward(TlEventType type) {
    // Travel and tiered travel events get an empty reward here, with neither type nor stage filled
    // in, because their rewards come from GetRewardList. TrueReward joins the two sources.
    const auto state = GetEventState(type);
    if (!state || IsTravelEvent(type) || IsTieredTravelEvent(type))
        return {};
    EventReward reward = StageReward(type, state->VillageLvl, state->Stage);
    TryOverrideWithCustomRewards(*state, reward);
    if (auto addOn =
            _rewardService->GetClosestRewardItems(RewardTarget::EventAddOn(type, state->VillageLvl, state->Stage)))
        reward.AddOnRewards = std::move(*addOn);
    // The festival's extra rewards that the play screen shows for this stage are paid with it.
    reward.ExtraRewards.clear();
    GetFestivalExtraRewards(type, reward.ExtraRewards);
    reward.EventType = type;
    reward.Stage = state->Stage;
    // The festival adjustment is applied to the main coins alone. Coins among the add-on or extra
    // rewards keep the amounts of their rows.
    if (IsFestivalEvent(type))
        reward.Coins = _currencyAdjustment->AdjustedCoinsWithCoefType(reward.Coins, CoinCoefType::Festival, false, -1);
    return reward;
}

// Appends the rewards of the event's current chapter or stage to the buffer. The adjustment and
// the returned flag cover the whole buffer, not just the new items, so callers pass an empty one;
// leftover items would be adjusted a second time and could turn an empty answer into true.
bool EventService::GetRewardList(TlEventType type, std::vector<PlayerCurrency>& buffer) const {
    const auto state = GetEventState(type);
    if (!state)
        return false;
    const auto adjust = [&] {
        for (PlayerCurrency& item : buffer)
            item = _currencyAdjustment->GetAdjustedCoefTypeCoins(item, CoinCoefType::Income, true, state->VillageLvl);
    };
    if (TlEventTypeExtensions::IsTravelEvent(type)) {
        // Travel events with an add-on use its row for the chapter, and the default table serves
        // only when there is no add-on at all. An add-on without a matching row therefore adds
        // nothing.
        if (GetAdditionalDataTyped<TravelEventAddOnData>(type)) {
            if (const auto row = GetTravelEventData(type, state->VillageLvl))
                buffer.insert(buffer.end(), row->Rewards.begin(), row->Rewards.end());
        } else {
            GetTravelEventDefaultRewards(state->VillageLvl, buffer);
        }
        adjust();
    } else if (TlEventTypeExtensions::IsTieredTravelEvent(type)) {
        // This branch does not call adjust, because GetTieredTravelTierRewards already adjusts the
        // buffer itself and a second pass would scale the coins twice.
        GetTieredTravelTierRewards(type, state->Stage, state->VillageLvl, buffer);
    } else if (type == TlEventType::SurpriseBalloon) {
        if (const auto* addOn = GetAdditionalDataTyped<SurpriseBallonAddOnData>(type)) {
            // Stage 0 selects the free list and any later stage the paid one. The built-in amounts
            // stand in only when the chosen list is empty, not when the whole add-on is missing.
            const auto& listed = state->Stage == 0 ? addOn->FreeRewards : addOn->PaidRewards;
            const std::vector<PlayerCurrency> fallback =
                state->Stage == 0 ? std::vector{PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(20),
                                                PlayerCurrency::TeamToken(50)}
                                  : std::vector{PlayerCurrency::Coins(50'000'000), PlayerCurrency::Energy(50),
                                                PlayerCurrency::TeamToken(100)};
            const auto& rewards = listed.empty() ? fallback : listed;
            buffer.insert(buffer.end(), rewards.begin(), rewards.end());
        }
        adjust();
    }
    return !buffer.empty();
}

bool EventService::GetTravelEventDefaultRewards(int chapter, std::vector<PlayerCurrency>& buffer) const {
    const auto row = GetTravelEventDefaultData(chapter);
    if (!row)
        return false;
    buffer.insert(buffer.end(), row->Rewards.begin(), row->Rewards.end());
    return true;
}

void EventService::GetTieredTravelTierRewards(TlEventType type, int tier, int chapter,
                                              std::vector<PlayerCurrency>& buffer) const {
    const auto row = GetTieredTravelEventData(type, tier);
    if (!row)
        return;
    buffer.insert(buffer.end(), row->Rewards.begin(), row->Rewards.end());
    for (PlayerCurrency& item : buffer)
        item = _currencyAdjustment->GetAdjustedCoefTypeCoins(item, CoinCoefType::Income, true, chapter);
}

// Adds a list onto a reward that may already hold amounts, so several stages can be summed by
// repeated calls. Two lists with 20 and 30 energy give 50.
void EventService::AddFromListToEventReward(const std::vector<PlayerCurrency>& list, EventReward& reward) {
    for (const PlayerCurrency& item : list) {
        switch (item.Type) {
        case CurrencyType::Coins: reward.Coins += item.Count; break;
        case CurrencyType::Energy: reward.Energy += item.Count; break;
        case CurrencyType::ShieldMinutes: reward.Shield += item.Count; break;
        case CurrencyType::VipExperience: reward.Experience += item.Count; break;
        case CurrencyType::TeamToken: reward.TeamToken += item.Count; break;
        case CurrencyType::Bucks: reward.Bucks += item.Count; break;
        case CurrencyType::SpinToken: reward.SpinToken += item.Count; break;
        case CurrencyType::Rolls: reward.Rolls += item.Count; break;
        default:
            // A reward holds one chest; the others of a sum are paid beside it.
            if (const auto chest = ChestOf(item.Type)) {
                if (reward.Chest)
                    reward.ExtraRewards.push_back(item);
                else
                    reward.Chest = chest;
            }
        }
    }
}

// Counts kinds of reward, not amounts: each comparison adds 0 or 1. A reward of 5,000 coins, 20
// energy and a gold chest counts 3, and a mystery box adds 1 however many items it holds.
int EventService::GetRewardCount(const EventReward& reward) {
    return (reward.Coins > 0) + (reward.Energy > 0) + reward.Chest.has_value() + (reward.Shield > 0) +
           (reward.Experience > 0) + (reward.TeamToken > 0) + (reward.Bucks > 0) + (reward.SpinToken > 0) +
           (reward.Rolls > 0) + !reward.MysteryBox.empty();
}

int64_t EventService::GetMaxCoinAmount(TlEventType type) const {
    const auto state = GetEventState(type);
    const auto row = _data->Get<EventStageData, TlEventType>(type);
    if (!state || !row || row->Amounts.empty())
        return 0;
    // Stages count from zero, so the last one is one below the number of amounts: ten amounts ask
    // for stage 9. The check above for an empty list keeps this index from becoming -1.
    const auto items = _rewardService->GetClosestRewardItems(
        RewardTarget::Event(type, state->VillageLvl, static_cast<int>(row->Amounts.size()) - 1));
    if (!items)
        return 0;
    const auto multipliers = _configService->GetMultiplierConfig();
    const double coinFactor = multipliers && multipliers->ProgressEventCoins > 0 ? multipliers->ProgressEventCoins : 1;
    int64_t coins = 0;
    for (const PlayerCurrency& item : *items) {
        if (item.Type == CurrencyType::Coins)
            coins = static_cast<int64_t>(coinFactor * static_cast<double>(item.Count));
    }
    return coins;
}

// Pays all travel stages that the collected progress completes as one summed reward. It asks for a
// travel type, a saved state, an unlocked chapter and progress that has reached the goal;
// otherwise nothing changes and it returns false.
bool EventService::TryMultipleVillageDoneRewards(TlEventType type, std::vector<EventReward>& rewards) {
    const auto state = GetEventState(type);
    const auto latest = _chapters->GetLatestUnlockedChapterId();
    if (!TlEventTypeExtensions::IsTravelEvent(type) || !state || !latest || state->Progress < GetMaxProgress(type))
        return false;
    EventReward reward{.EventType = type, .Stage = state->Stage, .StageCount = 0};
    std::vector<PlayerCurrency> items;
    // With no recorded gains the completion counts as a single stage. Its list is read before
    // ProgressToNextStage, while the state still stands on the finished chapter.
    if (state->SegmentedProgress.empty()) {
        reward.StageCount = 1;
        if (!GetRewardList(type, items))
            return false;
        AddFromListToEventReward(items, reward);
        ProgressToNextStage(type, state->VillageLvl < *latest, true);
    } else {
        // Progress already includes the recorded gains, so their sum is taken off to find the
        // starting point, and the loop adds them back one at a time. A progress of 12 with gains
        // of 5 and 4 starts from 3.
        int progress =
            state->Progress - std::accumulate(state->SegmentedProgress.begin(), state->SegmentedProgress.end(), 0);
        bool nextChapter = false;
        // The loop walks a copy, so a change made to the recorded gains while a stage is being
        // passed cannot invalidate the iteration.
        for (const int gain : std::vector(state->SegmentedProgress)) {
            const int cost = GetMaxProgress(type);
            const auto row = GetTravelEventData(type, *latest);
            if (!row)
                return false;
            progress += gain;
            // Every stage that the gain completes is paid, up to the last stage.
            for (int stageCost = cost;
                 stageCost > 0 && progress >= stageCost && !CheckIfReachedMaxStage(type, state->Stage);
                 stageCost = row->IncrementingGoals ? stageCost + 1 : stageCost) {
                // Only the cost of this stage is taken, and the rest counts towards the next. With
                // a goal of 5 that increments, 12 points pay two stages: 12 less 5 leaves 7, 7
                // less 6 leaves 1, and 1 is below the next goal of 7.
                progress -= stageCost;
                ++reward.StageCount;
                // The exchange hands over the pending chapter step and clears it in the same call,
                // so among the stages completed by one gain only the first can carry it.
                ProgressToNextStage(type, std::exchange(nextChapter, false), false);
                items.clear();
                GetRewardList(type, items);
                AddFromListToEventReward(items, reward);
            }
            nextChapter = state->VillageLvl < *latest;
        }
        // A step left pending after the last gain has no later stage to carry it, so the chapter
        // is raised here directly.
        if (nextChapter)
            ++state->VillageLvl;
    }
    state->SegmentedProgress.clear();
    rewards.push_back(std::move(reward));
    _signal->Fire(TravelEventMassProgressedSignal{state});
    return true;
}

// Sums every tier that the progress completes into one reward. Stage keeps the first tier passed
// and StageCount the number of tiers, so starting at tier 2 and passing three covers tiers 2, 3
// and 4.
bool EventService::TryMultipleTieredEventCompletion(TlEventType type, std::vector<EventReward>& rewards) {
    const auto state = GetEventState(type);
    if (!TlEventTypeExtensions::IsTieredTravelEvent(type) || !state || state->Progress < GetMaxProgress(type))
        return false;
    EventReward reward{.EventType = type, .Stage = state->Stage, .StageCount = 0};
    while (CheckIfNextStageAndReward(type)) {
        ++reward.StageCount;
        std::vector<PlayerCurrency> items;
        // The tier's list is found through the stage in the saved state, so it has to be read
        // before ProgressToNextStage moves that stage.
        GetRewardList(type, items);
        AddFromListToEventReward(items, reward);
        ProgressToNextStage(type, false, false);
    }
    state->SegmentedProgress.clear();
    rewards.push_back(std::move(reward));
    _signal->Fire(TravelEventMassProgressedSignal{state});
    return true;
}

EventReward EventService::TrueReward(TlEventType type) {
    EventReward reward = GetReward(type);
    if (HasTravelGoals(type)) {
        // Their reward is their row's list, which `GetReward` leaves empty.
        std::vector<PlayerCurrency> items;
        GetRewardList(type, items);
        AddFromListToEventReward(items, reward);
    }
    const auto state = GetEventState(type);
    // Set again because GetReward returns a blank reward for travel types, and PassPaidStage later
    // matches rewards to pending entries by exactly these two fields.
    reward.EventType = type;
    reward.Stage = state ? state->Stage : 0;
    return reward;
}

void EventService::TryAddEventRewardsInQueue(const std::shared_ptr<EventState>& state, std::vector<EventReward>& list) {
    if (!state)
        return;
    // The stages are passed only once their rewards are paid (`CollectRewards`), lest a restart lose them.
    const EventState saved = *state;
    // Plays the stages forward to list what each one would pay, then restores the saved copy. The
    // limit of 100 steps bounds the list and ends the loop even if the state keeps qualifying.
    for (int step = 0; step < 100 && CheckIfNextStageAndReward(state->Type); ++step) {
        list.push_back(TrueReward(state->Type));
        // TrueReward looks the state up by its type, so it sees this step only because the
        // argument is the stored object itself. With a detached copy it would read the same stage
        // each time.
        AdvanceStage(*state, false, false);
    }
    *state = saved;
}

// The first call sets the flag even when the list is empty. It therefore has to come after
// VerifyPregameEventRewards has filled FailedEventRewards, or the one chance to show them is
// spent.
bool EventService::TryShowPregameEventRewards() {
    if (std::exchange(_rewardsChecked, true) || FailedEventRewards.empty())
        return false;
    _rewardController->ShowFailedRewards();
    return true;
}

// Deposits each reward in full before its stage is passed. The list must not be FailedEventRewards
// itself, because PassPaidStage erases entries from that vector while this loop is still running.
void EventService::CollectRewards(const std::vector<EventReward>& rewards) {
    for (const EventReward& reward : rewards) {
        const auto context = CurrencyOperationContext::EventReward(reward.EventType);
        // Amounts of zero or less are skipped here, so the calls below can name every currency
        // without testing each field first.
        const auto deposit = [&](CurrencyType type, int64_t count) {
            if (count > 0)
                _playerCurrencyService->TryDeposit(type, count, context);
        };
        if (reward.Chest)
            deposit(CurrencyOfChest(*reward.Chest), 1);
        deposit(CurrencyType::Coins, reward.Coins);
        deposit(CurrencyType::Energy, reward.Energy);
        deposit(CurrencyType::ShieldMinutes, reward.Shield);
        deposit(CurrencyType::VipExperience, reward.Experience);
        deposit(CurrencyType::TeamToken, reward.TeamToken);
        deposit(CurrencyType::Bucks, reward.Bucks);
        deposit(CurrencyType::SpinToken, reward.SpinToken);
        deposit(CurrencyType::Rolls, reward.Rolls);
        for (const PlayerCurrency& item : reward.MysteryBox)
            _playerCurrencyService->TryDeposit(item, context);
        _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, reward.Coins});
        CheckIfAddOnActiveNew(reward.EventType);
        // The reward window shows these, so they are paid: the toolboxes while the building event runs, and the
        // add-on rewards while the add-on does, and always in the build event's gift, whose boxes hold them.
        if (IsEventActive(TlEventType::Building))
            deposit(CurrencyType::ToolBoxRegular, reward.ToolboxRegular);
        if (reward.EventType == TlEventType::Build || CheckIfAddOnActive(reward.EventType)) {
            for (const PlayerCurrency& item : reward.AddOnRewards)
                _playerCurrencyService->TryDeposit(item, context);
        }
        for (const PlayerCurrency& item : reward.ExtraRewards) {
            _playerCurrencyService->TryDeposit(item, context);
            if (item.Type == CurrencyType::Coins)
                _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, item.Count});
        }
        PassPaidStage(reward);
    }
}

void EventService::PassPaidStage(const EventReward& reward) {
    // Every stage the reward pays leaves the pending list; the state passes a stage that it has not passed yet.
    const size_t erased = std::erase_if(FailedEventRewards, [&](const EventReward& entry) {
        return entry.EventType == reward.EventType && entry.Stage >= reward.Stage &&
               entry.Stage < reward.Stage + reward.StageCount;
    });
    // A reward that was not pending leaves the state alone. This keeps the summed travel rewards,
    // whose stages were already advanced when they were built, from moving the state again.
    if (erased == 0)
        return;
    // The state moves only if it still stands on the paid stage. Pending stages 3 and 4 paid in
    // order work out, since paying 3 brings the state to 4 before 4 is paid.
    if (const auto state = GetEventState(reward.EventType); state && state->Stage == reward.Stage)
        ProgressToNextStage(reward.EventType, false, false);
}

void EventService::TrySendEventClaim(const EventState& state) {
    const auto stats = _data->Get<GameStats>();
    // Claims are sent for festival events only, and only during the first 96 hours after the
    // player's first play time. Without the player's statistics that window cannot be worked out,
    // so nothing is sent.
    if (!stats || !IsFestivalEvent(state.Type) || ServerTime::Now() > stats->FirstPlayTime + TimeSpan::FromHours(96))
        return;
    const EventClaimData claim{.Type = static_cast<int>(state.Type), .Stage = 0, .ID = state.Identifier};
    // Neither waited for nor sent again.
    _server->Send(Api::FestivalFirstClaim, UploadObjectRequest(claim).OnRequestError(this, [] {}));
}

bool EventService::GetFestivalExtraRewards(TlEventType type, std::vector<PlayerCurrency>& rewards) {
    if (GetFestivalExtraRewardTimeLeft(type) <= TimeSpan())
        return false;
    // The add-on and both states are used without null checks because a positive time left already
    // proves them: GetFestivalExtraRewardTimeLeft returns zero unless both events are active and
    // the add-on exists.
    const auto* addOn = GetAdditionalDataTyped<FestivalExtraAddOnData>(TlEventType::FestivalExtra);
    const auto state = GetEventState(type);
    for (const auto& entry : addOn->EventExtras) {
        if (entry.Type != type)
            continue;
        for (const auto& tier : entry.TierData) {
            // Tier IDs count from one and stages from zero, so stage 0 takes the tier with ID 1.
            if (tier.ID == state->Stage + 1)
                rewards.insert(rewards.end(), tier.Rewards.begin(), tier.Rewards.end());
        }
    }
    return !rewards.empty();
}

// Appends one row for each item it can show. Chests and mystery boxes get no amount text, and
// types without a case, such as shield minutes, get no row.
void EventService::ConvertRewardsToViewDatas(const std::vector<PlayerCurrency>& rewards,
                                             std::vector<EventPanelCustomRewardViewData>& rows) {
    for (const PlayerCurrency& item : rewards) {
        switch (item.Type) {
        case CurrencyType::Coins:
            rows.push_back({.Type = item.Type, .Amount = CalculateReward(item.Count, true)});
            break;
        case CurrencyType::Energy:
        case CurrencyType::VipExperience:
        case CurrencyType::TeamToken:
        case CurrencyType::Bucks:
        case CurrencyType::SpinToken:
        case CurrencyType::Rolls:
            rows.push_back({.Type = item.Type, .Amount = CalculateReward(item.Count, false)});
            break;
        case CurrencyType::ChestBronze:
        case CurrencyType::ChestSilver:
        case CurrencyType::ChestGold:
        case CurrencyType::MysteryBox: rows.push_back({.Type = item.Type}); break;
        default: break;
        }
    }
}

// Lays out a fixed order of rows, whatever the order of the reward's source rows was. The offset
// is used once more than one reward is counted.
void EventService::SetEventProgressRewardView(ProgressBarViewData& view, const EventReward& reward) {
    std::vector<EventPanelCustomRewardViewData> rows;
    const auto add = [&](CurrencyType type, int64_t amount, bool simple) {
        if (amount > 0)
            rows.push_back({.Type = type, .Amount = CalculateReward(amount, simple)});
    };
    add(CurrencyType::Coins, reward.Coins, true);
    add(CurrencyType::Energy, reward.Energy, false);
    if (reward.Chest)
        rows.push_back({.Type = CurrencyOfChest(*reward.Chest)});
    add(CurrencyType::VipExperience, reward.Experience, false);
    add(CurrencyType::TeamToken, reward.TeamToken, false);
    add(CurrencyType::Bucks, reward.Bucks, false);
    add(CurrencyType::SpinToken, reward.SpinToken, false);
    add(CurrencyType::Rolls, reward.Rolls, false);
    if (!reward.MysteryBox.empty())
        rows.push_back({.Type = CurrencyType::MysteryBox});
    view.Rewards = std::move(rows);
    view.RewardCount = GetRewardCount(reward);
    view.ProgressView.UseOffset = view.RewardCount > 1;
}

void EventService::SetEventProgressRewardView(ProgressBarViewData& view, const std::vector<PlayerCurrency>& rewards) {
    std::vector<EventPanelCustomRewardViewData> rows;
    for (const PlayerCurrency& item : rewards) {
        // Toolboxes are left out before the rows are counted, so a list of coins and a toolbox
        // counts as one reward and the bar uses no offset.
        if (item.Type == CurrencyType::ToolBoxRegular)
            continue;
        // The text stays empty for chests, mystery boxes, shield minutes and hard currency, which
        // are shown without a number.
        std::string amount;
        if (item.Type == CurrencyType::Coins)
            amount = CalculateReward(item.Count, true);
        else if (!item.IsChest() && item.Type != CurrencyType::MysteryBox && item.Type != CurrencyType::ShieldMinutes &&
                 item.Type != CurrencyType::HardCurrency)
            amount = CalculateReward(item.Count, false);
        rows.push_back({.Type = item.Type, .Amount = std::move(amount)});
    }
    view.RewardCount = static_cast<int>(rows.size());
    view.ProgressView.UseOffset = view.RewardCount > 1;
    view.Rewards = std::move(rows);
}

// The events with their own activation.

std::shared_ptr<EventState> EventService::OwnActivation(TlEventType type, bool claimable) {
    // Activation for events that do not pass through IsEventActive. It returns the state only if
    // the event is still valid, the unlock spins are reached and, for a claimable event, the stage
    // is still 0. An expired state is removed on the way, so this is not a plain query.
    auto state = GetEventState(type);
    if (!state)
        return nullptr;
    if (!IsEventStillValid(*state)) {
        RemoveExpired(type);
        return nullptr;
    }
    const auto stats = _data->Get<GameStats>();
    if ((claimable && state->Stage != 0) || !stats || stats->TotalSpins < _eventConfigService->GetUnlockSpins(type))
        return nullptr;
    // The flag is stored in the state, so the signal goes out on the first successful check and
    // not on each one. StartOver clears it for a new occurrence.
    if (!std::exchange(state->SignalSent, true))
        _signal->Fire(EventChangedSignal{.EventOn = true, .Type = type});
    return state;
}

bool EventService::IsPiggyBankEventActive(std::shared_ptr<EventState>& state) {
    // The state is handed out before the check, so it can be set even when the result is false,
    // for example while the player still lacks spins. Callers have to go by the returned flag.
    state = GetEventState(TlEventType::PiggyBank);
    return OwnActivation(TlEventType::PiggyBank, false) != nullptr;
}

bool EventService::TryShowSpecialGiftEvent() {
    if (!OwnActivation(TlEventType::SpecialGift, true))
        return false;
    _orchestrator->Open(UiBlueprintType::SpecialGiftEvent);
    return true;
}

// Rebuilds the list from scratch, so the window and the claim arrive at it by the same path. It
// does not look at the stage, which is why the claim can still read the rewards after raising it.
bool EventService::GetSpecialGiftEventRewards(std::vector<PlayerCurrency>& rewards) const {
    rewards.clear();
    const auto* addOn = GetAdditionalDataTyped<SpecialGiftAddOnData>(TlEventType::SpecialGift);
    if (!GetEventState(TlEventType::SpecialGift) || !addOn)
        return false;
    for (const PlayerCurrency& item : addOn->Rewards)
        rewards.push_back(_currencyAdjustment->GetAdjustedCoefTypeCoins(item, CoinCoefType::Income, true, -1));
    return !rewards.empty();
}

void EventService::ClaimSpecialGiftEventRewards() {
    const auto state = GetEventState(TlEventType::SpecialGift);
    if (!state)
        return;
    // A stage other than 0 marks the gift as claimed, because OwnActivation then refuses it. It is
    // raised first, so the gift counts as claimed even if the list turns out empty.
    ++state->Stage;
    std::vector<PlayerCurrency> rewards;
    if (!GetSpecialGiftEventRewards(rewards))
        return;
    for (const PlayerCurrency& reward : rewards)
        _playerCurrencyService->TryDeposit(reward, CurrencyOperationContext::SpecialGiftEvent());
    _eventQueue->Enqueue("special-gift-event-claim",
                         EventQueueEvents::Text(EventQueueEvents::SpecialGiftEvent{state->Identifier, rewards}));
}

bool EventService::IsSpecialEnergyEventActive() {
    const auto state = OwnActivation(TlEventType::SpecialEnergy, true);
    if (!state)
        return false;
    // The target is drawn once and kept: SubData holds the spin total at that moment and Progress
    // the number of spins to go. The statistics need no null check, since OwnActivation returns a
    // state only when they exist.
    if (state->SubData == 0 || state->Progress == 0) {
        state->SubData = _data->Get<GameStats>()->TotalSpins;
        state->Progress = _random->Range(1, 7);
    }
    return true;
}

std::optional<int> EventService::GetSpecialEnergySpinIndex() {
    const auto state = GetEventState(TlEventType::SpecialEnergy);
    const auto stats = _data->Get<GameStats>();
    // The activity check has to run before the sum below, because it may fill in SubData and
    // Progress on this same state object.
    if (!state || !IsSpecialEnergyEventActive() || !stats)
        return std::nullopt;
    // Spins left until the target. A start at 200 with a draw of 4 gives 2 when the total is 202
    // and 0 at 204; after that the result turns negative.
    return state->SubData + state->Progress - stats->TotalSpins;
}

std::optional<int> EventService::GetSpecialEnergyAmount() const {
    const auto* addOn = GetAdditionalDataTyped<SpecialEnergyAddOnData>(TlEventType::SpecialEnergy);
    // An amount of zero is reported as no amount, so callers need only one test.
    if (!GetEventState(TlEventType::SpecialEnergy) || !addOn || addOn->Energy == 0)
        return std::nullopt;
    return addOn->Energy;
}

void EventService::ClaimSpecialEnergyReward() {
    const auto state = GetEventState(TlEventType::SpecialEnergy);
    if (!state)
        return;
    // Raising the stage closes the claim, because the event is active only at stage 0. This method
    // deposits nothing itself; it marks the claim and queues the telemetry event when an amount is
    // configured.
    ++state->Stage;
    if (const auto energy = GetSpecialEnergyAmount())
        _eventQueue->Enqueue("special-energy-event-claim",
                             EventQueueEvents::Text(EventQueueEvents::SpecialEnergyEvent{state->Identifier, *energy}));
}
