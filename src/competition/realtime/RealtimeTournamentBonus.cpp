// The bonus bar of the realtime tournaments: a second track of rewards, each paid once the bonus points reach it.

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentSignals.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <ranges>

class RealtimeTournamentController;

using BonusList = std::vector<ConfigWrapper::TournamentBonusData>;

namespace {

/// The position of the first entry beyond `points`, if any.
std::optional<size_t> FirstBeyond(const BonusList& list, int64_t points) {
    // Strictly greater, so an entry whose points are met exactly counts as reached: with entries
    // at 100 and 200, 100 points give position 1.
    const auto found = std::ranges::find_if(
        list, [&](const ConfigWrapper::TournamentBonusData& entry) { return entry.Points > points; });
    return found != list.end() ? std::optional(static_cast<size_t>(found - list.begin())) : std::nullopt;
}

// The position is signed so that an offset that leads below 0 can be tested before the cast to
// size_t.
std::optional<size_t> InRange(const BonusList& list, int64_t position) {
    return position >= 0 && position < static_cast<int64_t>(list.size()) ? std::optional(static_cast<size_t>(position))
                                                                         : std::nullopt;
}

/// The entry that stands for the bar's position: `offset` past the first beyond the points, or when all are
/// reached the next to collect.
std::optional<size_t> BonusPosition(const RealtimeTournamentData& tournament, const BonusList& list, int offset) {
    if (list.empty())
        return std::nullopt;
    // With entries at 100, 200 and 300 and 150 points, the first beyond is position 1; offset -1
    // gives 0, and offset 2 gives 3, which is out of range and yields nothing.
    if (const std::optional<size_t> beyond = FirstBeyond(list, tournament.BonusPoints))
        return InRange(list, offset + static_cast<int64_t>(*beyond));
    // With all entries reached the offset plays no part. Once everything is collected too, the
    // count equals the list's size and there is no position.
    return InRange(list, tournament.BonusRewardCollected);
}

/// The positions of the entries of the bar tier that `offset` names, in stored order.
std::vector<size_t> TierPositions(const RealtimeTournamentData& tournament, const BonusList& list, int offset) {
    std::vector<size_t> positions;
    const std::optional<size_t> at = BonusPosition(tournament, list, offset);
    if (!at)
        return positions;
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index].Tier == list[*at].Tier)
            positions.push_back(index);
    return positions;
}

/// The current target: the first entry of the current bar tier beyond the bonus points, else its last.
std::optional<size_t> CurrentTarget(const RealtimeTournamentData& tournament, const BonusList& list) {
    const std::vector<size_t> tier = TierPositions(tournament, list, 0);
    if (tier.empty())
        return std::nullopt;
    const auto beyond =
        std::ranges::find_if(tier, [&](size_t index) { return list[index].Points > tournament.BonusPoints; });
    // The last of the tier is taken when all entries of the list are reached; until then the
    // target is the first entry beyond the points.
    return beyond != tier.end() ? *beyond : tier.back();
}

// Empty is kept apart from No so that a loop can step over a reached entry without rewards, where
// No would end it.
enum class BonusDue { No, Rewards, Empty };

/// Whether the entry at the tournament's `BonusRewardCollected` is reached, and whether it pays anything.
BonusDue DueAt(const RealtimeTournamentData& tournament, const BonusList& list, size_t& position) {
    const std::optional<size_t> target = CurrentTarget(tournament, list);
    if (!target)
        return BonusDue::No;
    const int collected = tournament.BonusRewardCollected;
    // While an entry lies beyond the points, the target is that entry, so this offset leads back
    // to `collected`. Take points 100, 200, 300, 400 in tiers 1, 1, 2, 2, with 250 points and
    // nothing collected: the target is 2, the offset -2, and the tier found is that of position 0.
    const std::vector<size_t> tier = TierPositions(tournament, list, collected - static_cast<int>(*target));
    const auto found = std::ranges::find(tier, static_cast<size_t>(collected));
    if (found == tier.end())
        return BonusDue::No;
    // Written before the entry is known to be reached, so callers may use the position only when
    // the answer is not No.
    position = *found;
    // Entries before the target are reached by definition. The target itself counts only when its
    // points are met, which happens once the whole list is reached and the target is the last of
    // its tier.
    const bool reached = static_cast<size_t>(collected) < *target ||
                         (position == *target && tournament.BonusPoints >= list[position].Points);
    if (!reached)
        return BonusDue::No;
    return list[position].Rewards.empty() ? BonusDue::Empty : BonusDue::Rewards;
}

} // namespace

// Fills `list` with a copy whose coin amounts go through ReduceCoinAmount; other rewards keep
// their amounts. False leaves the list empty, and true means it has at least one entry, which
// GetBestBonusBarRewards relies on.
bool RealtimeTournamentService::GetBonusRewardConfig(int64_t identifier, BonusList& list) const {
    list.clear();
    const RealtimeRewardConfig* config = GetTournamentConfig(identifier);
    if (!config || config->BonusRewards.empty())
        return false;
    for (const ConfigWrapper::TournamentBonusData& entry : config->BonusRewards) {
        ConfigWrapper::TournamentBonusData copy{.Tier = entry.Tier, .Points = entry.Points, .PrizeId = entry.PrizeId};
        for (const ConfigWrapper::SimpleReward& reward : entry.Rewards)
            copy.Rewards.push_back({reward.Type, reward.Type == CurrencyType::Coins
                                                     ? _currencyAdjustment->ReduceCoinAmount(reward.Amount)
                                                     : reward.Amount});
        list.push_back(std::move(copy));
    }
    return true;
}

bool RealtimeTournamentService::CheckIfAddOnActiveNew(const RealtimeTournamentData* tournament) const {
    BonusList list;
    // The count of collected entries is also the position of the next one, so with 3 entries a
    // count of 3 means that the bar is finished.
    return tournament && GetBonusRewardConfig(tournament->Identifier, list) &&
           tournament->BonusRewardCollected < static_cast<int>(list.size());
}

bool RealtimeTournamentService::DueBonusEntry(const RealtimeTournamentData& tournament, const BonusList& list,
                                              int collected, TournamentBonusBarData& bar) const {
    // The question is put to a copy, so a caller can ask about any count without touching the
    // stored one. `bar` is written only when the entry is reached and has rewards.
    RealtimeTournamentData at = tournament;
    at.BonusRewardCollected = collected;
    size_t position = 0;
    if (DueAt(at, list, position) != BonusDue::Rewards)
        return false;
    bar = {.Type = tournament.Theme,
           .Rewards = SimpleRewardToPlayerCurrency(list[position].Rewards),
           .TierId = list[position].Tier};
    return true;
}

// Only looks: the collected count stays as it is, and claiming is left to
// GetAndClaimTournamentBonusRewards.
bool RealtimeTournamentService::CheckTournamentBonusRewards(TournamentBonusBarData& bar) const {
    bar = {};
    const RealtimeTournamentData* active = GetActiveTournament();
    if (!active)
        return false;
    // The start-up popup holds the entries reached while the game was away until it pays them. When another popup
    // took its turn, they are due here instead.
    if (StartUpRewardPending(*active)) {
        if (_rewardsChecked || _failedTournamentBonusRewards.empty())
            return false;
        bar = {.Type = active->Theme, .Rewards = _failedTournamentBonusRewards};
        return true;
    }
    BonusList list;
    if (!GetBonusRewardConfig(active->Identifier, list))
        return false;
    return DueBonusEntry(*active, list, active->BonusRewardCollected, bar);
}

bool RealtimeTournamentService::GetAndClaimTournamentBonusRewards(BonusRewardData& data) {
    data = {.Realtime = true};
    RealtimeTournamentData* active = GetActiveTournament();
    if (!active)
        return false;
    // The flag is shared with TryShowPregameTournamentBonusRewards: whichever comes first takes
    // the held rewards, and the other then returns false. TierIds stays empty here, which tells
    // PayTournamentBonusRewards to add the held entries to the count.
    if (StartUpRewardPending(*active)) {
        // The bar's own popup shows them instead of the start-up popup, and they count as collected once it pays.
        if (std::exchange(_rewardsChecked, true) || _failedTournamentBonusRewards.empty())
            return false;
        data = {.Type = active->Theme, .BonusRewards = _failedTournamentBonusRewards, .Realtime = true};
        return true;
    }
    BonusList list;
    if (!GetBonusRewardConfig(active->Identifier, list))
        return false;
    // Each pass moves the count on by one, so the loop ends at the first entry not reached or at
    // the end of the list. With entries at 100, 200 and 300, 250 points and a count of 0, it
    // claims two and stops at a count of 2.
    for (;;) {
        size_t position = 0;
        const BonusDue due = DueAt(*active, list, position);
        if (due == BonusDue::No)
            break;
        // A reached entry that pays nothing is passed over, so that it does not hold up the ones after it.
        ++active->BonusRewardCollected;
        if (due == BonusDue::Empty)
            continue;
        // A filled TierIds marks rewards whose entries are already counted, so paying them does
        // not count them again.
        data.TierIds.push_back(list[position].Tier);
        for (PlayerCurrency& reward : SimpleRewardToPlayerCurrency(list[position].Rewards))
            data.BonusRewards.push_back(std::move(reward));
        data.Type = active->Theme;
    }
    // False when only entries without rewards were passed over, although the count has moved past
    // them.
    return !data.BonusRewards.empty();
}

std::vector<PlayerCurrency>
RealtimeTournamentService::SimpleRewardToPlayerCurrency(const std::vector<ConfigWrapper::SimpleReward>& rewards) {
    std::vector<PlayerCurrency> currencies;
    for (const ConfigWrapper::SimpleReward& reward : rewards)
        currencies.emplace_back(reward.Type, reward.Amount);
    return currencies;
}

// Sorts positions, not entries, so `allGifts` keeps its order while its PrizeIds are rewritten by
// rank: points 300, 100, 200 get 3, 1, 2. `gifts` receives the matching tier in order of points.
int RealtimeTournamentService::GetCurrentTierGifts(int rewardClaimed, BonusList& allGifts, BonusList& gifts) {
    std::vector<size_t> order(allGifts.size());
    for (size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::ranges::stable_sort(order, {}, [&](size_t index) { return allGifts[index].Points; });
    // From the tenth place on, the entries share PrizeId 10.
    for (size_t place = 0; place < order.size(); ++place)
        allGifts[order[place]].PrizeId = std::min(static_cast<int>(place) + 1, 10);
    // `rewardClaimed` counts along the sorted order, not the stored one. Outside the list the tier
    // falls back to 0, and `gifts` then holds just the entries of tier 0, if there are some.
    const int tier = rewardClaimed >= 0 && rewardClaimed < static_cast<int>(order.size())
                         ? allGifts[order[static_cast<size_t>(rewardClaimed)]].Tier
                         : 0;
    gifts.clear();
    for (const size_t index : order)
        if (allGifts[index].Tier == tier)
            gifts.push_back(allGifts[index]);
    return tier;
}

int64_t RealtimeTournamentService::GetTierMaxPoints(int tier, const BonusList& allGifts) {
    BonusList sorted = allGifts;
    std::ranges::stable_sort(sorted, {}, &ConfigWrapper::TournamentBonusData::Points);
    // Searching the sorted copy from its end finds the tier's highest points first. A tier without
    // entries gives 0.
    const auto last = std::ranges::find(sorted | std::views::reverse, tier, &ConfigWrapper::TournamentBonusData::Tier);
    return last == (sorted | std::views::reverse).end() ? 0 : last->Points;
}

void RealtimeTournamentService::GetBestBonusBarRewards(std::vector<PlayerCurrency>& rewards) const {
    const RealtimeTournamentData* active = GetActiveTournament();
    BonusList list;
    if (!active || !GetBonusRewardConfig(active->Identifier, list))
        return;
    // Takes the last entry in stored order and appends to `rewards`, keeping what the caller
    // already has there.
    for (PlayerCurrency& reward : SimpleRewardToPlayerCurrency(list.back().Rewards))
        rewards.push_back(std::move(reward));
}

// The identifier is compared so that entries held for one tournament do not block the bar of
// another that has become active since.
bool RealtimeTournamentService::StartUpRewardPending(const RealtimeTournamentData& tournament) const {
    return _pregameEntries > 0 && _pregameIdentifier == tournament.Identifier;
}

void RealtimeTournamentService::UpdateBonusRewardCollected(int amount) {
    if (RealtimeTournamentData* active = GetActiveTournament())
        active->BonusRewardCollected += amount;
}

void RealtimeTournamentService::VerifyPregameTournamentBonusRewards() {
    // Only the first call gets past this line, so the held rewards cannot be added up twice.
    if (std::exchange(_validateRewards, true))
        return;
    const RealtimeTournamentData* active = GetActiveTournament();
    BonusList list;
    if (!active || !GetBonusRewardConfig(active->Identifier, list))
        return;
    // The loop counts on a copy; the stored count stays behind until PayTournamentBonusRewards
    // adds the difference.
    RealtimeTournamentData at = *active;
    for (;;) {
        size_t position = 0;
        const BonusDue due = DueAt(at, list, position);
        if (due == BonusDue::No)
            break;
        ++at.BonusRewardCollected;
        for (const PlayerCurrency& reward : SimpleRewardToPlayerCurrency(list[position].Rewards)) {
            // Rewards of one type are merged: 100 and then 50 coins become a single entry of 150.
            const auto same = std::ranges::find(_failedTournamentBonusRewards, reward.Type, &PlayerCurrency::Type);
            if (same != _failedTournamentBonusRewards.end())
                same->Count += reward.Count;
            else
                _failedTournamentBonusRewards.push_back(reward);
        }
    }
    // They count as collected once they are paid, so that a run that ends before offers them again. Entries that pay
    // nothing open no popup, so they must not hold the bar for one: the bar passes over them itself.
    if (_failedTournamentBonusRewards.empty())
        return;
    _pregameIdentifier = active->Identifier;
    // Counts the entries without rewards as well: from 2 to 5 gives 3, even if one of them paid
    // nothing. The payment thus moves the count past all of them.
    _pregameEntries = at.BonusRewardCollected - active->BonusRewardCollected;
}

bool RealtimeTournamentService::TryShowPregameTournamentBonusRewards() {
    // The order matters. Without the window the flag stays unset and a later call can still show
    // the rewards; with it, the flag is set even when there is nothing to show.
    if (!BonusWindowExists() || std::exchange(_rewardsChecked, true) || _failedTournamentBonusRewards.empty())
        return false;
    const RealtimeTournamentData* active = GetActiveTournament();
    _orchestrator->Open(UiBlueprintType::BonusBarReward,
                        BonusRewardData{.Type = active ? active->Theme : TournamentThemeType::Regular,
                                        .BonusRewards = _failedTournamentBonusRewards,
                                        .Realtime = true});
    return true;
}

// Deposits the rewards and, for those held since start-up, settles the count. These are recognised
// by an empty TierIds while entries are still pending.
void RealtimeTournamentService::PayTournamentBonusRewards(const BonusRewardData& rewards) {
    const auto context = CurrencyOperationContext::BonusEventReward(rewards.Type);
    for (const PlayerCurrency& reward : rewards.BonusRewards)
        _playerCurrencyService->TryDeposit(reward, context);
    if (rewards.TierIds.empty() && _pregameEntries > 0) {
        // Looked up by identifier because another tournament may be active by now. If it is not
        // found there is no count to raise, but the held rewards are still cleared.
        if (RealtimeTournamentData* state = GetTournamentById(_pregameIdentifier))
            state->BonusRewardCollected += _pregameEntries;
        _pregameEntries = 0;
        _failedTournamentBonusRewards.clear();
    }
    // Saving comes last so that the deposits and the raised count go into the same save.
    _dataLoader->SaveAndSyncGame();
}

bool RealtimeTournamentService::CheckForTournamentBonusBarAnimation(AutospinCondition& condition) {
    condition = AutospinCondition::NormalState;
    RealtimeTournamentData* active = GetActiveTournament();
    // Nothing to animate unless the points differ from those on display and the bar still has an
    // entry to collect.
    if (!active || !active->Unlocked || !CheckIfAddOnActiveNew(active) ||
        active->BonusPoints == active->BonusPointsDisplay)
        return false;
    if (active->BonusBarSeen) {
        // The lock is taken before the signal, so it is already held when the listeners start the
        // animation.
        _mutex->Acquire("Rtt-Bar-Animation", 30);
        _signals->Fire(AnimateTournamentBonusBarSignal{true});
        condition = AutospinCondition::MutexLocked;
        return true;
    }
    const RealtimeTournamentTiers tier = GetMyTier(active);
    // A smaller tier value is the better one. LastKnownTier moves only on a rise, so the same rise
    // is not announced again on the next call.
    const bool better = tier < active->LastKnownTier;
    _orchestrator->Open<RealtimeTournamentController>(better);
    if (better) {
        active->LastKnownTier = tier;
        _needToShowTierInfoNotification = false;
    }
    return true;
}

bool RealtimeTournamentService::BonusWindowExists() const {
    return _orchestrator->FindController(UiBlueprintType::BonusBarReward) != nullptr;
}
