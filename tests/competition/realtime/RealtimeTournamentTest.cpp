/*
 * Runs the whole game against a test server and follows a realtime tournament from its unlocking
 * through points, standings and bonus gifts to the claim of the final reward. The fixture changes
 * the server's handouts, starts the game and records each deposit, and the tests then work on the
 * saved tournament through the service, the signals or taps on the windows. Time passes only when
 * a test lets it, so an answer, a poll or a popup needs a Seconds or RunUntil call before it can
 * be checked. The second fixture builds on the first and looks at the badge beside the play
 * screen.
 */
#include "competition/TournamentSideBadges.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/trophies/TrophyService.h"
#include "core/BuildInfo.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/CurrencySignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "server/Backend.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;

/// The whole game against the server, with realtime tournaments switched on by their unlock key, and points reported
/// as a player's build reports them.
class RealtimeTournamentTest : public UnstartedGameTest {
protected:
    // The handouts are changed before Begin, because the game reads them as it starts. The four
    // bonus entries are the numbers behind the later tests: 25 bonus points reach the entries at
    // 10 and 20, which pay 1 + 2 = 3 energy, while those at 50 and 80 belong to the next tier.
    void SetUp() override {
        Json& config = Server().Handout("DynamicConfig");
        Json unlocks = config["EventUnlockConfig"];
        unlocks.Add(Json::Object({{"Type", "real_time_tournaments"}, {"Spins", 0}}));
        config.Set("EventUnlockConfig", unlocks);
        Server().Handout("RealtimeTournaments").Set("BonusRewards", Json::Parse(R"([
            {"Tier": 0, "Points": 10, "Rewards": [{"Type": 3, "Amount": 1}]},
            {"Tier": 0, "Points": 20, "Rewards": [{"Type": 3, "Amount": 2}]},
            {"Tier": 1, "Points": 50, "Rewards": [{"Type": 3, "Amount": 3}]},
            {"Tier": 1, "Points": 80, "Rewards": [{"Type": 3, "Amount": 4}]}])"));
        Begin();
    }
    void Begin() {
        // The override has to be in place before Start builds the game. It fixes the build as not
        // being for development, without which a test run could count as a development build and
        // report no points.
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<RealtimeTournamentBuild>(RealtimeTournamentBuild{false}));
        };
        Start();
        // Subscribes on the running game's bus, which exists only after Start, so this has to be
        // done again in every run.
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            const CurrencyOperationContext& context = deposit.Operation.Context;
            Paid.push_back(context.Context + "/" + context.SubContext + " " +
                           ToString(deposit.Operation.Currency.Type) + " " +
                           std::to_string(deposit.Operation.Currency.Count));
        });
    }
    // Plays a player's closing and reopening of the game with the same saved data and server.
    // Tests call Active() again afterwards instead of using a reference taken before it.
    void Restart() {
        Quit();
        Begin();
    }

    TestServer& Server() { return Device().Server(); }
    RealtimeTournamentService& Service() { return Get<RealtimeTournamentService>(); }
    // Hands out the service's own record, not a copy, so a test that writes Points or Unlocked
    // changes what the game sees. It throws instead of returning null, which ends the test with a
    // message at the first use.
    RealtimeTournamentData& Active() {
        RealtimeTournamentData* active = Service().GetActiveTournament();
        if (!active)
            throw std::runtime_error("no realtime tournament runs");
        return *active;
    }
    /// Asks for the standings and lets the answers come.
    void Refresh(RealtimeTournamentData& tournament) {
        Service().UpdateTournamentOpponents(tournament, TournamentOpponentUpdateType::Normal);
        Seconds(1);
    }
    /// The player, unlocked with `points`, is second of the server's field: one scripted participant has more.
    void SecondBehindOne(RealtimeTournamentData& tournament, int64_t points) {
        tournament.Unlocked = true;
        Refresh(tournament);
        // The order of the two updates matters: the first levels every participant at 1 point and
        // stops their hourly gains, and the second then lifts one of them. With 200 points for the
        // player, that one has 2,000. Without hourly gains, the rank stays at 2 however far a test
        // moves the clock.
        Server().Change([&](server::Backend& backend) {
            backend.Store.Query("UPDATE rtt_participants SET start_points = 1, points_per_hour = 0");
            backend.Store.Query("UPDATE rtt_participants SET start_points = ? WHERE user_id = "
                                "(SELECT min(user_id) FROM rtt_participants)",
                                {points * 10});
        });
        tournament.Points = points;
        Refresh(tournament);
    }
    /// The server's clock past the end, and the game back after it.
    void End(const RealtimeTournamentData& tournament) {
        const int64_t left = tournament.ValidUntil - ServerTime::Now().ToUnixTimestamp();
        // Ten seconds are added so that the clock stands past the end and not on it: with 3,600
        // seconds left, it moves by 3,610.
        Server().MoveClock(TimeSpan::FromSeconds(static_cast<double>(left + 10)));
        Away(20);
    }
    RealtimeTournamentClaimController& Claim() { return Get<RealtimeTournamentClaimController>(); }
    // The game may already have opened the claim popup by itself on the player's return, so the
    // flow is started only when it is not open. The half second lets the popup appear.
    void ShowFlow() {
        if (AutospinCondition condition{}; !IsOpen(UiBlueprintType::RealtimeTournamentClaim))
            Service().TryShowRealTimeTournamentFlow(condition);
        Seconds(0.5f);
    }
    int TrophyCount(TrophyType type) {
        const auto trophies = Get<Library>().Get<TrophyData>();
        const auto found = std::ranges::find(trophies->Trophies, type, &Trophy::Type);
        // A type that was never won has no entry in the saved list, and counts as 0.
        return found == trophies->Trophies.end() ? 0 : found->Count;
    }

    // Deposits in the order they were made, written as context/subcontext, currency and amount,
    // such as "tournament_reward/2 Energy 4". Restart doesn't clear the list, so it covers all
    // runs of a test.
    std::vector<std::string> Paid;
};

TEST_F(RealtimeTournamentTest, AsShippedTheTournamentIsSavedButNeverActiveAndNothingIsAsked) {
    Quit();
    Json& config = Server().Handout("DynamicConfig");
    // SetUp has already added the unlock key and started the game, so the list is rebuilt without
    // that key and the game started anew. The requests are forgotten before Begin, so that those
    // sent during the start are counted too.
    Json unlocks = Json::Array();
    for (const Json& entry : config["EventUnlockConfig"].Items())
        if (entry["Type"].TryString() != "real_time_tournaments")
            unlocks.Add(entry);
    config.Set("EventUnlockConfig", unlocks);
    Server().ForgetRequests();
    Begin();
    const auto cache = Get<Library>().Get<TournamentCacheData>();
    ASSERT_EQ(cache->RealtimeTournaments.size(), 1u) << "the listed tournament has its saved state";
    EXPECT_FALSE(cache->RealtimeTournaments[0].Unlocked);
    EXPECT_EQ(Service().GetActiveTournament(), nullptr) << "175 spins never come";
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    // Long enough for a standings poll to fall due, as the poll test below needs only 32 seconds
    // for one. That no request was sent therefore means that none is made, not that it was still
    // to come.
    Seconds(40);
    EXPECT_EQ(cache->RealtimeTournaments[0].Points, 0);
    EXPECT_TRUE(Server().Requests("PUT", "/rtt/").empty());
    AutospinCondition condition{};
    EXPECT_FALSE(Service().TryShowRealTimeTournamentFlow(condition));

    // The board game's players keep no realtime tournament at all.
    Quit();
    Server().SetGroups({"board_game"});
    Begin();
    EXPECT_TRUE(Get<Library>().Get<TournamentCacheData>()->RealtimeTournaments.empty());
    // Validation must finish with an empty list too, or whatever waits for it would wait forever.
    EXPECT_TRUE(Service().TournamentsValidated());
}

TEST_F(RealtimeTournamentTest, TasksUnlockTheTournamentAndEveryTenPointsAreReportedUnlessTheBuildIsForDevelopment) {
    EXPECT_EQ(Events("rtt-started").size(), 1u);
    RealtimeTournamentData& active = Active();
    EXPECT_EQ(active.UnlockPoints, 10);
    Server().ForgetRequests();
    // Each task gives 4 points while the tournament is locked: two make 8, and the third makes 12,
    // which passes the 10 needed. The second that passes before the check gives a report time to
    // be sent, so its absence means something.
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    Seconds(1);
    EXPECT_FALSE(active.Unlocked);
    EXPECT_TRUE(Server().Requests("PUT", "/rtt/setpoints/").empty()) << "8 points are not reported yet";
    Get<SignalBus>().Fire(TaskCompletedSignal{});
    EXPECT_TRUE(active.Unlocked) << "the third task's entry points pass 10";
    EXPECT_EQ(active.Points, 12) << "the unlock progress counts towards the score";
    Seconds(1);
    const auto reports = Server().Requests("PUT", "/rtt/setpoints/");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().BodyObject()["Points"].TryLong(), 12) << "the total, not the gain";
    EXPECT_GT(active.Rank, 0) << "each report is followed by fresh standings";

    const size_t sent = reports.size();
    // The build that the game was started as decides, once no test overrides it.
    Get<RealtimeTournamentBuild>().DevelopmentBuild.reset();
    Get<BuildInfo>().IsDevelopment = true;
    for (int task = 0; task < 3; ++task)
        Get<SignalBus>().Fire(TaskCompletedSignal{});
    Seconds(1);
    // Once unlocked, a task gives 10 points: 12 + 3 x 10 = 42. The points still count in the game
    // itself, and only the report to the server is held back.
    EXPECT_EQ(active.Points, 42);
    EXPECT_EQ(Server().Requests("PUT", "/rtt/setpoints/").size(), sent) << "a development build reports nothing";
}

// The points of an attack, a raid or a village's level hold the screen while the rank changes. Taken after a spin,
// whose lock was held still, the hold set no deadline of its own and nothing ended it: the spin's ran out half a
// minute later, starting nothing, and the slot machine stood still with its automatic spinning on. Taken on a free
// lock, the lock's own deadline ends it and says so, and nothing else of the hold frees a lock taken after it.
TEST_F(RealtimeTournamentTest, AnAttacksPointsHoldTheScreenForTheirSecondsThoughASpinHeldItBefore) {
    Active().Unlocked = true;
    InteractionMutex& mutex = Get<InteractionMutex>();
    for (const bool spinHeldIt : {false, true}) {
        // The action leaves an animation waiting, and the check below takes it and holds the
        // screen. The spin's lock is taken in between, so in the second round the hold finds the
        // mutex already locked.
        Service().RewardAction(TournamentActionType::Attack, false, 1);
        if (spinHeldIt)
            mutex.Acquire("Spinner-do-spin", 30);
        // The events pile up over both rounds, so the count before the hold is subtracted from the
        // one after it.
        const size_t fallbacks = Events("mutex-fallback").size();
        ASSERT_TRUE(Service().CheckForTournamentPointAnimation());
        EXPECT_FALSE(Service().CheckForTournamentPointAnimation()) << "once for each action";
        // The two waits look half a second before the hold's end and half a second after it, which
        // pins down its length from both sides.
        Seconds(RealtimeTournamentService::PointAnimationSeconds - 0.5f);
        EXPECT_TRUE(mutex.IsLocked());
        Seconds(1);
        EXPECT_FALSE(mutex.IsLocked()) << (spinHeldIt ? "after a spin" : "alone");
        EXPECT_EQ(Events("mutex-fallback").size() - fallbacks, spinHeldIt ? 0u : 1u);
    }

    // Nor does its end free the lock of a spin taken after the hold's lock let go, whoever held that one.
    for (const bool spinHeldIt : {false, true}) {
        Service().RewardAction(TournamentActionType::Raid, false, 1);
        if (spinHeldIt)
            mutex.Acquire("Spinner-raid-finished", 30);
        ASSERT_TRUE(Service().CheckForTournamentPointAnimation());
        Seconds(1);
        mutex.Release();
        mutex.Acquire("Spinner-do-spin", 30);
        // One second of the hold has already passed, so this wait runs one second beyond its
        // planned end. If that end still released the mutex, it would free the new spin's lock
        // here.
        Seconds(RealtimeTournamentService::PointAnimationSeconds);
        EXPECT_TRUE(mutex.IsLocked()) << "the hold's end freed the lock of a spin taken after it"
                                      << (spinHeldIt ? ", under a spin's lock" : "");
        // Lets go of the spin's lock, so that the next round starts with a free mutex.
        mutex.Release();
    }
}

TEST_F(RealtimeTournamentTest, AnEndedTournamentWaitsForItsStandingsThenPaysThePlaceTheTrophyAndOneHistoryEntry) {
    RealtimeTournamentData& active = Active();
    SecondBehindOne(active, 200);
    ASSERT_EQ(active.Rank, 2);
    // The identifier is kept because an ended tournament is no longer the active one and has to be
    // looked up by its number.
    const int identifier = active.Identifier;
    // Set only after SecondBehindOne, whose own refreshes wait just one second and would miss an
    // answer that takes five. The six seconds further down then outlast the delay.
    Server().Delay(5, "/rtt/getstate");
    End(active);
    ShowFlow();
    ASSERT_TRUE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
    EXPECT_FALSE(Claim().Shown().Finalized) << "a loading panel until the answer";
    EXPECT_TRUE(Paid.empty());
    Seconds(6);
    ASSERT_TRUE(Claim().Shown().Finalized);
    // A copy, so that the claim below cannot change the values that the history entry is compared
    // with.
    const RealtimeTournamentData ended = *Service().GetTournamentById(identifier);
    EXPECT_EQ(Service().GetMyTier(&ended), RealtimeTournamentTiers::Top10);
    const TournamentReward reward = Service().GetTournamentReward(&ended, RealtimeTournamentTiers::Top10, 2);
    EXPECT_EQ(reward.Energy, 4) << "the row of position 2";
    EXPECT_EQ(reward.Chest, ChestType::SILVER);
    EXPECT_EQ(Claim().Shown().TrophyData.Icon, "trophies/trophy_top2");
    EXPECT_EQ(Claim().Shown().SingleRewardIndex, -1);

    Tap("TournamentPanel/Collect");
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
    EXPECT_THAT(Paid, Contains("tournament_reward/2 Coins " + std::to_string(reward.Coins)));
    EXPECT_THAT(Paid, Contains("tournament_reward/2 Energy 4"));
    EXPECT_EQ(TrophyCount(TrophyType::Top2), 1);
    const auto history = Get<Library>().Get<TournamentHistoryData>();
    ASSERT_EQ(history->History.size(), 1u);
    EXPECT_EQ(history->History[0].Rank, 2);
    EXPECT_EQ(history->History[0].Ended, ended.ValidUntil);
    EXPECT_EQ(Events("rtt-claimed").size(), 1u);
    EXPECT_TRUE(Service().GetTournamentById(identifier)->Claimed);

    // A second claim of the same tournament pays nothing, adds nothing and wins no second trophy.
    const size_t payments = Paid.size();
    Service().ClaimTournamentReward(reward, *Service().GetTournamentById(identifier));
    EXPECT_FALSE(Service().ClaimWithTrophy(reward, *Service().GetTournamentById(identifier)));
    EXPECT_EQ(Paid.size(), payments);
    EXPECT_EQ(TrophyCount(TrophyType::Top2), 1);
    EXPECT_EQ(Events("rtt-claimed").size(), 1u);
    AutospinCondition condition{};
    // The flow may return true for something else that it shows, so the test fails only if the
    // claim popup has opened as well.
    EXPECT_FALSE(Service().TryShowRealTimeTournamentFlow(condition) &&
                 IsOpen(UiBlueprintType::RealtimeTournamentClaim));
}

TEST_F(RealtimeTournamentTest, AForceCloseBeforeTheAnswerPaysNothingAndTheTournamentWaitsForALongAbsence) {
    RealtimeTournamentData& active = Active();
    SecondBehindOne(active, 200);
    const int identifier = active.Identifier;
    // The answers are dropped before the end is reached, so the claim popup stays on its loading
    // panel, where the Force button is. Closing it there must leave the reward unclaimed, since no
    // final rank is known to pay for.
    Server().DropAnswers("/rtt/getstate");
    End(active);
    ShowFlow();
    ASSERT_TRUE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
    Tap("LoadingPanel/Force");
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
    EXPECT_TRUE(Paid.empty());
    EXPECT_EQ(TrophyCount(TrophyType::Top2), 0);
    EXPECT_TRUE(Get<Library>().Get<TournamentHistoryData>()->History.empty());
    EXPECT_FALSE(Service().GetTournamentById(identifier)->Claimed);

    // The standings that come late change nothing, and the flow passes the tournament by until the player has been
    // away for long.
    Server().Recover();
    Service().UpdateTournamentOpponents(*Service().GetTournamentById(identifier), TournamentOpponentUpdateType::Normal);
    Seconds(2);
    AutospinCondition condition{};
    // The result is ignored, because what counts is whether the claim popup opens.
    Service().TryShowRealTimeTournamentFlow(condition);
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
    EXPECT_TRUE(Paid.empty());
    // Called directly in place of a long absence. The tournament was only put aside and never
    // marked as claimed, so the flow can offer it again.
    Service().ResetForcedCloseTournaments();
    ShowFlow();
    EXPECT_TRUE(IsOpen(UiBlueprintType::RealtimeTournamentClaim));
}

TEST_F(RealtimeTournamentTest, AFailedStandingsAnswerNeitherStopsThePollNorLeavesValidationUnfinished) {
    RealtimeTournamentData& active = Active();
    active.Unlocked = true;
    // Forced before the restart, so that the request made during validation is the one that fails.
    // The flag set on the old run's record must have been saved, which the check of Active() after
    // the restart confirms.
    Server().Force(500, "/rtt/getstate");
    Restart();
    ASSERT_TRUE(Active().Unlocked);
    EXPECT_FALSE(Server().Requests("PUT", "/rtt/getstate/").empty());
    EXPECT_TRUE(Service().TournamentsValidated()) << "the failed validation answer let it finish";
    EXPECT_EQ(Active().Rank, 0);

    Server().Recover();
    Seconds(32);
    EXPECT_GT(Active().Rank, 0) << "the next poll asked again";

    // So does an answer that says no, as for a tournament that the server no longer knows.
    Server()
        .Handout("RealtimeTournaments")
        .Set("Tournaments", Json::Parse(R"([{"Identifier": 100000, "Period": 3, "Duration": 3}])"));
    const size_t before = Server().Requests("PUT", "/rtt/getstate/").size();
    // Sixty-two seconds cover two polls. One more request would only show that the poll was still
    // running when the refusal came, while the second shows that it went on afterwards.
    Seconds(62);
    EXPECT_GE(Server().Requests("PUT", "/rtt/getstate/").size(), before + 2);
}

TEST_F(RealtimeTournamentTest, TheServersParticipantsScoreOnItsClockUntilTheEndAndItsTiersDescend) {
    const int identifier = Active().Identifier;
    Active().Unlocked = true;
    // Looks the tournament up by its number on each call, so that it also works after the end.
    // Without standings it returns -1, which no real score gives.
    const auto leader = [&] {
        Refresh(*Service().GetTournamentById(identifier));
        const RealtimeUsers* standings = Service().GetTournamentUsers(identifier);
        return standings && !standings->TopUsers.empty() ? standings->TopUsers[0].Points : -1;
    };
    const int64_t first = leader();
    const RealtimeUsers& standings = *Service().GetTournamentUsers(identifier);
    EXPECT_EQ(standings.TopUsers.size(), 25u);
    ASSERT_EQ(standings.Tiers.size(), 7u);
    // A lookup from the top tier down needs minimums that never rise, and the last one at 0 gives
    // every score a tier.
    for (size_t tier = 1; tier < standings.Tiers.size(); ++tier)
        EXPECT_LE(standings.Tiers[tier].MinPoints, standings.Tiers[tier - 1].MinPoints);
    EXPECT_EQ(standings.Tiers.back().MinPoints, 0);
    EXPECT_EQ(Service().GetTournamentById(identifier)->ParticipantCount, 61) << "60 scripted and the player";
    EXPECT_FALSE(Get<Library>().Get<RealtimeTournamentUsers>()->UserDatas.empty()) << "their names came too";

    Server().MoveClock(TimeSpan::FromHours(6));
    const int64_t later = leader();
    EXPECT_GT(later, first);
    End(*Service().GetTournamentById(identifier));
    const int64_t final = leader();
    // The same six hours that raised the leader's score before the end must leave it unchanged
    // now, so the server has to stop counting at the end and not at the time of the request.
    Server().MoveClock(TimeSpan::FromHours(6));
    EXPECT_EQ(leader(), final) << "the standings stand still after the end";
}

TEST_F(RealtimeTournamentTest, TheTierFollowsTheServersMinimumsAndTheTopTwentyFive) {
    RealtimeTournamentData& active = Active();
    auto users = Get<Library>().Get<RealtimeTournamentUsers>();
    // The old standings go first, so that the tournament has a single entry and the lookup can't
    // find the server's own minimums.
    std::erase_if(users->Data, [&](const RealtimeUsers& entry) { return entry.Identifier == active.Identifier; });
    users->Data.push_back({active.Identifier, {{1000, 1}, {500, 1}, {200, 1}, {100, 1}, {50, 1}, {10, 1}}, {}, {}});
    using enum RealtimeTournamentTiers;
    const struct {
        int64_t Points;
        int Rank;
        // 1,200 points pass the top minimum of 1,000, but rank 30 is outside the first 25, so the
        // player drops to Grand Master. Rank 0, not yet known, doesn't exclude anyone. 300 points
        // lie between 200 and 500 and give Master, and 5 points are below the last minimum of 10
        // and give Wood.
        RealtimeTournamentTiers Tier;
    } cases[] = {{1200, 30, GrandMaster}, {1200, 25, Top10}, {1200, 0, Top10},
                 {600, 30, GrandMaster},  {300, 30, Master}, {5, 30, Wood}};
    for (const auto& [points, rank, tier] : cases) {
        active.Points = points;
        active.Rank = rank;
        EXPECT_EQ(Service().GetMyTier(&active), tier) << points << " points at rank " << rank;
    }
}

TEST_F(RealtimeTournamentTest, TheBonusBarHandsOutReachedEntriesInOrderAndSkipsOneWithoutRewards) {
    RealtimeTournamentData& active = Active();
    active.Unlocked = true;
    active.BonusPoints = 25;
    BonusRewardData data;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(data));
    // The counter is also the index of the next entry to hand out: after 2, the entry at 50 points
    // is next, and 25 points don't reach it. At 80 points the last entry counts as reached, so the
    // limit is inclusive.
    EXPECT_EQ(active.BonusRewardCollected, 2);
    EXPECT_THAT(data.TierIds, ElementsAre(0, 0));
    EXPECT_EQ(data.BonusRewards.size(), 2u);
    EXPECT_FALSE(Service().GetAndClaimTournamentBonusRewards(data));

    active.BonusPoints = 80;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(data));
    EXPECT_THAT(data.TierIds, ElementsAre(1, 1));
    EXPECT_FALSE(Service().CheckIfAddOnActiveNew(&active)) << "all handed out";

    // An entry that pays nothing is passed over, not held up at.
    auto configs = Get<Library>().Get<RealtimeTournamentConfigs>();
    RealtimeRewardConfig& config =
        *std::ranges::find(configs->Data, int64_t{active.Identifier}, &RealtimeRewardConfig::Identifier);
    // Empties the entry at 20 points. With 60 points the entries at 10, 20 and 50 are reached, so
    // the counter moves to 3, but only the two that pay appear in the tier list.
    config.BonusRewards[1].Rewards.clear();
    active.BonusRewardCollected = 0;
    active.BonusPoints = 60;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(data));
    EXPECT_EQ(active.BonusRewardCollected, 3);
    EXPECT_THAT(data.TierIds, ElementsAre(0, 1));
}

TEST_F(RealtimeTournamentTest, TheStandingsBarFillsToTheEarnedPointsWhileClosingWaitsThenHandsOutTheGifts) {
    Active().Unlocked = true;
    Refresh(Active());
    Active().BonusPoints = 25;
    // The difference between the earned points and the displayed ones makes the bar fill when the
    // window opens. With both at 25 there would be no filling for the close button to wait for.
    Active().BonusPointsDisplay = 0;
    Get<UiOrchestrator>().Open(UiBlueprintType::RealtimeTournament);
    Seconds(0.5f);
    ASSERT_TRUE(IsOpen(UiBlueprintType::RealtimeTournament));
    Tap("RealtimeTournament/Close");
    EXPECT_TRUE(IsOpen(UiBlueprintType::RealtimeTournament)) << "the bar is still filling";
    EXPECT_EQ(Active().BonusPointsDisplay, 0);

    // The displayed points were still 0 during the filling, so their reaching 25 marks its end. By
    // then the gifts must have been handed out too.
    ASSERT_TRUE(RunUntil([&] { return Active().BonusPointsDisplay == 25; }));
    EXPECT_EQ(Active().BonusRewardCollected, 2) << "the gifts of 10 and 20 points";
    // The next tier's gifts, 50 and 80 points, stand along the bar in order, short of its end.
    const auto& bar = *Get<RealtimeTournamentController>().Shown().BonusRewardInfoData;
    ASSERT_EQ(bar.TierAnims.size(), 1u);
    const auto& gifts = bar.TierAnims.front().RewardItems;
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_FALSE(bar.Animate);
    EXPECT_GT(gifts[0].Position, 0);
    EXPECT_LT(gifts[0].Position, gifts[1].Position);
    EXPECT_LE(gifts[1].Position, 800);
}

TEST_F(RealtimeTournamentTest, TheStandingsCountTheGiftsThatAPopupOverThemPaid) {
    Active().Unlocked = true;
    Refresh(Active());
    // Equal values leave the bar nothing to fill, and 5 points are below the first entry at 10.
    // The count can therefore change only through the line below that sets BonusRewardCollected,
    // which takes the place of the popup's payment.
    Active().BonusPoints = Active().BonusPointsDisplay = 5;
    Get<UiOrchestrator>().Open(UiBlueprintType::RealtimeTournament);
    const auto shown = [&] { return Get<RealtimeTournamentController>().Shown().BonusRewardInfoData->TierAmount; };
    ASSERT_TRUE(
        RunUntil([&] { return IsOpen(UiBlueprintType::RealtimeTournament) && shown() == "Bonus gifts 0/4"; }, 5))
        << shown();
    Active().BonusRewardCollected = 1;
    EXPECT_TRUE(RunUntil([&] { return shown() == "Bonus gifts 1/4"; }, 1)) << shown();
}

TEST_F(RealtimeTournamentTest, StartUpBonusRewardsCountAsCollectedOnlyWhenPaid) {
    RealtimeTournamentData& active = Active();
    active.Unlocked = true;
    active.BonusPoints = 25;
    Restart();
    // The start has added up the gifts but not paid them, so the counter must stay at 0. If it
    // moved here, a player who quit before the popup would lose the 3 energy.
    EXPECT_EQ(Active().BonusRewardCollected, 0);
    ASSERT_EQ(Service().FailedTournamentBonusRewards().size(), 1u) << "one sum per currency";
    EXPECT_EQ(Service().FailedTournamentBonusRewards()[0].Count, 3);

    Restart();
    ASSERT_EQ(Service().FailedTournamentBonusRewards().size(), 1u) << "a run that ended first offers them again";
    // The start-up popup pays them as it opens, and the bar's own popup does not pay them a second time.
    ASSERT_TRUE(Service().TryShowPregameTournamentBonusRewards());
    Seconds(0.5f);
    EXPECT_EQ(Active().BonusRewardCollected, 2);
    EXPECT_THAT(Paid, Contains("bonus_event_reward/Regular Energy 3"));
    TournamentBonusBarData next;
    BonusRewardData claimed;
    // Both ways into the bar's own popup are closed now: the check finds nothing due, and the
    // claim finds nothing to hand out.
    EXPECT_FALSE(Service().CheckTournamentBonusRewards(next));
    EXPECT_FALSE(Service().GetAndClaimTournamentBonusRewards(claimed));
}

TEST_F(RealtimeTournamentTest, StartUpBonusRewardsWhosePopupMissedItsTurnShowInTheBarsOwnPopup) {
    RealtimeTournamentData& active = Active();
    active.Unlocked = true;
    active.BonusPoints = 25;
    Restart();
    ASSERT_EQ(Service().FailedTournamentBonusRewards().size(), 1u);
    // Another popup took the start-up turn; the bar filled in the standings, whose own popup must show the gifts.
    TournamentBonusBarData due;
    // This call only reports what is due. The claim that follows takes the start-up gifts over,
    // after which neither popup offers them again, and the payment is a separate step that the
    // caller makes.
    ASSERT_TRUE(Service().CheckTournamentBonusRewards(due));
    EXPECT_EQ(due.Rewards, std::vector{PlayerCurrency(CurrencyType::Energy, 3)});
    BonusRewardData claimed;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(claimed));
    EXPECT_EQ(claimed.BonusRewards, std::vector{PlayerCurrency(CurrencyType::Energy, 3)});
    EXPECT_TRUE(claimed.Realtime);
    EXPECT_TRUE(claimed.TierIds.empty()) << "paid as the start-up gifts";
    EXPECT_FALSE(Service().TryShowPregameTournamentBonusRewards()) << "they are shown once";
    EXPECT_FALSE(Service().CheckTournamentBonusRewards(due));
    BonusRewardData again;
    EXPECT_FALSE(Service().GetAndClaimTournamentBonusRewards(again));
    Service().PayTournamentBonusRewards(claimed);
    EXPECT_EQ(Active().BonusRewardCollected, 2);
    EXPECT_THAT(Paid, Contains("bonus_event_reward/Regular Energy 3"));
    // Reaches the third entry, which pays 3 energy, as much as the first two together. The equal
    // amounts could hide a repeated payment of the old gifts, so the counter's step from 2 to 3 is
    // checked too.
    Active().BonusPoints = 50;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(claimed));
    EXPECT_EQ(claimed.BonusRewards, std::vector{PlayerCurrency(CurrencyType::Energy, 3)}) << "the next entry only";
    EXPECT_EQ(Active().BonusRewardCollected, 3);
}

TEST_F(RealtimeTournamentTest, StartUpEntriesThatPayNothingHoldNoLaterOnes) {
    Server().Handout("RealtimeTournaments").Set("BonusRewards", Json::Parse(R"([
        {"Tier": 0, "Points": 10, "Rewards": []},
        {"Tier": 0, "Points": 20, "Rewards": []},
        {"Tier": 1, "Points": 50, "Rewards": [{"Type": 3, "Amount": 3}]}])"));
    // The first restart loads the changed entries, since SetUp started the game with the usual
    // ones. The second start then finds 25 points and two reached entries that pay nothing.
    Restart();
    RealtimeTournamentData& active = Active();
    active.Unlocked = true;
    active.BonusPoints = 25;
    Restart();
    ASSERT_TRUE(Service().FailedTournamentBonusRewards().empty());
    EXPECT_FALSE(Service().TryShowPregameTournamentBonusRewards());
    Active().BonusPoints = 50;
    BonusRewardData claimed;
    ASSERT_TRUE(Service().GetAndClaimTournamentBonusRewards(claimed)) << "the bar passes over the empty entries";
    EXPECT_EQ(claimed.BonusRewards, std::vector{PlayerCurrency(CurrencyType::Energy, 3)});
    // Claiming at 50 points moves the counter from 0 past both empty entries to 3. If an empty
    // entry stopped the count, the gift at 50 could not be reached.
    EXPECT_EQ(Active().BonusRewardCollected, 3);
}

} // namespace

/// The badge beside the play screen, and its two bubbles.
class RealtimeTournamentBadgeTest : public RealtimeTournamentTest {
protected:
    const RealtimeTournamentBadgeViewData& Badge() {
        // Rebuilds the badge's data on each call, so a test sees its latest changes. The rebuild
        // also acts: it makes the tier bubble's history entry and uses up the request to show the
        // bonus bubble. The result refers to the live data, so a test that needs it for longer
        // takes a copy.
        Get<SidePanelController>().UpdateAllStates();
        const auto& slot = Get<TournamentSideBadges>().RealTimeTournamentData();
        if (!slot || slot->Disabled)
            throw std::runtime_error("the realtime badge is hidden");
        return slot->ViewData;
    }
    /// The player, unlocked with 300 points at rank 30, stands in Master; Grand Master starts at 500.
    void InMaster() {
        RealtimeTournamentData& active = Active();
        active.Unlocked = true;
        auto users = Get<Library>().Get<RealtimeTournamentUsers>();
        std::erase_if(users->Data, [&](const RealtimeUsers& entry) { return entry.Identifier == active.Identifier; });
        users->Data.push_back({active.Identifier, {{1000, 1}, {500, 1}, {200, 1}, {100, 1}, {50, 1}, {10, 1}}, {}, {}});
        active.Points = 300;
        active.Rank = 30;
    }
    PopupHistoryTarget TierBubble() { return PopupHistoryTarget::RealtimeTournamentTierInfo(Active().Identifier); }
    void Dispatch(std::string_view subtype, std::any data) {
        // Sends the event by the side panel's own dispatcher, as if the bubble's view had raised
        // it. The data travels as std::any, so its type must be exactly the one that the handler
        // expects.
        Root().GetComponentInChildren<SidePanelWindow>()->EventDispatcher().Dispatch(
            {std::move(data), "", std::string(subtype)});
    }
};

TEST_F(RealtimeTournamentBadgeTest, TheTierBubbleShowsWhileItsHistoryEntryLetsItAndHidesWhenClosedOrAfterAnAttack) {
    InMaster();
    PopupHistoryService& history = Get<PopupHistoryService>();
    EXPECT_TRUE(Badge().TierInfoBubbleData.Disabled) << "a new entry has no say yet";
    ASSERT_TRUE(history.TryGet(TierBubble())) << "the badge makes the bubble's entry";
    EXPECT_EQ(Badge().TierInfoBubbleData.Identifier, TierBubble());

    history.ChangeShowInfo(TierBubble(), PopupShowInfo::Show);
    // Copied, since later Badge() calls rebuild the data and this value is sent back with the
    // closing event. Grand Master starts at 500 and the player has 300, which leaves 200 points to
    // go.
    const RealtimeTournamentTierInfoNotificationViewData shown = Badge().TierInfoBubbleData;
    EXPECT_FALSE(shown.Disabled);
    EXPECT_EQ(shown.TierTitle, "Next: Grand Master");
    EXPECT_EQ(shown.PointsNeeded, "200 points to go");
    EXPECT_FALSE(shown.Rewards.empty());

    Dispatch(RealtimeTournamentTierInfoNotification::EventClosed, shown);
    // The closing is written to the history entry and not just to the view, so the next rebuild of
    // the badge keeps the bubble hidden.
    EXPECT_EQ(history.TryGet(TierBubble())->Information.ShowInfo, PopupShowInfo::Hide);
    EXPECT_TRUE(Badge().TierInfoBubbleData.Disabled);

    // Points from an attack hide it at the end of the action's checks.
    history.ChangeShowInfo(TierBubble(), PopupShowInfo::Show);
    Service().SetTournamentTierInfoNotifState(true);
    Get<SignalBus>().Fire<AfterSpinCheckDone>();
    EXPECT_FALSE(Service().GetTournamentTierInfoNotifState());
    EXPECT_EQ(history.TryGet(TierBubble())->Information.ShowInfo, PopupShowInfo::Hide);
    EXPECT_TRUE(Badge().TierInfoBubbleData.Disabled);

    // At the top there is no next tier to show.
    history.ChangeShowInfo(TierBubble(), PopupShowInfo::Show);
    // Rank 3 with 1,200 points meets both conditions of the top tier, a place in the first 25 and
    // the minimum of 1,000. The entry still says Show, so it is the missing next tier that hides
    // the bubble.
    Active().Rank = 3;
    Active().Points = 1200;
    EXPECT_TRUE(Badge().TierInfoBubbleData.Disabled);
}

TEST_F(RealtimeTournamentBadgeTest, TheBonusBubbleShowsTheBestGiftForFiveSecondsThenWaitsSixHoursForEitherBadge) {
    InMaster();
    // Seven hours ago is beyond the six-hour wait, so the bubble may show again. This has to be
    // set before the first Badge() call, which decides about it.
    Get<Library>().Get<GameStats>()->LastTournamentInfoSeen = ServerTime::Now().AddHours(-7);
    InfoMsngrService& info = Get<InfoMsngrService>();
    info.CanShowRealtimeTournamentInfo = true;
    ASSERT_TRUE(Service().CheckIfAddOnActiveNew(&Active()));
    const TournamentBadgeBonusInfoViewData bubble = Badge().BonusInfoData;
    EXPECT_FALSE(bubble.Disabled);
    ASSERT_EQ(bubble.RewardDatas.size(), 1u);
    EXPECT_EQ(bubble.RewardDatas[0].Type, CurrencyType::Energy);
    EXPECT_EQ(bubble.RewardDatas[0].Amount, "4") << "the bar's last gift";
    // The first rebuild used up the flag, so the second one shows the bubble because its time is
    // still running and not because it was asked for again.
    EXPECT_FALSE(info.CanShowRealtimeTournamentInfo);
    EXPECT_FALSE(Badge().BonusInfoData.Disabled) << "still within its five seconds";

    // Its close button puts it away at once. (The standings have been seen, so that they don't open over it.)
    Active().LastKnownTier = RealtimeTournamentTiers::Top10;
    Active().LeaderboardSeen = true;
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    ASSERT_TRUE(Find("RealtimeTournamentBadge/BonusInfo").IsActiveInHierarchy());
    Tap("RealtimeTournamentBadge/BonusInfo/Close");
    Seconds(1);
    EXPECT_FALSE(Find("RealtimeTournamentBadge/BonusInfo").IsActiveInHierarchy());
    EXPECT_TRUE(Badge().BonusInfoData.Disabled);

    // Both flags are raised again, so the bubble stays away because of the time of the last
    // showing, which was renewed when it appeared.
    info.CanShowRealtimeTournamentInfo = info.CanShowTournamentInfo = true;
    EXPECT_TRUE(Badge().BonusInfoData.Disabled) << "six hours have not passed";
}

TEST_F(RealtimeTournamentBadgeTest, TheBonusBubbleGoesFromTheRealtimeBadgeWhenItsFiveSecondsRunOut) {
    InMaster();
    Get<Library>().Get<GameStats>()->LastTournamentInfoSeen = ServerTime::Now().AddHours(-7);
    Get<InfoMsngrService>().CanShowRealtimeTournamentInfo = true;
    Active().LastKnownTier = RealtimeTournamentTiers::Top10;
    Active().LeaderboardSeen = true;
    // This call starts the five seconds. The bubble is still there after the first two, and the
    // five seconds waited further down take it well past its end.
    ASSERT_FALSE(Badge().BonusInfoData.Disabled);
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    ASSERT_TRUE(Find("RealtimeTournamentBadge/BonusInfo").IsActiveInHierarchy());
    Seconds(5);
    EXPECT_FALSE(Find("RealtimeTournamentBadge/BonusInfo").IsActiveInHierarchy());
    // Reads the slot directly, because Badge() would rebuild the data first. The bubble must have
    // been put away by the running game itself, not by the test's look at it.
    EXPECT_TRUE(Get<TournamentSideBadges>().RealTimeTournamentData()->ViewData.BonusInfoData.Disabled);
}
