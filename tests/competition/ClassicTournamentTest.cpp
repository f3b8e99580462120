/*
 * Runs the classic tournament through a started game against a test server: entry, scoring, the
 * bonus bar, ranking, the final claim, saved files, restarts, popups, trophies and side badges.
 * Most cases take the live record from `Active()` or `Entered()`, shape its lists with
 * `SetBonusBar`, `SetRewardRows` and `PlaceAt`, call the tournament service, then compare the
 * record, the server's request log and the payments noted in `Paid`. The helpers write straight
 * into the library's cached data, so they need a running game. A restart renews the signals, which
 * is why the payment watcher is subscribed again after it.
 */
#include "competition/TournamentSideBadges.h"
#include "competition/tournament/TournamentAdjuster.h"
#include "competition/tournament/TournamentConfigService.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/trophies/TrophyService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "net/profile/DataLoader.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/BaseWindowSimple.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The whole game against the server, which offers one classic tournament and unlocks it at 0 spins.
class ClassicTournamentTest : public GameTest {
protected:
    // The base set-up has to come first, because `WatchPayments` takes the signal bus from the
    // game that it starts.
    void SetUp() override {
        GameTest::SetUp();
        WatchPayments();
    }
    /// Each run has its own signals.
    void Restart() {
        GameTest::Restart();
        WatchPayments();
    }
    // Turns each deposit signal into one line of context, subcontext, currency type and count,
    // such as "bonus_event_reward/Regular Energy 10". A test can then check what was paid, why and
    // in which order with a single comparison.
    void WatchPayments() {
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            const CurrencyOperationContext& context = deposit.Operation.Context;
            Paid.push_back(context.Context + "/" + context.SubContext + " " +
                           ToString(deposit.Operation.Currency.Type) + " " +
                           std::to_string(deposit.Operation.Currency.Count));
        });
    }

    TestServer& Server() { return Device().Server(); }
    TournamentService& Tournaments() { return Get<TournamentService>(); }
    TournamentConfigService& Configs() { return Get<TournamentConfigService>(); }
    TournamentCacheData& Cache() { return *Get<Library>().Get<TournamentCacheData>(); }
    GameStats& Stats() { return *Get<Library>().Get<GameStats>(); }

    // Throws instead of handing back null, so a test that expects a tournament stops with a
    // readable reason rather than reading through a null pointer. The reference belongs to the
    // current run: after `Restart` the tests call this again.
    TournamentProgress& Active() {
        TournamentProgress* active = Tournaments().GetActiveTournament();
        if (!active)
            throw std::runtime_error("no classic tournament runs");
        return *active;
    }
    /// The player has gathered the entry items.
    TournamentProgress& Entered() {
        // Writes the entry state directly instead of firing task signals, so no points are scored
        // on the way and a test can set its own point counts from here.
        TournamentProgress& active = Active();
        active.MagicItems = Tournaments().GetTournamentUnlockAmount(active.RewardModuleId);
        active.Unlocked = true;
        return active;
    }
    // Replaces the tournament's bar with one entry per threshold. Each entry pays as much energy
    // as its threshold, so a paid amount tells which entry it came from: 30 energy is the entries
    // at 10 and 20 together. All have tier 1, which is why the tests expect tier ids made up of
    // ones.
    void SetBonusBar(const TournamentProgress& tournament, std::vector<int64_t> points) {
        std::vector<ConfigWrapper::TournamentBonusData> bar;
        for (const int64_t threshold : points)
            bar.push_back({.Tier = 1, .Points = threshold, .Rewards = {{CurrencyType::Energy, threshold}}});
        auto& cache = Get<Library>().Get<ConfigWrapper::TournamentConfigs>()->Data.BonusRewards;
        const std::string key =
            TournamentConfigService::GetUniqueTournamentId(tournament.BonusRewardModuleId, tournament.Identifier);
        // The old list under this key goes first, so that a lookup cannot find two. The new one is
        // pushed to the end, and tests that change an entry afterwards rely on that by taking
        // `BonusRewards.back()`.
        std::erase_if(cache, [&](const auto& entry) { return entry.RewardId == key; });
        cache.push_back({key, bar});
    }
    // Builds one reward row per required energy, in rank order. Coins start at 1,000,000 and fall
    // by 50,000 a row, so the sixth row holds 1,000,000 - 5 * 50,000 = 750,000, and each row adds
    // 2 energy. The differing coin amounts show which row was paid.
    void SetRewardRows(const TournamentProgress& tournament, std::vector<int> requiredEnergies) {
        std::vector<ConfigWrapper::TournamentRewardData> rows;
        int64_t coins = 1'000'000;
        for (const int energy : requiredEnergies) {
            rows.push_back({energy, {{CurrencyType::Coins, coins}, {CurrencyType::Energy, 2}}});
            coins -= 50'000;
        }
        auto& cache = Get<Library>().Get<ConfigWrapper::TournamentConfigs>()->Data.Rewards;
        const std::string key =
            TournamentConfigService::GetUniqueTournamentId(tournament.RewardModuleId, tournament.Identifier);
        std::erase_if(cache, [&](const auto& entry) { return entry.RewardId == key; });
        cache.push_back({key, rows});
    }
    /// The player's points and the opponents' from the first place down, with the player at `rank`.
    TournamentUserListData& PlaceAt(TournamentProgress& tournament, int rank) {
        // The pointer is used without a check, so the tournament's opponents must have arrived
        // before this is called.
        TournamentUserListData& list = *Tournaments().GetTournamentUserData(&tournament);
        int64_t points = 10'000;
        // Opponents get 9,900, 9,800, 9,700 and so on in list order, and the player lands halfway
        // between two of them, so no tie can blur the rank. For rank 3 the player has 10,000 - 200
        // - 50 = 9,750: two opponents are above and the next has 9,700.
        tournament.Points = 10'000 - 100 * (rank - 1) - 50;
        for (TournamentUserData& user : list.Users)
            if (!user.Me)
                user.Points = points -= 100;
        // The player's points live both in the tournament record and in the player's own row of
        // the list. Both are set to the same number before the ranks are worked out from the list.
        list.GetMyData()->Points = tournament.Points;
        list.UpdateRank();
        return list;
    }

    // Grows in the order of the deposits and is kept across restarts. Tests that look at one
    // payment clear it just before that step.
    std::vector<std::string> Paid;
};

TEST_F(ClassicTournamentTest, TheOfferedTournamentStartsOnceWithFortyNineOpponentsAndThePlayerSavedOnTheDevice) {
    EXPECT_EQ(Events("tournament-started").size(), 1u);
    EXPECT_EQ(Server().Requests("GET", "/proc/tournament_opp/").size(), 1u);
    const TournamentProgress& active = Active();
    const TournamentUserListData* list = Tournaments().GetTournamentUserData(&active);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Users.size(), 50u) << "the first 49 of the 60 that came, and the player";
    EXPECT_EQ(std::ranges::count_if(list->Users, &TournamentUserData::Me), 1);
    EXPECT_TRUE(Tournaments().AllTournamentsValidated());

    // The save is forced here so that the file read next holds the standings of this run.
    Get<DataLoader>().SaveLocal();
    const auto text = Get<IFileSystem>().TryRead(Get<PersistentFolder>().PathOf("Tournaments.json"));
    ASSERT_TRUE(text);
    const Json saved = Json::Parse(*text);
    ASSERT_EQ(saved["Data"].Size(), 1u);
    EXPECT_EQ(saved["Data"][0]["Identifier"].TryInt(), active.Identifier);
    EXPECT_EQ(saved["Data"][0]["Users"].Size(), 50u);

    // The request log carries on across the restart, so a count still at 1 means that nothing was
    // fetched again. The second run must also report no new start, since the tournament is already
    // under way.
    Restart();
    EXPECT_EQ(Server().Requests("GET", "/proc/tournament_opp/").size(), 1u) << "the saved list serves the next run";
    EXPECT_TRUE(Events("tournament-started").empty());
}

TEST_F(ClassicTournamentTest, TasksOpenTheTournamentAndThenScoreWhileBoughtCoinsScoreNothing) {
    TournamentProgress& active = Active();
    // The entry threshold is read from the service rather than written down, so the checks below
    // follow the configured amount. Two completed tasks are enough to reach it.
    const int required = Tournaments().GetTournamentUnlockAmount(active.RewardModuleId);
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    EXPECT_EQ(active.MagicItems, 5);
    EXPECT_EQ(active.Points, 0);
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    EXPECT_EQ(active.MagicItems, required);
    EXPECT_EQ(active.Points, 5 + required) << "entering by an action starts with its entry items and the threshold";
    // `Unlocked` is checked after a screen change; the steps before it look at the item and point
    // counts alone.
    Get<SignalBus>().Fire(ScreenChangedSignal{});
    EXPECT_TRUE(active.Unlocked);

    Get<SignalBus>().Fire(TaskCompletedSignal{});
    EXPECT_EQ(active.Points, 25);
    // The two deposits have the same currency and amount and differ in their context. The bought
    // 500 coins leave the score at 25, while the 500 from a finished chapter raise it to 30, so
    // the context decides whether coins score.
    Get<PlayerCurrencyService>().TryDeposit(CurrencyType::Coins, 500, CurrencyOperationContext::Iap("co.pack"));
    EXPECT_EQ(active.Points, 25) << "a purchase earns no points";
    Get<PlayerCurrencyService>().TryDeposit(CurrencyType::Coins, 500, CurrencyOperationContext::FinishChapter());
    EXPECT_EQ(active.Points, 30);
    EXPECT_EQ(Stats().TotalTournamentContribution, 30) << "from the entry on";
}

TEST_F(ClassicTournamentTest, ABonusBarPaysEveryReachedEntryInOrderAndSkipsOneWithoutRewards) {
    TournamentProgress& active = Entered();
    SetBonusBar(active, {100, 200, 300});
    active.BonusPoints = 50;
    // This action adds 200 bonus points: 50 becomes 250, which passes the thresholds 100 and 200
    // but not 300. One action can therefore make several entries due at once.
    Tournaments().RewardAction(TournamentActionType::UnitUpgrade, false, 0, 20);
    EXPECT_EQ(active.BonusPoints, 250);
    BonusRewardData due;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(due));
    EXPECT_THAT(due.TierIds, ElementsAre(1, 1)) << "one popup with two entries";
    EXPECT_EQ(due.BonusRewards.size(), 2u);
    // The collected count moves on at the claim, before anything is paid. It also serves as the
    // index of the next entry to hand out, so 2 points at the entry for 300.
    EXPECT_EQ(active.BonusRewardCollected, 2);

    SetBonusBar(active, {10, 20, 50, 80});
    // The count refers to positions in the bar that was just replaced, so it goes back to 0 with
    // the new one. At 25 points the entries at 10 and 20 are due and the one at 50 is not.
    active.BonusRewardCollected = 0;
    active.BonusPoints = 25;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(due));
    Paid.clear();
    // Claiming and paying are separate steps, and this one makes the deposits. It pays entry by
    // entry, giving two deposits of 10 and 20 rather than one of 30.
    Tournaments().PayTournamentBonusRewards(due);
    EXPECT_THAT(Paid, ElementsAre("bonus_event_reward/Regular Energy 10", "bonus_event_reward/Regular Energy 20"));

    // An entry that pays nothing is passed over rather than holding back the rest.
    auto& bar = Get<Library>().Get<ConfigWrapper::TournamentConfigs>()->Data.BonusRewards.back().BonusRewards;
    // Index 2 is the entry at 50, the next one due. With 80 points both it and the last are
    // reached, yet a single tier id comes back while the count goes from 2 to 4: the empty entry
    // is counted as collected but not shown.
    bar[2].Rewards.clear();
    active.BonusPoints = 80;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(due));
    EXPECT_THAT(due.TierIds, ElementsAre(1));
    EXPECT_EQ(active.BonusRewardCollected, 4);
    EXPECT_FALSE(Tournaments().CheckIfAddOnActiveNew(&active)) << "the bar is done";
}

TEST_F(ClassicTournamentTest, ABarFilledPastItsTopShowsNoEmptySegmentAfterIt) {
    TournamentProgress& active = Entered();
    SetBonusBar(active, {100, 200, 300});
    // Two entries are already collected, the bar is drawn at 250 and the real count is 320, above
    // the last threshold of 300. The fill thus has to cross the top of the bar, where no further
    // entry exists to draw a segment for.
    active.BonusRewardCollected = 2;
    active.BonusPointsDisplay = 250;
    active.BonusPoints = 320;
    Get<UiOrchestrator>().Open<TournamentController>();
    // The bar plays its segments one after another, taking each as it starts it: none that waits is empty.
    bool empty = false;
    // The condition does two jobs: it inspects the waiting segments each time it is asked, and it
    // ends the wait once the window is open and the bar is still. `empty` stays true once set, so
    // a segment that exists only briefly is still caught.
    RunUntil(
        [&] {
            const auto& segments = Get<TournamentController>().Shown().BonusRewardInfoData->TierAnims;
            empty =
                empty || std::ranges::any_of(segments, [](const auto& segment) { return segment.Max <= segment.Min; });
            return IsOpen(UiBlueprintType::Tournament) && !Get<TournamentController>().BonusBarAnimating();
        },
        5);
    EXPECT_FALSE(empty) << "the bar fills to its top and stays there";
}

TEST_F(ClassicTournamentTest, TheStandingsCountTheGiftsThatAPopupOverThemPaid) {
    TournamentProgress& active = Entered();
    SetBonusBar(active, {100, 200, 300});
    // The drawn and real counts are equal, so the bar has nothing to animate, and 50 lies below
    // the first threshold, so nothing falls due when the window opens. The text can then change
    // only through the collected count set below.
    active.BonusPoints = active.BonusPointsDisplay = 50;
    Get<UiOrchestrator>().Open<TournamentController>();
    const auto shown = [&] { return Get<TournamentController>().Shown().BonusRewardInfoData->TierAmount; };
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Tournament) && shown() == "Bonus gifts 0/3"; }, 5));
    // Stands in for a popup that pays while the standings are open. The window gets no call or
    // signal from the test, so it has to notice the new count by itself.
    active.BonusRewardCollected = 1;
    EXPECT_TRUE(RunUntil([&] { return shown() == "Bonus gifts 1/3"; }, 1)) << shown();
}

TEST_F(ClassicTournamentTest, StartUpBonusRewardsCountAsCollectedOnlyWhenPaid) {
    // The offered row brings no bar of its own, which would replace the test's.
    Server().Handout("Tournaments").Set("BonusRewardLists", Json::Object());
    TournamentProgress& active = Entered();
    SetBonusBar(active, {10, 20, 500});
    // 30 points reach the entries at 10 and 20 but not the one at 500. After the restart the two
    // arrive added up as one reward of 30 energy.
    active.BonusPoints = 30;
    Restart();
    EXPECT_THAT(Tournaments().FailedTournamentBonusRewards(), ElementsAre(PlayerCurrency(CurrencyType::Energy, 30)));
    EXPECT_EQ(Active().BonusRewardCollected, 0) << "a run that ends before the popup pays offers them again";
    // This second restart plays a run that ended before its popup opened. The same rewards must be
    // waiting again, which holds only because the first start left the collected count at 0.
    Restart();
    ASSERT_EQ(Tournaments().FailedTournamentBonusRewards().size(), 1u);
    // The start-up popup pays them as it opens, and the bar's own popup does not pay them a second time.
    ASSERT_TRUE(Tournaments().TryShowPregameTournamentBonusRewards());
    EXPECT_EQ(Active().BonusRewardCollected, 2);
    EXPECT_THAT(Paid, ElementsAre("bonus_event_reward/Regular Energy 30"));
    TournamentBonusBarData next;
    BonusRewardData claimed;
    EXPECT_FALSE(Tournaments().CheckTournamentBonusRewards(next));
    EXPECT_FALSE(Tournaments().GetAndClaimTournamentBonusRewards(claimed));
    // The points now reach the last entry too. Since the start-up popup moved the count to 2, the
    // claim returns 500 alone and not 530 or the earlier entries again.
    Active().BonusPoints = 500;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(claimed));
    EXPECT_EQ(claimed.BonusRewards, std::vector{PlayerCurrency(CurrencyType::Energy, 500)}) << "the next entry only";
    Restart();
    EXPECT_TRUE(Tournaments().FailedTournamentBonusRewards().empty());
}

TEST_F(ClassicTournamentTest, StartUpBonusRewardsWhosePopupMissedItsTurnShowInTheBarsOwnPopup) {
    Server().Handout("Tournaments").Set("BonusRewardLists", Json::Object());
    TournamentProgress& active = Entered();
    SetBonusBar(active, {10, 20, 500});
    active.BonusPoints = 30;
    Restart();
    ASSERT_EQ(Tournaments().FailedTournamentBonusRewards().size(), 1u);
    // Another popup took the start-up turn; the bar filled in the standings, whose own popup must show the gifts.
    TournamentBonusBarData due;
    // The check reports what is due without using it up: the claim that follows still receives the
    // same 30 energy.
    ASSERT_TRUE(Tournaments().CheckTournamentBonusRewards(due));
    EXPECT_EQ(due.Rewards, std::vector{PlayerCurrency(CurrencyType::Energy, 30)});
    BonusRewardData claimed;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(claimed));
    EXPECT_EQ(claimed.BonusRewards, std::vector{PlayerCurrency(CurrencyType::Energy, 30)});
    // The claim has taken over the rewards that were set aside for the start-up popup. If they
    // stayed there as well, both popups would pay them, so from here each way of asking must
    // answer that nothing is due.
    EXPECT_FALSE(Tournaments().TryShowPregameTournamentBonusRewards()) << "they are shown once";
    EXPECT_FALSE(Tournaments().CheckTournamentBonusRewards(due));
    BonusRewardData again;
    EXPECT_FALSE(Tournaments().GetAndClaimTournamentBonusRewards(again));
    // Payment comes after all the refusals above, so these cannot be explained by the deposit.
    // `Paid` then holds one line, which shows that the 30 energy arrived a single time.
    Tournaments().PayTournamentBonusRewards(claimed);
    EXPECT_EQ(Active().BonusRewardCollected, 2);
    EXPECT_THAT(Paid, ElementsAre("bonus_event_reward/Regular Energy 30"));
}

TEST_F(ClassicTournamentTest, AStartUpEntryWithoutRewardsHoldsNoLaterOnes) {
    Server().Handout("Tournaments").Set("BonusRewardLists", Json::Object());
    TournamentProgress& active = Entered();
    SetBonusBar(active, {10, 20, 500});
    // Index 0 is the entry at 10, and 15 points reach that one alone. The start-up thus finds a
    // reached entry with nothing to pay, and must not keep an empty reward set aside for a popup
    // that will never open.
    Get<Library>().Get<ConfigWrapper::TournamentConfigs>()->Data.BonusRewards.back().BonusRewards[0].Rewards.clear();
    active.BonusPoints = 15;
    Restart();
    EXPECT_TRUE(Tournaments().FailedTournamentBonusRewards().empty());
    EXPECT_FALSE(Tournaments().TryShowPregameTournamentBonusRewards());
    Active().BonusPoints = 500;
    BonusRewardData claimed;
    ASSERT_TRUE(Tournaments().GetAndClaimTournamentBonusRewards(claimed)) << "no start-up popup holds the bar";
    EXPECT_EQ(claimed.BonusRewards,
              (std::vector{PlayerCurrency(CurrencyType::Energy, 20), PlayerCurrency(CurrencyType::Energy, 500)}));
    // All three entries count as collected, the empty first one included, although the claim
    // returned rewards for just two.
    EXPECT_EQ(Active().BonusRewardCollected, 3);
}

TEST_F(ClassicTournamentTest, AnEndedTournamentDropsThePlayerToTheExpectedRankAndPaysThatRowOnce) {
    TournamentProgress& active = Entered();
    // Rows by required energy; 50 spent sits at the sixth, so the expected rank is 6.
    SetRewardRows(active, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    active.EnergyUsed = 50;
    // The expected place comes from the energy spent and not from the points: 50 matches the sixth
    // row, so both ends of the range are 6. The player is then put at rank 3, better than that,
    // which leaves room for the drop.
    EXPECT_EQ(Tournaments().GetTournamentExpectedPosition(active.RewardModuleId, active.Identifier, 50),
              (TournamentDataSettings::MinMax{6, 6}));
    PlaceAt(active, 3);
    // Copied while the tournament still runs, because afterwards the record is looked up by this
    // number among the unclaimed ones instead of through `active`.
    const int identifier = active.Identifier;
    // `TournamentEndsIn` is a point in Unix time and not a duration. Taking away the present time
    // gives the seconds left, and 10 more put the server's clock just past the end.
    Server().MoveClock(
        TimeSpan::FromSeconds(static_cast<double>(active.TournamentEndsIn - ServerTime::Now().ToUnixTimestamp() + 10)));
    Away(20);

    TournamentProgress* ended = nullptr;
    ASSERT_TRUE(Tournaments().GetUnclaimedtournament(identifier, ended));
    // Must be cleared before the next step is asked for, because a record with this flag keeps its
    // rank. With it off, the player who stood at 3 is paid as the sixth.
    ended->NoDropping = false;
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    ASSERT_EQ(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Claim);
    ASSERT_EQ(record, ended);
    EXPECT_EQ(Tournaments().GetTournamentRank(ended), 6);

    Paid.clear();
    Tournaments().ClaimTournament(*ended);
    EXPECT_THAT(Paid, ElementsAre("tournament_reward/6 Coins 800", "tournament_reward/6 Energy 2"))
        << "the list's 750,000 coins are at the server's scale, and rounded there to 100,000";
    EXPECT_EQ(Stats().TotalTournaments, 1);
    EXPECT_EQ(Stats().TournamentTopFinishCount, 1) << "ranks 1 to 10 count";
    EXPECT_EQ(Get<TrophyService>().UnlockedTrophyCount(), 0);
    EXPECT_EQ(Events("tournament-claimed").size(), 1u);

    // `Paid` is not cleared before this call, so a count still at 2 means that the repeated claim
    // deposited nothing. The tournament total also has to stay at 1.
    Tournaments().ClaimTournament(*ended);
    EXPECT_EQ(Paid.size(), 2u) << "a second claim is refused";
    EXPECT_EQ(Stats().TotalTournaments, 1);
}

TEST_F(ClassicTournamentTest, AClaimKeepsThePlaceThatItPaidWhenTheStandingsOnTheDeviceAreOlder) {
    TournamentProgress& active = Entered();
    SetRewardRows(active, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    active.EnergyUsed = 50;
    PlaceAt(active, 3);
    const int identifier = active.Identifier;
    Server().MoveClock(
        TimeSpan::FromSeconds(static_cast<double>(active.TournamentEndsIn - ServerTime::Now().ToUnixTimestamp() + 10)));
    Away(20);
    Get<DataLoader>().SaveLocal();
    const std::string standings = Get<PersistentFolder>().PathOf("Tournaments.json");
    // This copy is taken before the final count, so it holds the player at rank 3. It is written
    // back later to put an older standings file beside a newer profile.
    const std::optional<std::string> before = Get<IFileSystem>().TryRead(standings);
    ASSERT_TRUE(before);

    TournamentProgress* ended = nullptr;
    ASSERT_TRUE(Tournaments().GetUnclaimedtournament(identifier, ended));
    ended->NoDropping = false;
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    ASSERT_EQ(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Claim);
    Paid.clear();
    Tournaments().ClaimTournament(*record);
    ASSERT_THAT(Paid, ElementsAre("tournament_reward/6 Coins 800", "tournament_reward/6 Energy 2"));

    // The game dies after the profile is written, before the standings that the final count moved are.
    Get<IFileSystem>().Write(standings, *before);
    Restart();
    ASSERT_TRUE(Tournaments().GetUnclaimedtournament(identifier, ended));
    EXPECT_TRUE(ended->Claimed);
    EXPECT_EQ(Tournaments().GetTournamentRank(ended), 6) << "the place that was paid, not the older standings' 3";
    // The reward shown after the restart has to match the deposit. Reading the place from the
    // older standings would pick the third row instead of the sixth.
    const std::optional<TournamentReward> shown = Tournaments().CurrentReward(*ended, 6);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Coins, 800);
    EXPECT_NE(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Claim);
}

TEST_F(ClassicTournamentTest, NoDroppingKeepsTheRankAndARankBelowOneWinsNothing) {
    TournamentProgress& active = Entered();
    SetRewardRows(active, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // The same rows and energy as in the dropping case, where the expected rank is 6. With
    // `NoDropping` set, the final calculation has to leave the player at 3.
    active.EnergyUsed = 50;
    PlaceAt(active, 3);
    active.NoDropping = true;
    Tournaments().TryFinalCalculation(active);
    EXPECT_EQ(Tournaments().GetTournamentRank(&active), 3);

    // Two kinds of nothing are kept apart. Rank 0 is no place and gives no reward object at all,
    // while rank 12 is a real place below the ten rows and gives the empty reward.
    EXPECT_FALSE(Tournaments().GetTournamentReward(active.RewardModuleId, active.Identifier, 0));
    EXPECT_EQ(Tournaments().GetTournamentReward(active.RewardModuleId, active.Identifier, 12),
              TournamentReward::Empty());
    bool noChest = false;
    EXPECT_FALSE(Tournaments().GiveReward(std::nullopt, 0, noChest));

    // An ended tournament whose standings never came has no place: its claim pays nothing, and is not offered again.
    TournamentProgress placeless{.Unlocked = true,
                                 .TournamentEndsIn = 1,
                                 .TournamentStarted = 1,
                                 .RewardModuleId = active.RewardModuleId,
                                 .Identifier = 99};
    // The record gets reward rows so that its standings are the one thing it lacks: no user list
    // exists for identifier 99. Otherwise missing rewards could explain an empty payment just as
    // well.
    SetRewardRows(placeless, {100, 90});
    Cache().InactiveTournaments = {placeless};
    // The assignment copied `placeless` into the cache, so the test goes on with the stored
    // element. Changes made by the service would not show in the local one.
    TournamentProgress& ended = Cache().InactiveTournaments.back();
    ASSERT_EQ(Tournaments().GetTournamentRank(&ended), 0);
    Tournaments().UpdateTournamentLastRank();
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    ASSERT_EQ(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Claim);
    ASSERT_EQ(record, &ended);
    Paid.clear();
    Tournaments().ClaimTournament(ended);
    EXPECT_TRUE(ended.Claimed);
    EXPECT_TRUE(Paid.empty());
    EXPECT_EQ(Stats().TournamentTopFinishCount, 0);
    // The claim must mark the record even though it paid nothing. Without that mark, the flow
    // would offer this tournament again on each pass.
    EXPECT_NE(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Claim);
}

TEST_F(ClassicTournamentTest, OneRequestNamesASharedListOnceAndAMissingListIsReported) {
    Json& lists = *Server().Handout("Tournaments").Find("RewardLists");
    // Makes list 5 available on the server as a copy of list 1. No bonus list 9 is added, so the
    // two records below share one list that can be found and one that cannot.
    lists.Set("5", lists["1"]);
    TournamentProgress first{.Unlocked = true,
                             .TournamentEndsIn = 1,
                             .TournamentStarted = 1,
                             .RewardModuleId = 5,
                             .BonusRewardModuleId = 9,
                             .Identifier = 7};
    TournamentProgress second = first;
    second.Identifier = 8;
    Cache().InactiveTournaments = {first, second};
    Server().ForgetRequests();
    // The fetch runs once per full load, so the earlier one has to be reset before the records
    // placed in the cache can be asked for.
    Configs().ResetTournamentConfigFetching();
    Configs().TryFetchTournamentConfigs();
    ASSERT_TRUE(RunUntil([&] { return !Configs().FetchInProgress(); }));

    const auto requests = Server().Requests("PUT", "/api/tournament/configs/");
    ASSERT_EQ(requests.size(), 1u);
    const Json body = Json::Parse(requests[0].Body);
    // Two tournaments use list 5, and a request built record by record would read [5,5]. The
    // single answer is then stored for both, as the checks for identifiers 7 and 8 show.
    EXPECT_EQ(body["RewardLists"].ToText(), "[5]");
    EXPECT_TRUE(Configs().TournamentHasConfig(5, 7));
    EXPECT_TRUE(Configs().TournamentHasConfig(5, 8));
    const auto failed = Events("tournament-failed-to-start");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_THAT(failed[0].TryString(), testing::HasSubstr(R"("BonusRewardLists":[9])"));

    Configs().TryFetchTournamentConfigs();
    EXPECT_EQ(Server().Requests("PUT", "/api/tournament/configs/").size(), 1u) << "once until the next full load";
}

TEST_F(ClassicTournamentTest, CacheKeysOfDifferentPairsNeverMeetAndOldKeysArePruned) {
    // Written one after the other without a separator, both pairs would give "123" and one
    // tournament would read the other's list.
    EXPECT_NE(TournamentConfigService::GetUniqueTournamentId(1, 23),
              TournamentConfigService::GetUniqueTournamentId(12, 3));
    auto& cache = Get<Library>().Get<ConfigWrapper::TournamentConfigs>()->Data.Rewards;
    const TournamentProgress& active = Active();
    // A key in the old form, the two numbers with nothing between them: module 5 and identifier 7
    // would give "57". The missing underscore is what the check below looks for.
    cache.push_back({std::to_string(active.RewardModuleId) + std::to_string(active.Identifier), {{1, {}}}});
    Configs().CleanUpTournamentConfigs();
    EXPECT_TRUE(
        std::ranges::none_of(cache, [](const auto& entry) { return entry.RewardId.find('_') == std::string::npos; }));
    EXPECT_TRUE(Configs().TournamentHasConfig(active.RewardModuleId, active.Identifier)) << "the row's own list stays";
}

TEST_F(ClassicTournamentTest, AnOpponentsAnswerThatIsNoListIsAskedForAgainAtTheNextLoad) {
    // Without this the saved opponents would serve the next run and the damaged answer would never
    // be asked for.
    Get<Library>().Get<TournamentUsers>()->Data.clear();
    Server().Spoil(TestServer::Damage::Truncated, "/proc/tournament_opp/");
    Server().ForgetRequests();
    Restart();
    EXPECT_EQ(Tournaments().GetTournamentUserData(&Active()), nullptr);
    EXPECT_FALSE(Tournaments().AllTournamentsValidated());
    Server().Recover();
    Restart();
    EXPECT_NE(Tournaments().GetTournamentUserData(&Active()), nullptr);
    EXPECT_TRUE(Tournaments().AllTournamentsValidated());
}

TEST_F(ClassicTournamentTest, AnUnreadableOpponentsFileIsFetchedAgain) {
    Quit();
    // Written between `Quit` and `Start`, so the next run is the one to read the broken text.
    // Because the game is not brought back through `Restart`, the payment watcher has to be
    // subscribed by hand.
    Get<IFileSystem>().Write(Get<PersistentFolder>().PathOf("Tournaments.json"), "{\"Data\":[{\"Users\":7");
    Server().ForgetRequests();
    Start();
    WatchPayments();
    const TournamentUserListData* list = Tournaments().GetTournamentUserData(&Active());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Users.size(), 50u);
    EXPECT_EQ(Server().Requests("GET", "/proc/tournament_opp/").size(), 1u);
}

TEST_F(ClassicTournamentTest, AShortOpponentsAnswerIsUsedAsItCame) {
    Get<Library>().Get<TournamentUsers>()->Data.clear();
    Server().Spoil(TestServer::Damage::WrongShape, "/proc/tournament_opp/");
    Restart();
    const TournamentUserListData* list = Tournaments().GetTournamentUserData(&Active());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Users.size(), 2u) << "the one user of the answer, and the player";
    // The player is appended behind the opponents that came, however few these are, and a short
    // list still counts as validated.
    EXPECT_TRUE(list->Users.back().Me);
    EXPECT_TRUE(Tournaments().AllTournamentsValidated());
}

TEST_F(ClassicTournamentTest, AWorseRankCountsAsAChangeOnlyFromTheTopTwentyFive) {
    TournamentProgress& active = Entered();
    int change = 0;
    // Each round gives the last rank, the present rank and whether that counts as a change.
    // Falling from 30 to 31 does not and from 25 to 26 does, because the old rank decides. Rising
    // from 8 to 5 counts too, while 0 stands for no earlier rank to compare with.
    for (const auto& [last, now, reported] : {std::tuple{30, 31, false}, {25, 26, true}, {8, 5, true}, {0, 5, false}}) {
        PlaceAt(active, now);
        Tournaments().LastTournamentRank = last;
        EXPECT_EQ(Tournaments().IsTournamentRankChanged(change), reported) << last << " to " << now;
    }
}

TEST_F(ClassicTournamentTest, TheTopRankPopupCountsAsShownEvenWhenTheSpinsKeepItBack) {
    TournamentProgress& active = Entered();
    active.LeaderboardSeen = true;
    PlaceAt(active, 5);
    active.Rank = 5;
    // Equal to the present rank, so no rank change is due and the top rank popup is the step under
    // test.
    Tournaments().LastTournamentRank = 5;
    Stats().TotalSpins = 100;
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    EXPECT_EQ(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::None);
    const auto entry = Get<PopupHistoryService>().TryGet(PopupHistoryTarget::TournamentTopRanks(active.Identifier));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Information.ShowInfo, PopupShowInfo::Show);

    // The first call marked the popup as shown although it returned no step. The mark is set back
    // so that the second call can differ through its 130 spins.
    entry->Information.ShowInfo = PopupShowInfo::Hide;
    Stats().TotalSpins = 130;
    EXPECT_EQ(Tournaments().NextTournamentStep(condition, record), TournamentFlowStep::Leaderboard);
    EXPECT_EQ(condition, AutospinCondition::NormalState);
}

TEST_F(ClassicTournamentTest, ARankMovedByATaskHoldsNoTapsWhileOneMovedByAChapterDoesOnTheBareMainScreen) {
    TournamentProgress& active = Entered();
    active.LeaderboardSeen = true;
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    for (const auto& [action, held] : {std::pair{TournamentActionType::UnitUpgrade, false},
                                       {TournamentActionType::GainedCoins, false},
                                       {TournamentActionType::VillageLevelUp, true}}) {
        // Rank and last rank are set anew in each round, so every action meets the same rise from
        // 30 to 20 and the action type alone decides whether the screen is held.
        PlaceAt(active, 20);
        Tournaments().LastTournamentRank = 30;
        Tournaments().RewardAction(action, false, 1000, 1);
        const TournamentFlowStep step = Tournaments().NextTournamentStep(condition, record);
        EXPECT_EQ(step == TournamentFlowStep::RankAnimation, held) << ToString(action);
        EXPECT_EQ(Get<InteractionMutex>().IsLocked(), held) << ToString(action);
        EXPECT_EQ(condition, held ? AutospinCondition::MutexLocked : AutospinCondition::NormalState);
        // The chapter's action leaves the mutex locked. Releasing it after each round keeps one
        // round's lock from being read as the next one's result.
        Get<InteractionMutex>().Release();
    }
}

TEST_F(ClassicTournamentTest, OpponentsMoveSafelyWhenThePlayerHasSpentNoEnergy) {
    TournamentProgress& active = Entered();
    active.Points = 400;
    // The player has made 100 spins since the entry but spent no energy, so any rate per energy
    // has zero to work with. The limits on the points below would show a count that turned
    // negative or ran away.
    Stats().TotalSpins = active.SpinsAtUnlock + 100;
    active.EnergyUsed = 0;
    Server().MoveClock(TimeSpan::FromHours(20));
    Away(60);
    Tournaments().UpdateTournamentData(Active());
    for (const TournamentUserData& user : Tournaments().GetTournamentUserData(&Active())->Users) {
        EXPECT_GE(user.Points, 0);
        EXPECT_LT(user.Points, 1'000'000);
    }
}

TEST_F(ClassicTournamentTest, TrophiesOfOneKindShareAnEntryAndStayNewUntilSeen) {
    TrophyService& trophies = Get<TrophyService>();
    int awarded = 0, seen = 0;
    Get<SignalBus>().Subscribe<TrophyAwardedSignal>(this, [&] { ++awarded; });
    Get<SignalBus>().Subscribe<TrophiesSeenSignal>(this, [&] { ++seen; });
    trophies.TrophiesSeen();
    EXPECT_EQ(seen, 0) << "nothing to see yet";
    trophies.ClaimRealtimeTournamentTrophy(7, 1);
    EXPECT_FALSE(trophies.TrophyNotificationFreeze.Value()) << "tier None awards nothing";
    // This call awards a gold trophy, so with the next line there are two of that kind. They share
    // one entry with a count of 2, and the total of 3 adds up the counts rather than the entries.
    trophies.ClaimRealtimeTournamentTrophy(3, 9);
    trophies.AwardTrophy(TrophyType::Gold);
    trophies.AwardTrophy(TrophyType::Top2);
    EXPECT_THAT(Get<Library>().Get<TrophyData>()->Trophies,
                ElementsAre(Trophy{TrophyType::Gold, 2, true}, Trophy{TrophyType::Top2, 1, true}));
    EXPECT_EQ(trophies.UnlockedTrophyCount(), 3);
    EXPECT_EQ(awarded, 3);
    EXPECT_TRUE(trophies.TrophyNotificationFreeze.Value());
    // A moment of game time has to pass before the header's dot follows the trophy state; the same
    // holds after the trophies are seen.
    Seconds(0.1f);
    EXPECT_TRUE(Find("ProfileDot").IsActiveInHierarchy()) << "the header shows that a trophy is new";
    trophies.TrophiesSeen();
    EXPECT_FALSE(trophies.IsAnyTrophyNew());
    EXPECT_EQ(seen, 1);
    Seconds(0.1f);
    EXPECT_FALSE(Find("ProfileDot").IsActiveInHierarchy());
    // The list of visuals has its own order and includes kinds that were not won: `Top1` comes
    // first although none was awarded here.
    EXPECT_EQ(trophies.GetAllTrophyVisuals().front().Type, TrophyType::Top1);
}

} // namespace

namespace {

// Checks the side badge on its own, with a slot and view made by the test.
class TournamentBadgeLookTest : public GameTest {};

TEST_F(TournamentBadgeLookTest, TheFirstTournamentShownPicksTheBadgeAndLaterOnesKeepIt) {
    BaseWindowSimple* window = Get<SidePanelController>().GetWindow();
    ASSERT_NE(window, nullptr);
    const auto trophyOf = [](SceneObject* badge) {
        return badge->FindDeep("Trophy")->GetComponent<Image>()->GetSprite()->Name;
    };
    for (const auto& [first, later, sprite] : {std::tuple{TournamentType::Coin, TournamentType::Default, "coin"},
                                               std::tuple{TournamentType::Default, TournamentType::Coin, "trophy"}}) {
        SCOPED_TRACE(ToString(first));
        // Declared before the view that is given it, so at the end of each round the view is
        // destroyed first and never outlives its slot.
        BadgeSlot<TournamentBadgeViewData> slot;
        TournamentSpawnableView view(window->Object().CreateChild("Column"), *window);
        view.SetState(slot);
        // The type has to be set before the slot is shown, because showing it creates the badge
        // and settles its look. Both orders of the two types are tried, so neither can pass merely
        // by being the default.
        slot->ViewData.TournamentType = first;
        slot->SetShown(true);
        SceneObject* badge = view.Spawned();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(trophyOf(badge), sprite);
        EXPECT_NE(badge->FindDeep("BonusBar/BarRect"), nullptr) << "the coin look keeps the classic badge's parts";

        slot->ViewData.TournamentType = later;
        slot->SetShown(true);
        EXPECT_EQ(view.Spawned(), badge) << "the badge is never made again";
        EXPECT_EQ(trophyOf(badge), sprite);
    }
}

} // namespace
