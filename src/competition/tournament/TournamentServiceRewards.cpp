// The bonus bar, the finish, the claim and the rewards of the classic tournaments.

#include "competition/tournament/TournamentConfigService.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentBonusRewardController.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

int64_t RewardsNow() {
    return ServerTime::Now().ToUnixTimestamp();
}

// Copies one bar entry's rewards into PlayerCurrency values in their listed order. The amounts
// pass through unchanged, so any coin adjustment has to be done before the entry gets here.
std::vector<PlayerCurrency> RewardsOf(const ConfigWrapper::TournamentBonusData& entry) {
    std::vector<PlayerCurrency> rewards;
    for (const ConfigWrapper::SimpleReward& item : entry.Rewards)
        rewards.emplace_back(item.Type, item.Amount);
    return rewards;
}

} // namespace

// The bonus bar.

bool TournamentService::CheckIfAddOnActiveNew(const TournamentProgress* tournament) const {
    // A module id of -1 stands for a tournament without a bonus bar. Otherwise the bar stays
    // active while at least one entry is uncollected: with 5 entries, a BonusRewardCollected of 4
    // is active and 5 is not.
    if (!tournament || tournament->BonusRewardModuleId == -1)
        return false;
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!_config->GetBonusRewardOrDefault(tournament->BonusRewardModuleId, tournament->Identifier, bar))
        return false;
    return !bar.empty() && tournament->BonusRewardCollected < std::ssize(bar);
}

// Reads the configured bar and adds it to the list with the coin amounts adjusted; other
// currencies keep their configured amount. The list is appended to, not cleared, and the result
// tells whether it holds anything afterwards, so callers hand in an empty one.
bool TournamentService::TryGetTournamentBonusRewards(int listId, int identifier,
                                                     std::vector<ConfigWrapper::TournamentBonusData>& list) const {
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!_config->GetBonusRewardOrDefault(listId, identifier, bar))
        return false;
    for (const ConfigWrapper::TournamentBonusData& entry : bar) {
        ConfigWrapper::TournamentBonusData copy{.Tier = entry.Tier, .Points = entry.Points, .PrizeId = entry.PrizeId};
        for (const ConfigWrapper::SimpleReward& item : entry.Rewards) {
            const PlayerCurrency adjusted = item.Type == CurrencyType::Coins
                                                ? _adjustment->AdjustCoinAmountWithCoef({item.Type, item.Amount})
                                                : PlayerCurrency{item.Type, item.Amount};
            copy.Rewards.push_back({adjusted.Type, adjusted.Count});
        }
        list.push_back(std::move(copy));
    }
    return !list.empty();
}

// Looks at a single entry, the one whose index equals the number already collected, and returns
// that index when its points are reached. With entries at 50, 100 and 200 and 120 bonus points,
// collected 0 and 1 are due, while 2 and 3 give nothing. Whether the entry has rewards is left to
// the callers, who skip the empty ones.
std::optional<size_t> TournamentService::DueBonusEntry(const TournamentProgress& tournament,
                                                       const std::vector<ConfigWrapper::TournamentBonusData>& bar,
                                                       int collected) const {
    if (collected < 0 || collected >= std::ssize(bar))
        return std::nullopt;
    const ConfigWrapper::TournamentBonusData& candidate = bar[collected];
    // An entry without rewards is passed over, so that it cannot hold back the rest of the bar.
    if (candidate.Points > tournament.BonusPoints)
        return std::nullopt;
    return static_cast<size_t>(collected);
}

// The identifier is compared as well, so rewards held over from one tournament do not block the
// bar of another that has since become active.
bool TournamentService::StartUpRewardPending(const TournamentProgress& tournament) const {
    return _pregameReward && _pregameReward->Identifier == tournament.Identifier;
}

// Peeks at the next reward without claiming it: nothing in the service or the record changes, so
// repeated calls give the same answer until the state moves on. GetAndClaimTournamentBonusRewards
// is the counterpart that advances the count. When the result is false, rewardData is left as the
// caller passed it.
bool TournamentService::CheckTournamentBonusRewards(TournamentBonusBarData& rewardData) const {
    const TournamentProgress* active = GetActiveTournament();
    if (!active)
        return false;
    // The start-up popup holds the entries reached while the game was away until it pays them. When another popup
    // took its turn, they are due here instead.
    if (StartUpRewardPending(*active)) {
        // Once _rewardsChecked is set, a popup has already taken these rewards, and they are not
        // announced again while their payment is outstanding.
        if (_rewardsChecked || _failedTournamentBonusRewards.empty())
            return false;
        rewardData = {.Type = active->Theme, .Rewards = _failedTournamentBonusRewards};
        return true;
    }
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!TryGetTournamentBonusRewards(active->BonusRewardModuleId, active->Identifier, bar))
        return false;
    // The index is local, so passing over entries without rewards leaves BonusRewardCollected
    // alone. The first entry whose points are not reached ends the search, because later entries
    // are reachable only through it.
    for (int index = active->BonusRewardCollected; index < std::ssize(bar); ++index) {
        const std::optional<size_t> due = DueBonusEntry(*active, bar, index);
        if (!due)
            return false;
        if (bar[*due].Rewards.empty())
            continue;
        rewardData = {active->Theme, RewardsOf(bar[*due]), bar[*due].Tier};
        return true;
    }
    return false;
}

// Gathers every due entry into one popup's data. On the ordinary path the entries count as
// collected right here, while the currency is deposited later by PayTournamentBonusRewards, which
// also saves. The pending start-up rewards go the other way round and are counted only when paid.
bool TournamentService::GetAndClaimTournamentBonusRewards(BonusRewardData& bonusData) {
    bonusData = {};
    TournamentProgress* active = GetActiveTournament();
    if (!active)
        return false;
    if (StartUpRewardPending(*active)) {
        // The bar's own popup shows them instead of the start-up popup, and they count as collected once it pays.
        if (std::exchange(_rewardsChecked, true) || _failedTournamentBonusRewards.empty())
            return false;
        // TierIds stays empty on purpose: PayTournamentBonusRewards recognises the start-up
        // rewards by that.
        bonusData = {.Type = active->Theme, .BonusRewards = _failedTournamentBonusRewards};
        return true;
    }
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!TryGetTournamentBonusRewards(active->BonusRewardModuleId, active->Identifier, bar))
        return false;
    bonusData.Type = active->Theme;
    // The condition reads BonusRewardCollected afresh on each pass, so the increment moves the
    // loop to the next entry. With entries at 50, 100, 110 and 200, one collected and 120 points,
    // it takes the second and third and stops with a count of 3. Entries without rewards are
    // counted too, but add neither a tier nor a reward.
    while (const std::optional<size_t> due = DueBonusEntry(*active, bar, active->BonusRewardCollected)) {
        ++active->BonusRewardCollected;
        if (bar[*due].Rewards.empty())
            continue;
        bonusData.TierIds.push_back(bar[*due].Tier);
        for (PlayerCurrency& reward : RewardsOf(bar[*due]))
            bonusData.BonusRewards.push_back(std::move(reward));
    }
    return !bonusData.BonusRewards.empty();
}

// Collects what was reached but not collected before the game started, and prepares it for one
// popup. It works once per service: the flag is set before anything is looked up, so a call that
// finds no active tournament also uses up the turn.
void TournamentService::VerifyPregameTournamentBonusRewards() {
    if (std::exchange(_validateRewards, true))
        return;
    const TournamentProgress* active = GetActiveTournament();
    if (!active)
        return;
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!TryGetTournamentBonusRewards(active->BonusRewardModuleId, active->Identifier, bar))
        return;
    // The entries are counted on a local copy. The record keeps its old number until
    // PayTournamentBonusRewards adds the difference.
    int collected = active->BonusRewardCollected;
    while (const std::optional<size_t> due = DueBonusEntry(*active, bar, collected)) {
        ++collected;
        for (const PlayerCurrency& reward : RewardsOf(bar[*due])) {
            // Amounts of the same currency are merged, so the popup shows one item for each type.
            // Two entries paying 100 coins with 5 rolls, and 200 coins, end up as 300 coins and 5
            // rolls.
            const auto same = std::ranges::find(_failedTournamentBonusRewards, reward.Type, &PlayerCurrency::Type);
            if (same != _failedTournamentBonusRewards.end())
                same->Count += reward.Count;
            else
                _failedTournamentBonusRewards.push_back(reward);
        }
    }
    // They count as collected once they are paid, so that a run that ends first offers them again. Entries that pay
    // nothing open no popup, so they must not hold the bar for one: the bar passes over them itself.
    if (collected > active->BonusRewardCollected && !_failedTournamentBonusRewards.empty())
        _pregameReward = PregameReward{active->Identifier, collected - active->BonusRewardCollected};
}

// Opens the start-up popup at most once. VerifyPregameTournamentBonusRewards has to run first,
// since a call that finds the list empty still sets _rewardsChecked, and later calls then show
// nothing. GetAndClaimTournamentBonusRewards shares the flag, so whichever comes first shows the
// rewards and the other stands back.
bool TournamentService::TryShowPregameTournamentBonusRewards() {
    if (std::exchange(_rewardsChecked, true) || _failedTournamentBonusRewards.empty())
        return false;
    const TournamentProgress* active = GetActiveTournament();
    // The tournament may be gone by now, so the theme falls back to Regular. TierIds is not
    // filled, which marks these as the start-up rewards when they are paid.
    _orchestrator->Open<TournamentBonusRewardController>(BonusRewardData{
        .Type = active ? active->Theme : TournamentThemeType::Regular, .BonusRewards = _failedTournamentBonusRewards});
    return true;
}

// Deposits what a bonus popup showed and saves once at the end, so the currency and the collected
// count go into the same save.
void TournamentService::PayTournamentBonusRewards(const BonusRewardData& rewards) {
    const auto context = CurrencyOperationContext::BonusEventReward(rewards.Type);
    for (const PlayerCurrency& reward : rewards.BonusRewards)
        _currency->TryDeposit(reward, context);
    // Rewards claimed from the bar in the ordinary way carry at least one tier id, so an empty
    // TierIds together with a pending record means the start-up set. Without this test, paying an
    // ordinary claim could also settle the pending entries.
    if (_pregameReward && rewards.TierIds.empty()) {
        // The record is looked up by the remembered identifier and not taken from the active
        // tournament, which may have changed while the popup was open. With 2 entries collected
        // and 3 pending, the count becomes 5. The pending state is cleared even when no record is
        // found, which returns the bar to its ordinary path.
        TournamentProgress* record = nullptr;
        if (GetUnclaimedtournament(_pregameReward->Identifier, record))
            record->BonusRewardCollected += _pregameReward->Entries;
        _pregameReward.reset();
        _failedTournamentBonusRewards.clear();
    }
    _dataLoader->SaveAndSyncGame();
}

// Acts when the bonus points differ from the points last displayed and the bar still has something
// to collect. A bar the player has already seen is animated by signal; otherwise the tournament
// window is opened. A true result means one of the two was started.
bool TournamentService::CheckForTournamentBonusBarAnimation(AutospinCondition& condition, bool lockMutex) {
    condition = AutospinCondition::NormalState;
    TournamentProgress* active = GetActiveTournament();
    if (!active || !active->Unlocked || !CheckIfAddOnActiveNew(active) ||
        active->BonusPoints == active->BonusPointsDisplay)
        return false;
    // The condition becomes MutexLocked whether or not this call took the lock itself, so a caller
    // passing false for lockMutex still sees the animation as blocking. On the window path below,
    // the condition stays NormalState although the result is true.
    if (active->BonusBarSeen) {
        if (lockMutex)
            _mutex->Acquire("Tournament-Bar-Animation", 30);
        _signal->Fire(AnimateTournamentBonusBarSignal{false});
        condition = AutospinCondition::MutexLocked;
        return true;
    }
    CheckTournamentTopRank(*active);
    _orchestrator->Open<TournamentController>();
    return true;
}

// Takes the last configured entry as the best one, so it relies on the configured order. The
// rewards are appended to the caller's list, which is left untouched when there is no bar. Coins
// go through ReduceCoinAmount; other currencies are copied as they are.
void TournamentService::GetBestBonusBarRewards(int listId, int identifier, std::vector<PlayerCurrency>& rewards) const {
    std::vector<ConfigWrapper::TournamentBonusData> bar;
    if (!_config->GetBonusRewardOrDefault(listId, identifier, bar) || bar.empty())
        return;
    for (const ConfigWrapper::SimpleReward& item : bar.back().Rewards)
        rewards.emplace_back(item.Type, item.Type == CurrencyType::Coins ? _adjustment->ReduceCoinAmount(item.Amount)
                                                                         : item.Amount);
}

// Finds the tier the player is working on and the gifts that belong to it. The caller's allGifts
// is changed too: it ends up sorted by points and with new prize ids. Since rewardClaimed is a
// count, it is also the index of the next gift. For tiers 1, 1, 2, 2 and two claimed, the tier is
// 2 and the last two gifts are returned.
int TournamentService::GetCurrentTierGifts(int rewardClaimed, std::vector<ConfigWrapper::TournamentBonusData>& allGifts,
                                           std::vector<ConfigWrapper::TournamentBonusData>& gifts) {
    std::ranges::stable_sort(allGifts, {}, &ConfigWrapper::TournamentBonusData::Points);
    // Prize ids follow the sorted position and stop at 10, so a bar of 12 gifts gets 1 to 10 and
    // then 10 twice more.
    for (size_t index = 0; index < allGifts.size(); ++index)
        allGifts[index].PrizeId = std::min(static_cast<int>(index) + 1, 10);
    // A count that is negative, or that has reached the end of the bar, gives tier 0.
    const int tier = rewardClaimed >= 0 && rewardClaimed < std::ssize(allGifts) ? allGifts[rewardClaimed].Tier : 0;
    gifts.clear();
    for (const ConfigWrapper::TournamentBonusData& gift : allGifts)
        if (gift.Tier == tier)
            gifts.push_back(gift);
    return tier;
}

// The list is taken by value, so sorting it leaves the caller's order alone. After the sort the
// last gift of the tier has the most points: a tier with gifts at 100 and 250 gives 250. A tier
// without gifts gives 0.
int64_t TournamentService::GetTierMaxPoints(int tier, std::vector<ConfigWrapper::TournamentBonusData> allGifts) {
    std::ranges::stable_sort(allGifts, {}, &ConfigWrapper::TournamentBonusData::Points);
    int64_t points = 0;
    for (const ConfigWrapper::TournamentBonusData& gift : allGifts)
        if (gift.Tier == tier)
            points = gift.Points;
    return points;
}

// Adds without a range check and without saving. DueBonusEntry treats a count outside the bar as
// nothing due.
void TournamentService::UpdateBonusRewardCollected(int amount) {
    if (TournamentProgress* active = GetActiveTournament())
        active->BonusRewardCollected += amount;
}

// Finishing.

bool TournamentService::TrySetTournamentJustFinished() {
    // Sets JustFinished on an unlocked tournament that is no longer in progress, and returns true
    // only for the call that sets it. Later calls see the flag and return false, so the finish is
    // handled once.
    const auto cache = Cache();
    if (!cache)
        return false;
    TournamentProgress& active = cache->ActiveTournament;
    if (!active.IsValid() || !active.Unlocked || TournamentProgressExtensions::IsInProgress(&active) ||
        active.JustFinished)
        return false;
    active.JustFinished = true;
    return true;
}

// Tells whether popups may be started now: no window or animation is in the way, the section index
// is 1 or 2, and no active event has AnimateFull set. The main mechanic must also be idle, except
// in the board_game group, where its state is not asked for.
bool TournamentService::IsScreenEmpty() const {
    if (!_orchestrator->IsScreenClear() || (_sections->PositionIndex != 1 && _sections->PositionIndex != 2) ||
        _animations->IsAnimationInProgress())
        return false;
    if (!_manifest->InGroup("board_game") && !_mainMechanic->IsIdleState())
        return false;
    std::vector<std::shared_ptr<EventState>> states;
    _events->GetActiveEvents(states);
    return std::ranges::none_of(states, [](const auto& state) { return state && state->AnimateFull; });
}

void TournamentService::CheckActiveTournamentFinishing() {
    // The order matters: the finish is recorded even when the screen is busy, and only the popup
    // check depends on the screen. With the operands swapped, a busy screen would leave
    // JustFinished unset.
    if (TrySetTournamentJustFinished() && IsScreenEmpty())
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void TournamentService::PreselectTournamentId(int tournamentId) {
    if (const auto cache = Cache())
        cache->PreSelectedTournamentId = tournamentId;
}

// Starts the tournament chosen earlier through PreselectTournamentId. The after-claim badges of
// all records are cleared only when the chosen id still has a row, but the choice is reset to -1
// either way, so a later purchase cannot reuse it.
void TournamentService::TournamentEntryBought() {
    const auto cache = Cache();
    if (!cache)
        return;
    if (const std::optional<TournamentInfo> row = GetTournamentInfoById(cache->PreSelectedTournamentId)) {
        ActivateTournament(*row, true);
        for (TournamentProgress* record : GetAllTournaments())
            record->AfterClaimBadgeTime = 0;
    }
    cache->PreSelectedTournamentId = -1;
}

// The claim.

std::optional<TournamentReward> TournamentService::GetTournamentReward(int listId, int identifier, int rank) const {
    // A rank below 1 has no row: a player without standings and without a saved rank wins nothing.
    if (rank < 1)
        return std::nullopt;
    // Ranks count from 1 and rows from 0, so rank 10 reads rows[9]. A rank past the table returns
    // a default reward and not nullopt, and GiveReward takes the two differently: it accepts the
    // first and refuses the second. An empty table therefore treats every place as one past its
    // end.
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    _config->GetRewardOrDefault(listId, identifier, rows);
    TournamentReward reward;
    if (rank > std::ssize(rows))
        return reward;
    const bool buildingEvent = _events->IsEventActive(TlEventType::Building);
    for (const ConfigWrapper::SimpleReward& item : rows[rank - 1].Items) {
        // The lists count coins at the server's scale, as the bonus bar's and the other tournaments' do.
        const PlayerCurrency adjusted =
            _adjustment->GetAdjustedCoefTypeCoins({item.Type, item.Amount}, CoinCoefType::Tournament, true, -1);
        // Coins and rolls are assigned, not added up, so if a row lists either of them twice, the
        // later item is the one that counts.
        switch (adjusted.Type) {
        case CurrencyType::Coins:
            // Amounts above 5000 become a whole multiple of 5000: 12,600 is 2.52 steps and is
            // rounded to a whole number of them. The cast to double keeps that fraction, which
            // integer division would drop before the rounding. Smaller amounts stay exact, as
            // 1,200 is just 0.24 of a step and could round away to nothing.
            reward.Coins =
                adjusted.Count > 5000 ? RoundToLong(static_cast<double>(adjusted.Count) / 5000) * 5000 : adjusted.Count;
            break;
        case CurrencyType::Rolls: reward.Rolls = adjusted.Count; break;
        default: reward.SetPrize(adjusted.Type, adjusted.Count, buildingEvent); break;
        }
    }
    return reward;
}

std::optional<TournamentReward> TournamentService::CurrentReward(const TournamentProgress& tournament, int rank) const {
    return GetTournamentReward(tournament.RewardModuleId, tournament.Identifier, rank);
}

std::optional<TournamentReward> TournamentService::CurrentReward(int listId, int identifier,
                                                                 const TournamentUserData& entry) const {
    return GetTournamentReward(listId, identifier, entry.Rank);
}

// The chest is taken out of the result, so this describes the first place without it and must not
// be used for paying. Rank 1 passes the lower bound in GetTournamentReward, so even an empty table
// gives a reward here.
TournamentReward TournamentService::GetTournamentFirstPlaceReward(int listId, int identifier) const {
    TournamentReward reward = GetTournamentReward(listId, identifier, 1).value_or(TournamentReward::Empty());
    reward.Chest = ChestType::NONE;
    return reward;
}

// Returns false only when there is no reward at all; a reward with nothing in it counts as given.
// noChest is meaningful only after a true result, since it is false on refusal as well.
bool TournamentService::GiveReward(const std::optional<TournamentReward>& reward, int tournamentRank, bool& noChest) {
    noChest = false;
    if (!reward)
        return false;
    const auto context = CurrencyOperationContext::TournamentReward(tournamentRank);
    using enum CurrencyType;
    // Energy is widened to int64_t because the pairs in the braced list must all have the same
    // type. Amounts of zero are skipped, so they cause no deposit.
    for (const auto& [type, amount] :
         {std::pair{Coins, reward->Coins}, std::pair{Energy, int64_t{reward->Energy}},
          std::pair{VipExperience, reward->Experience}, std::pair{TeamToken, reward->TeamToken},
          std::pair{Rolls, reward->Rolls}, std::pair{ToolBoxRegular, reward->Toolbox}})
        if (amount > 0)
            _currency->TryDeposit(type, amount, context);
    if (reward->Chest != ChestType::NONE) {
        // The chest is not opened or turned into currency here. It is handed over as unclaimed,
        // under the same operation context as the deposits.
        _chests->AddUnclaimedChest(context, reward->Chest);
        noChest = false;
    } else {
        noChest = true;
    }
    return true;
}

// Pays a tournament, marks it claimed, files it among the inactive ones, reports it and saves. The
// argument has to be the stored record and not a window's copy, because the Claimed flag written
// to it is what stops a second payment.
void TournamentService::ClaimTournament(TournamentProgress& tournament) {
    const auto stats = _library->Get<GameStats>();
    const auto cache = Cache();
    // The records come first: a claim that cannot be recorded must not pay, or it would pay again.
    if (!stats || !cache || tournament.Claimed)
        return;
    const int rank = GetTournamentRank(&tournament);
    // A tournament without a place (its standings never came) pays nothing, but is claimed all the same, or its
    // claim would come back after every action.
    const std::optional<TournamentReward> reward =
        rank < 1 ? TournamentReward::Empty()
                 : GetTournamentReward(tournament.RewardModuleId, tournament.Identifier, rank);
    bool noChest = false;
    // A rank below 1 was already replaced by an empty reward, so the optional holds a value from
    // here on, and the telemetry below can dereference it.
    if (!GiveReward(reward, rank, noChest))
        return;
    ++stats->TotalTournaments;
    if (rank >= 1 && rank <= 10)
        ++stats->TournamentTopFinishCount;
    // The place that was paid stays with the claim in the profile: the standings are a file of their own, and a game
    // that dies between the two writes would find them older.
    tournament.Rank = rank;
    tournament.Claimed = true;
    tournament.AfterClaimBadgeTime = RewardsNow() + AfterClaimBadgeSeconds;
    // The identifier check prevents duplicates and also protects the reference: when the record
    // already lives in InactiveTournaments, nothing is pushed, so the vector cannot reallocate
    // underneath it. The copy is made after the rank, the claim and the badge time are set, so it
    // carries them, and before TournamentStarted is zeroed.
    if (std::ranges::none_of(cache->InactiveTournaments, [&](const TournamentProgress& record) {
            return record.Identifier == tournament.Identifier;
        }))
        cache->InactiveTournaments.push_back(tournament);
    const int identifier = tournament.Identifier;
    const int64_t badgeTime = tournament.AfterClaimBadgeTime;
    const Json telemetry = Json::Object({{"Id", identifier},
                                         {"position", rank},
                                         {"points", tournament.Points},
                                         {"rewardList", tournament.RewardModuleId},
                                         {"rewards", ToJson(*reward)},
                                         {"energiesUsed", std::to_string(tournament.EnergyUsed)},
                                         {"expectedPosition", tournament.ExpectedRank}});
    tournament.TournamentStarted = 0;
    _eventQueue->Enqueue("tournament-claimed", telemetry);
    _alreadyClaimedTournaments.push_back({identifier, badgeTime});
    // Saving comes last, so the deposits, the statistics and the claimed record are written
    // together.
    _dataLoader->SaveAndSyncGame();
}

// Claims on behalf of a window that holds only a copy of the progress. The stored record is
// searched by identifier, first among the unclaimed ones and then among all, so that one already
// claimed can still be shown with its rank and reward. In that case, or when no record is found,
// Paid is not filled in.
TournamentWindowClaim TournamentService::ClaimFinishedTournament(const TournamentProgress& shown) {
    TournamentProgress* saved = nullptr;
    if (!GetUnclaimedtournament(shown.Identifier, saved))
        for (TournamentProgress* record : GetAllTournaments())
            if (record->Identifier == shown.Identifier) {
                saved = record;
                break;
            }
    TournamentWindowClaim claim{.Progress = shown};
    claim.Rank = GetTournamentRank(saved ? saved : &shown);
    // A place without a row of the table pays nothing, and shows so.
    claim.Reward = CurrentReward(saved ? *saved : shown, claim.Rank).value_or(TournamentReward::Empty());
    if (!saved || saved->Claimed)
        return claim;
    // ClaimTournament returns no result and may refuse, so the Claimed flag is read again before
    // the reward is reported as paid. Progress is then refreshed from the record, which by now
    // holds the saved rank and badge time.
    ClaimTournament(*saved);
    if (saved->Claimed)
        claim.Paid = claim.Reward;
    claim.Progress = *saved;
    return claim;
}

// What the windows show.

std::string TournamentService::GetTournamentTitle(TournamentSimpleType type) {
    switch (type) {
    case TournamentSimpleType::Super: return Localization::Instance().GetValue("SuperTournament");
    case TournamentSimpleType::Mega: return Localization::Instance().GetValue("MegaTournament");
    case TournamentSimpleType::Epic: return Localization::Instance().GetValue("EpicTournament");
    default: return Localization::Instance().GetValue("ClassicTournament");
    }
}

// Builds the display rows of a reward through the shared TournamentRewardRows, with a text format
// and mostly a colour for each kind. Without a reward the list is empty even if fillWithEmpty is
// set; that flag only chooses how kinds the given reward does not pay are treated. Rolls share the
// energy colour.
std::vector<TournamentRewardItemViewData>
TournamentService::CreateRewardList(const std::optional<TournamentReward>& data, bool useColor,
                                    bool fillWithEmpty) const {
    if (!data)
        return {};
    const EventRewardImages& visuals = _settings->RewardVisuals;
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    return TournamentRewardRows(
        *data, {.Rows = {{Coins, Texts::RoundedShort, visuals.CoinColor},
                         {Energy, Texts::Grouped, visuals.EnergyColor},
                         {Rolls, Texts::Grouped, visuals.EnergyColor},
                         {Chest, Texts::None},
                         {Experience, Texts::Grouped, visuals.ExperienceColor},
                         {Toolbox, Texts::TimesGrouped, visuals.ToolboxColor},
                         {TeamToken, Texts::Grouped, visuals.TeamTokenColor}},
                .Missing = fillWithEmpty ? TournamentRewardLayout::Unpaid::Blank : TournamentRewardLayout::Unpaid::Left,
                .UseColor = useColor});
}

std::vector<TournamentInfoItemViewData>
TournamentService::CreateInfoItemViews(const TournamentDataSettings& dataSettings, const TournamentVisuals& visuals,
                                       bool locked) {
    std::vector<TournamentInfoItemViewData> items;
    for (const TournamentPointValue& value : dataSettings.PointValues)
        items.push_back({value, locked, visuals.PointIconName});
    return items;
}

// Counts the kinds of reward present, not their amounts. Coins, energy, rolls and a chest make 4
// and keep the normal scaling; a toolbox on top makes 5 and switches to the alternative.
bool TournamentService::UseAlternativeRewardScaling(const TournamentReward& data) {
    const int kinds = (data.Energy > 0) + (data.Rolls > 0) + (data.Coins > 0) + (data.Chest != ChestType::NONE) +
                      (data.Experience >= 1) + (data.Toolbox >= 1) + (data.TeamToken >= 1);
    return kinds > 4;
}

// The rows are sorted by required energy from high to low, so index 0 is the most demanding. For
// 100, 300 and 200, index 0 gives 300 and index 2 gives 100. An index outside the table gives 0.
int TournamentService::GetRequiredEnergy(int listId, int identifier, int index) const {
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    _config->GetRewardOrDefault(listId, identifier, rows);
    std::ranges::stable_sort(rows, std::greater<>(), &ConfigWrapper::TournamentRewardData::RequiredEnergy);
    return index >= 0 && index < std::ssize(rows) ? rows[index].RequiredEnergy : 0;
}

// Estimates the places that go with the energy spent, using the rows sorted from the highest
// requirement down. For rows of 300, 200, 200 and 100 and an energy of 200, the search stops at
// the second row and counts both equal ones, giving places 2 to 3.
TournamentDataSettings::MinMax TournamentService::GetTournamentExpectedPosition(int listId, int identifier,
                                                                                int energyUsed) const {
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    _config->GetRewardOrDefault(listId, identifier, rows);
    std::ranges::stable_sort(rows, std::greater<>(), &ConfigWrapper::TournamentRewardData::RequiredEnergy);
    const int count = static_cast<int>(rows.size());
    // This start value is the answer when no row is affordable: with four rows, an energy below
    // all of them gives 4 and 4. An empty table gives 0 and 0.
    TournamentDataSettings::MinMax range{count, count};
    for (int index = 0; index < count; ++index) {
        if (rows[index].RequiredEnergy > energyUsed)
            continue;
        range.Min = index + 1;
        range.Max = index;
        for (int next = index; next < count && rows[next].RequiredEnergy == energyUsed; ++next)
            ++range.Max;
        break;
    }
    return range;
}
