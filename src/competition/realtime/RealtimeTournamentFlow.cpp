// The points, tiers, end and windows of the realtime tournaments.

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/trophies/TrophyService.h"
#include "core/Saturating.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// `Open` takes these as template arguments only, so a declaration is enough here.
class RealtimeTournamentClaimController;
class RealtimeTournamentController;
class RealtimeTournamentLockedController;

namespace {

// Unix seconds, the unit of `StartedAt` and `ValidUntil`, so the results compare directly.
int64_t FlowNow() {
    return ServerTime::Now().ToUnixTimestamp();
}

/// Amounts above 1000 go to the nearest thousand, halves to the even one.
int64_t RoundedCoins(int64_t coins) {
    return NumberExtensions::RoundToNearest(coins, 1000, true);
}

bool IsRealtimeAttackLike(TournamentActionType action) {
    using enum TournamentActionType;
    return action == Attack || action == DoubleAttack || action == Raid;
}

} // namespace

// Points and tiers.

void RealtimeTournamentService::RewardAction(TournamentActionType action, bool withSpinBet, int multiplier) {
    // Points count only for the active tournament and only for actions that have a rule in the
    // settings; anything else leaves the state untouched.
    RealtimeTournamentData* tournament = TournamentRequirementsDone() ? GetActiveTournament() : nullptr;
    if (!tournament)
        return;
    const auto& rules = _tournamentSettings->Settings.RewardPoints;
    const auto rule = std::ranges::find(rules, action, &TournamentPointValue::Action);
    if (rule == rules.end())
        return;
    const int bet = withSpinBet ? _currenciesEvents->GetSpinBetValue(SpinnerType::Regular) : 1;
    // A locked tournament earns the rule's `MagicItems`, an unlocked one its `Points`. With
    // multiplier 2, bet 5 and 3 `Points` the gain is 30. The gain is fixed before the unlock
    // below, so the action that unlocks still counts at the locked rate.
    const int gain = multiplier * bet * (tournament->Unlocked ? rule->Points : rule->MagicItems);
    if (gain < 1)
        return;
    tournament->Points = Saturating::Add(tournament->Points, gain);
    _pointsGained += gain;
    if (CheckIfAddOnActiveNew(tournament))
        tournament->BonusPoints = Saturating::Add(tournament->BonusPoints, gain);
    // Unlocking keeps the points collected so far; they are the start of the score.
    if (!tournament->Unlocked && tournament->Points >= tournament->UnlockPoints)
        tournament->Unlocked = true;
    // Small gains are gathered until they reach the threshold, and then the total is sent, not the
    // gain. Gains made while locked count in `_pointsGained` too, so the action that unlocks can
    // send at once.
    if (tournament->Unlocked && _pointsGained >= UpdatePointsThreshold)
        SetUpdatedPoints(tournament->Identifier, tournament->Points);
    const RealtimeTournamentTiers tier = GetMyTier(tournament);
    const std::optional<TierInfo> current = GetTournamentTierInfo(tournament, tier);
    const std::optional<TierInfo> next = GetTournamentTierInfo(tournament, GetNextTier(tier));
    // Asks for new standings when the score no longer fits the known ones; without standings both
    // values are empty and nothing is asked. Say the first tier starts at 900 points. A player
    // with 950 whose known rank is outside `TopRanks` is GrandMaster, the next tier is Top10, and
    // 950 > 900 sends the request that can bring the new rank.
    if (current && next && (tournament->Points > next->MinPoints || tournament->Points < current->MinPoints))
        UpdateTournamentOpponents(*tournament, TournamentOpponentUpdateType::Normal);
    // `_realFlow` makes the next after-action check hold the machine for the point animation.
    // Other actions add their points without that pause, and a village level sets no tier
    // notification.
    if (IsRealtimeAttackLike(action)) {
        _realFlow = true;
        _needToShowTierInfoNotification = true;
    } else if (action == TournamentActionType::VillageLevelUp) {
        _realFlow = true;
    }
}

// Finds the tier by score: the list runs from best to worst, so the first minimum that the points
// reach decides. With minimums 900, 700 and 500, a score of 550 gives index 2, Master. Without a
// tournament or standings the answer is Wood.
RealtimeTournamentTiers RealtimeTournamentService::GetMyTier(const RealtimeTournamentData* tournament) const {
    using enum RealtimeTournamentTiers;
    const RealtimeUsers* standings = tournament ? GetTournamentUsers(tournament->Identifier) : nullptr;
    if (!standings || standings->Tiers.empty())
        return Wood;
    const auto first = std::ranges::find_if(standings->Tiers,
                                            [&](const TierInfo& info) { return info.MinPoints <= tournament->Points; });
    const auto index = static_cast<int>(first - standings->Tiers.begin());
    // The score alone cannot tell the two best tiers apart at this index, so the rank does.
    if (index == 0)
        return tournament->Rank <= TopRanks ? Top10 : GrandMaster;
    // When no minimum is reached, the index equals the list's size. For a full list that is 7, the
    // number of None, and it is held at Wood.
    return index > static_cast<int>(Wood) ? Wood : static_cast<RealtimeTournamentTiers>(index);
}

// Gives nothing when the standings have no entry for the tier, as for None (7) with seven entries.
// Callers must test the result before use.
std::optional<TierInfo> RealtimeTournamentService::GetTournamentTierInfo(const RealtimeTournamentData* tournament,
                                                                         RealtimeTournamentTiers tier) const {
    const RealtimeUsers* standings = tournament ? GetTournamentUsers(tournament->Identifier) : nullptr;
    const auto index = static_cast<size_t>(tier);
    if (!standings || index >= standings->Tiers.size())
        return std::nullopt;
    return standings->Tiers[index];
}

// Better tiers have lower numbers, so Gold (3) leads to Master (2). Top10 returns itself, as there
// is no tier below 0.
RealtimeTournamentTiers RealtimeTournamentService::GetNextTier(RealtimeTournamentTiers tier) {
    return tier == RealtimeTournamentTiers::Top10 ? tier
                                                  : static_cast<RealtimeTournamentTiers>(static_cast<int>(tier) - 1);
}

// With a minimum of 700, a score of 550 gives 150, and a score of 900 gives -200. Missing data
// gives 0, the same as a score exactly on the minimum.
int64_t RealtimeTournamentService::GetPointsToReachForTier(const RealtimeTournamentData* tournament,
                                                           const std::optional<TierInfo>& info) {
    return tournament && info ? Saturating::Subtract(info->MinPoints, tournament->Points) : 0;
}

const RealtimeTournamentTierData* RealtimeTournamentService::GetTournamentTierData(RealtimeTournamentTiers tier) const {
    // The row stays owned by the table; callers only borrow the pointer, and get null for a tier
    // without a row.
    for (const auto& row : _data->GetAll<RealtimeTournamentTierData>())
        if (row->TierType == tier)
            return row.get();
    return nullptr;
}

// Reports whether a rank change is worth animating. `moved` is positive for a climb: from 12 to 8
// it is 4. It can be set even when the answer is false, so use it only after true.
bool RealtimeTournamentService::IsTournamentRankChanged(int& moved) const {
    moved = 0;
    const RealtimeTournamentData* active = GetActiveTournament();
    if (!active || !active->Unlocked || !_tournamentsValidated)
        return false;
    moved = LastTournamentRank - active->Rank;
    // 0 means that no earlier rank is known, so there is nothing to compare with.
    if (LastTournamentRank == 0)
        return false;
    // A fall counts only when the old rank was within `TopRanks`; a climb counts from anywhere.
    if (moved < 0)
        return LastTournamentRank <= TopRanks;
    return moved != 0;
}

// Rewards and the end.

const RealtimeRewardConfig* RealtimeTournamentService::GetTournamentConfig(int64_t identifier) const {
    const auto configs = _data->Get<RealtimeTournamentConfigs>();
    if (!configs)
        return nullptr;
    const auto found = std::ranges::find(configs->Data, identifier, &RealtimeRewardConfig::Identifier);
    // This points into the stored vector, so do not keep it across changes to that vector.
    return found != configs->Data.end() ? &*found : nullptr;
}

// A saved entry with an empty reward list counts as no config, which also keeps the after-action
// check from opening a claim for it.
bool RealtimeTournamentService::TournamentHasConfig(int64_t identifier) const {
    const RealtimeRewardConfig* config = GetTournamentConfig(identifier);
    return config && !config->Rewards.empty();
}

// Hands out a copy of the rows. They are cleared first, so a false answer leaves an empty list;
// `GetTournamentReward` relies on that and ignores the result.
bool RealtimeTournamentService::GetRewardConfig(int64_t identifier, std::vector<TournamentRewardTier>& rows) const {
    rows.clear();
    if (!TournamentHasConfig(identifier))
        return false;
    rows = GetTournamentConfig(identifier)->Rewards;
    return true;
}

TournamentReward RealtimeTournamentService::GetTournamentReward(const RealtimeTournamentData* tournament,
                                                                RealtimeTournamentTiers tier, int rank) const {
    std::vector<TournamentRewardTier> rows;
    if (!tournament)
        return TournamentReward::Empty();
    GetRewardConfig(tournament->Identifier, rows);
    const auto row = std::ranges::find_if(rows, [&](const TournamentRewardTier& entry) {
        // Top10 has a row for each rank, so rank 3 needs `RequiredPosition` 3. For other tiers the
        // position is ignored and the first row of the tier is taken.
        return entry.Tier == tier && (tier != RealtimeTournamentTiers::Top10 || entry.RequiredPosition == rank);
    });
    if (row == rows.end() || row->Items.empty())
        return TournamentReward::Empty();
    TournamentReward reward;
    const bool toolboxes = _eventService->IsEventActive(TlEventType::Building);
    for (const TournamentRewardItems& item : row->Items) {
        // Coins are rounded after the adjustment, so that the amount shown and paid is the round
        // one: an adjusted 12,400 becomes 12,000. Rolls match neither branch and are left out of
        // the reward.
        const PlayerCurrency adjusted = _currencyAdjustment->AdjustCoinAmountWithCoef({item.Type, item.Amount});
        if (item.Type == CurrencyType::Coins)
            reward.Coins = RoundedCoins(adjusted.Count);
        else if (item.Type != CurrencyType::Rolls)
            reward.SetPrize(item.Type, adjusted.Count, toolboxes);
    }
    return reward;
}

std::vector<TournamentRewardItemViewData>
RealtimeTournamentService::CreateRewardList(const std::optional<TournamentReward>& reward, bool fillWithEmpty) const {
    // No reward gives no rows at all, even with `fillWithEmpty`; that flag only decides how the
    // unpaid kinds of an existing reward are treated.
    if (!reward)
        return {};
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    return TournamentRewardRows(*reward, {.Rows = {{Coins, Texts::RoundedShort},
                                                   {Energy, Texts::Grouped},
                                                   {Chest, Texts::None},
                                                   {Experience, Texts::Grouped},
                                                   {Toolbox, Texts::TimesGrouped},
                                                   {TeamToken, Texts::TimesGrouped}},
                                          .Missing = fillWithEmpty ? TournamentRewardLayout::Unpaid::Hidden
                                                                   : TournamentRewardLayout::Unpaid::Left});
}

bool RealtimeTournamentService::UseAlternativeRewardScaling(const std::optional<TournamentReward>& reward) {
    if (!reward)
        return false;
    // Each comparison adds 1 when its kind is paid. Coins, energy, a chest, experience and a
    // toolbox make 5 and give true; any four kinds give false.
    const int kinds = (reward->Coins > 0) + (reward->Energy >= 1) + (reward->Chest != ChestType::NONE) +
                      (reward->Experience > 0) + (reward->Toolbox > 0) + (reward->TeamToken > 0);
    return kinds > 4;
}

std::vector<TournamentInfoItemViewData>
RealtimeTournamentService::CreateInfoItemViews(TournamentThemeType theme) const {
    // A theme without visuals still gets its list, with "Gem" as the icon text.
    const RealtimeTournamentThemeVisuals* visuals = _tournamentSettings->GetThemeVisual(theme);
    std::vector<TournamentInfoItemViewData> items;
    for (const TournamentPointValue& value : _tournamentSettings->Settings.RewardPoints)
        items.push_back({value, false, visuals ? visuals->PointIconText : "Gem"});
    return items;
}

// The test must come before the trophy: `ClaimTournamentReward` refuses a second claim of its own,
// but the trophy would already have been given again. The trophy also goes first so that it
// precedes the save at the end of the claim. True means that this call made the claim.
bool RealtimeTournamentService::ClaimWithTrophy(const TournamentReward& reward, RealtimeTournamentData& tournament) {
    if (tournament.Claimed)
        return false;
    const RealtimeTournamentTiers tier = GetMyTier(&tournament);
    _trophies->ClaimRealtimeTournamentTrophy(static_cast<int>(tier), tournament.Rank);
    ClaimTournamentReward(reward, tournament);
    return true;
}

// Pays the reward and then marks the tournament. Pass the stored state, not a copy, because
// `Claimed` is set on this object and is what stops the next call.
void RealtimeTournamentService::ClaimTournamentReward(const std::optional<TournamentReward>& reward,
                                                      RealtimeTournamentData& tournament) {
    // A second claim of one tournament pays nothing.
    if (!reward || tournament.Claimed)
        return;
    const auto context = CurrencyOperationContext::TournamentReward(tournament.Rank);
    using enum CurrencyType;
    // Energy is widened because a braced list needs all its pairs to have one type. Amounts of 0
    // are skipped, so they make no deposit.
    for (const auto& [type, amount] :
         {std::pair{Coins, reward->Coins}, std::pair{Energy, int64_t{reward->Energy}},
          std::pair{VipExperience, reward->Experience}, std::pair{TeamToken, reward->TeamToken}})
        if (amount > 0)
            _playerCurrencyService->TryDeposit(type, amount, context);
    if (reward->Toolbox > 0)
        _playerCurrencyService->TryDeposit(ToolBoxRegular, reward->Toolbox, context);
    // Only these three kinds are handed over; any other chest value adds nothing.
    if (reward->Chest == ChestType::BRONZE || reward->Chest == ChestType::SILVER || reward->Chest == ChestType::GOLD)
        _chests->AddUnclaimedChest(context, reward->Chest);
    const Json telemetry = Json::Object({{"Id", tournament.Identifier},
                                         {"position", tournament.Rank},
                                         {"points", tournament.Points},
                                         {"rewards", ToJson(*reward)}});
    // Set before the save below, so that the saved game holds the payment and the mark together.
    tournament.Claimed = true;
    tournament.AfterClaimBadgeTime = FlowNow() + AfterClaimBadgeSeconds;
    _alreadyClaimedTournaments.push_back({tournament.Identifier, tournament.AfterClaimBadgeTime});
    AddToHistory(*reward, tournament);
    _eventQueue->Enqueue("rtt-claimed", telemetry);
    // Last, after the deposits, the mark and the history entry, so that one save covers them all.
    _dataLoader->SaveAndSyncGame();
}

void RealtimeTournamentService::AddToHistory(const TournamentReward& reward, const RealtimeTournamentData& tournament) {
    const auto history = _data->Get<TournamentHistoryData>();
    // The end time is the key of an entry: one with the same `Ended` means that this tournament is
    // recorded already, and nothing is added.
    if (!history || std::ranges::find(history->History, tournament.ValidUntil, &TournamentHistoryDataEntry::Ended) !=
                        history->History.end())
        return;
    history->History.push_back({.Rank = tournament.Rank,
                                .Tier = static_cast<int>(GetMyTier(&tournament)),
                                .Rewards = reward,
                                .Ended = tournament.ValidUntil,
                                .TournamentThemeType = tournament.Theme});
}

// The after-action check.

bool RealtimeTournamentService::TryShowRealTimeTournamentFlow(AutospinCondition& condition) {
    // Shows at most one thing for each call and returns true for it, so the order below is the
    // priority: ended tournaments, point animation, bonus bar, bonus reward, then the active
    // tournament's windows. False means there was nothing to show.
    condition = AutospinCondition::NormalState;
    const auto cache = Cache();
    if (!TournamentRequirementsDone() || !cache)
        return false;
    const int64_t now = FlowNow();
    for (const RealtimeTournamentData& state : cache->RealtimeTournaments) {
        // These stay unclaimed, so without this test their claim would open again at each check.
        if (std::ranges::find(_forceClosedTournaments, int64_t{state.Identifier}) != _forceClosedTournaments.end())
            continue;
        // A tournament has ended from the very second of `ValidUntil`. One that was never
        // unlocked, or has no saved rewards, has nothing to claim and is passed over.
        if (now < state.ValidUntil || !state.Unlocked || state.Claimed || !TournamentHasConfig(state.Identifier))
            continue;
        // The claim that shows already is this step; asking again would start it over.
        if (_orchestrator->IsControllerOpen(UiBlueprintType::RealtimeTournamentClaim))
            return true;
        // The calls below get a copy rather than a reference into the cached vector. The window
        // therefore opens with the state from before any answer to the finalization request.
        const RealtimeTournamentData copy = state;
        if (!copy.Finalized)
            UpdateTournamentOpponents(copy, TournamentOpponentUpdateType::Finalization);
        _orchestrator->Open<RealtimeTournamentClaimController>(copy);
        return true;
    }
    if (CheckForTournamentPointAnimation()) {
        condition = AutospinCondition::MutexLocked;
        return true;
    }
    if (AutospinCondition bar{}; CheckForTournamentBonusBarAnimation(bar)) {
        condition = bar;
        return true;
    }
    // The window test must stay first: the second call already hands out the rewards, and without
    // a window they would be paid unseen.
    if (BonusRewardData data; BonusWindowExists() && GetAndClaimTournamentBonusRewards(data)) {
        _orchestrator->Open(UiBlueprintType::BonusBarReward, data);
        return true;
    }
    RealtimeTournamentData* active = GetActiveTournament();
    if (!active)
        return false;
    if (!active->Unlocked) {
        if (active->LockSeen)
            return false;
        // Marked as seen before the window opens, so the locked window comes up here once for each
        // tournament.
        active->LockSeen = true;
        _orchestrator->Open<RealtimeTournamentLockedController>();
        _signals->Fire<RealtimeTournamentSignal>();
        return true;
    }
    const RealtimeTournamentTiers tier = GetMyTier(active);
    // A lower number is a better tier: Silver (4) to Gold (3) opens the window. `LastKnownTier`
    // starts as None (7), so the first check with a real tier opens it too. A fall does not lower
    // the known tier here, so climbing back to it opens nothing.
    if (tier < active->LastKnownTier) {
        active->LastKnownTier = tier;
        _needToShowTierInfoNotification = false;
        _orchestrator->Open<RealtimeTournamentController>(true);
        _signals->Fire<RealtimeTournamentSignal>();
        return true;
    }
    // This method does not set the flag, so the window is offered at each check until it is set
    // elsewhere.
    if (active->LeaderboardSeen)
        return false;
    _orchestrator->Open<RealtimeTournamentController>();
    _signals->Fire<RealtimeTournamentSignal>();
    return true;
}

// The rank signal goes out whether or not a wait follows. Only an action that set `_realFlow`
// locks the machine and returns true.
bool RealtimeTournamentService::CheckForTournamentPointAnimation() {
    if (int moved = 0; IsTournamentRankChanged(moved)) {
        _animateRankAnimation = true;
        _signals->Fire<AnimateRealTimeTournamentRankSignal>();
    }
    if (!_realFlow)
        return false;
    // Cleared at once, so that one action causes one wait and the next check moves on to the later
    // steps.
    _realFlow = false;
    // The badge shows the new rank at once, and nothing of it ends the wait: the checks after the action go on here
    // once its seconds are up. One held already, as a spin's or the dealer's, sets no deadline for it, rather than
    // waiting for the end of the other's half a minute; on a free lock its own deadline lets it go, and says so.
    const bool heldBefore = _mutex->IsLocked();
    _mutex->Acquire(std::string(PointAnimationLock), PointAnimationSeconds);
    _pointAnimationEnd = EndPointAnimation(heldBefore);
    return true;
}

Async<> RealtimeTournamentService::EndPointAnimation(bool heldBefore) {
    co_await Delay(PointAnimationSeconds);
    // The lock's own deadline goes first, and the machine goes on all the same: it stood still for good with its
    // automatic spinning on.
    if (!heldBefore)
        co_await NextFrame();
    // Once the lock let go meanwhile and was taken again, as by the next spin, it is not this wait's to end.
    const bool held = std::ranges::find(_mutex->LockedFrom(), PointAnimationLock) != _mutex->LockedFrom().end();
    // Goes on in two cases: the animation's lock is still held, or it ran out by its own deadline
    // and the mutex is free. If another holder was there before, or a new one has come, that one
    // carries on the game.
    if (!held && (heldBefore || _mutex->IsLocked()))
        co_return;
    // The lock is released only if the check found nothing to show or wait for. It is tested again
    // because its own deadline may have freed it already.
    if (_mainMechanicService->CheckPopupsAndTryAutoSpin() == AutospinCondition::NormalState && _mutex->IsLocked())
        _mutex->Release();
}

// Each identifier is kept once, so repeated calls do not grow the list.
void RealtimeTournamentService::AddToForceClosedTournaments(int64_t identifier) {
    if (std::ranges::find(_forceClosedTournaments, identifier) == _forceClosedTournaments.end())
        _forceClosedTournaments.push_back(identifier);
}

// Notices that the active tournament has changed; -1 stands for none. The first tournament seen is
// only remembered. After that, going from 7 to 8 or to -1 looks at tournament 7, while staying at
// 7 does nothing.
void RealtimeTournamentService::CheckActiveTournamentFinishing() {
    const RealtimeTournamentData* active = GetActiveTournament();
    const int64_t identifier = active ? active->Identifier : -1;
    if (_lastActiveTournament == -1) {
        _lastActiveTournament = identifier;
        return;
    }
    if (identifier == _lastActiveTournament)
        return;
    // The new identifier is stored before the tests below can return, so each change is looked at
    // once.
    const int64_t previous = std::exchange(_lastActiveTournament, identifier);
    RealtimeTournamentData* state = GetTournamentById(previous);
    // A change alone is not an end: the old tournament must still be in the cache, be unlocked and
    // have run out.
    if (!state || !state->Unlocked || state->ValidUntil > FlowNow() || state->JustFinished)
        return;
    // Set even when the screen is busy, so this check does not come back to it. The claim is not
    // lost, since the after-action check searches for ended tournaments by itself.
    state->JustFinished = true;
    if (CanShowTournamentEnd())
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

// All four conditions must hold before the popups are started from outside an action, so that the
// claim does not cut into an open window, an animation or a running spin.
bool RealtimeTournamentService::CanShowTournamentEnd() const {
    return _orchestrator->IsScreenClear() &&
           (_sectionsState->PositionIndex == 1 || _sectionsState->PositionIndex == 2) &&
           !_allScreenAnimations->IsAnimationInProgress() && _mainMechanicService->IsIdleState();
}
