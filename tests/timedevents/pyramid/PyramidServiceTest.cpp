/*
 * Covers the rules of the pyramid quest: reading mission rows, counting progress, claiming, paying
 * wins and saving, and then the panel, the badge and the fresh start that depend on a running
 * event. The tests put state straight into PyramidData and the mission configuration and then call
 * the service or PyramidPrizes. A win travels from TryAddPrizes to the wallet and on to the
 * mission's progress, with the bonus wheel's coins paid by a separate call to PayBonusWheel.
 * Missions come from the server's list when it is valid and from the game's own table otherwise.
 */
#include "events/pyramid/PyramidService.h"
#include "assets/game/KilnObjectLoader.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/configs/PyramidMissionConfig.h"
#include "data/currency/Currencies.h"
#include "data/kinds/TlEventType.h"
#include "data/profile/PyramidData.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/pyramid/PyramidMissionWindows.h"
#include "events/pyramid/PyramidPrizes.h"
#include "events/pyramid/PyramidSideBadge.h"
#include "net/config/ConfigService.h"
#include "shell/sidepanel/SidePanelTransformationController.h"
#include "tests/events/EventFixture.h"
#include "tests/support/GameTest.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

TEST(PyramidRewardRows, ARowOfNamedColumnsGivesTheRewardAndAWholeMission) {
    // Cells come as text, as a table's rows give them; the bets' columns are out of order.
    const auto row = FromJson<PyramidRewardData>(Json::Parse(R"({
        "ID": "3", "Coins": "250000", "Energy": "12", "Chest": "2", "Shield": "30", "GoldenPieces": "1",
        "MissionType": "BonusWheel", "MissionNumerical": "5000000000",
        "Empty": "0.4", "Mummy3": "0.01", "Cleo3": "0.02", "Mummy2": "0.03", "Mummy1": "0.04", "Spades3": "0.05",
        "Hearts3": "0.06", "Diamonds3": "0.07", "BonusWheel": "0.08", "DiamondHeartSpade": "0.09",
        "Bonus_x20": "1", "Bonus_x3": "2", "Bonus_x25": "3", "Bonus_x5": "4", "Bonus_x10": "5", "Bonus_x2": "6",
        "Bonus_x50": "7", "Bonus_x15": "8",
        "Bet_10": "3000000000", "Bet_2": "200", "Bet_1": "100"})"));
    // The cells are strings, yet they must arrive as numbers in the typed fields.
    EXPECT_EQ(row.ID, 3);
    EXPECT_EQ(row.Coins, 250'000);
    EXPECT_EQ(row.Energy, 12);
    EXPECT_EQ(row.Chest, 2);
    EXPECT_EQ(row.Shield, 30);
    EXPECT_EQ(row.GoldenPieces, 1);
    const PyramidMissionConfig& mission = row.Mission;
    EXPECT_EQ(mission.ID, 3);
    // The row's ID serves twice, as the mission's ID and as its index.
    EXPECT_EQ(mission.MissionIndex, 3);
    EXPECT_EQ(mission.MissionTarget.MissionType, PyramidMissionType::BonusWheel);
    EXPECT_EQ(mission.MissionTarget.NumericValue, 5'000'000'000) << "beyond 32 bits";
    // The row has no Steps column, so the default fills in.
    EXPECT_EQ(mission.Probabilities.Steps, PyramidRewardData::DefaultSteps);
    EXPECT_DOUBLE_EQ(mission.Probabilities.Empty, 0.4);
    EXPECT_DOUBLE_EQ(mission.Probabilities.Cleo3, 0.02);
    EXPECT_DOUBLE_EQ(mission.Probabilities.DiamondHeartSpade, 0.09);
    // The cells hold 1 to 8 in the order in which the list must store them: x20 comes first and
    // x15 last, not sorted by multiplier.
    EXPECT_EQ(mission.Probabilities.Bonus, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The columns are sorted by the number in their name. Sorted as text, Bet_10 would stand
    // before Bet_2 and give 100, 3,000,000,000, 200.
    EXPECT_EQ(mission.BetValues, (std::vector<int64_t>{100, 200, 3'000'000'000})) << "in the order of their numbers";
    EXPECT_TRUE(mission.IsValid());

    // Here the cells are JSON numbers and most columns are absent, so both notations and the
    // defaults are covered.
    const auto sparse = FromJson<PyramidRewardData>(Json::Parse(R"({"ID": 4, "MissionType": "Spin", "Steps": 2})"));
    EXPECT_EQ(sparse.Mission.Probabilities.Steps, 2);
    // Missing bonus columns still give eight entries, each zero, so the list keeps its length.
    EXPECT_EQ(sparse.Mission.Probabilities.Bonus, std::vector<double>(8, 0.0));
    EXPECT_TRUE(sparse.Mission.BetValues.empty());
    EXPECT_FALSE(sparse.Mission.IsValid()) << "no bet, no target";
}

class PyramidServiceTest : public GameTest {
protected:
    // Mission 1 is the first of the quest; a new player's value would be 0.
    PyramidServiceTest() { Quest().MissionId = 1; }

    PyramidData& Quest() { return *Get<Library>().Get<PyramidData>(); }
    PyramidService& Pyramid() { return Get<PyramidService>(); }

    /// A server's mission list in place of the game's own table.
    void ServerMissions(std::vector<PyramidMissionConfig> missions) {
        Get<ConfigService>().GetConfig()->Config.PyramidQuestConfig.MissionConfig = std::move(missions);
    }

    // Builds a valid row unless steps is 0. The bets 7, 70 and 700 differ from the game's own,
    // which begin at 100, so a test can tell from a bet which table was used.
    static PyramidMissionConfig Mission(int id, PyramidMissionType type, int64_t target, int steps = 5) {
        PyramidMissionConfig mission{.MissionIndex = id, .MissionTarget = {type, target}, .BetValues = {7, 70, 700}};
        mission.Probabilities.Steps = steps;
        return mission;
    }
};

TEST_F(PyramidServiceTest, EachKindOfMissionCountsItsOwnProgress) {
    // Step is the expected return value of ProgressMission, and Progress the amount that must be
    // stored afterwards.
    struct Case {
        PyramidMissionType Type;
        int64_t Coins;
        bool BonusWheel;
        bool Step;
        int64_t Progress;
    };
    // Coins count past 32 bits and float precision alike.
    constexpr int64_t Large = (int64_t{1} << 40) + 1;
    const Case cases[] = {
        {PyramidMissionType::Coins, 0, false, false, 0},        {PyramidMissionType::Coins, Large, false, true, Large},
        {PyramidMissionType::Spin, 0, false, true, 1},          {PyramidMissionType::Spin, 500, true, true, 1},
        {PyramidMissionType::BonusWheel, 500, false, false, 0}, {PyramidMissionType::BonusWheel, 500, true, true, 500},
    };
    for (const Case& test : cases) {
        // The target is twice the largest step, so no case completes the mission. The rows are set
        // anew because each case needs another type.
        ServerMissions({Mission(1, test.Type, Large * 2), Mission(2, PyramidMissionType::Spin, 3)});
        Quest().MissionProgress = 0;
        // A coin mission adds the coins, a spin mission adds 1 whatever was won, and a wheel
        // mission adds the coins only if they came from the wheel: 500 without the wheel leaves it
        // at 0.
        EXPECT_EQ(Pyramid().ProgressMission(test.Coins, test.BonusWheel), test.Step) << ToString(test.Type);
        EXPECT_EQ(Quest().MissionProgress, test.Progress) << ToString(test.Type);
    }
    const auto steps = Events("pyramid_mission_step");
    ASSERT_FALSE(steps.empty());
    // The last case is one that advances, so the last event told belongs to it.
    EXPECT_EQ(steps.back()["Mission"].TryString(), "BonusWheel");
    EXPECT_EQ(steps.back()["Target"].TryLong(), Large * 2);
}

TEST_F(PyramidServiceTest, TheGamesTableBoundsTheMissionsAndABadServerRowIsIgnoredWhole) {
    // Server rows 1 to 12 while the game's own table ends at 10.
    std::vector<PyramidMissionConfig> rows;
    for (int id = 1; id <= 12; ++id)
        rows.push_back(Mission(id, PyramidMissionType::Spin, 3));
    ServerMissions(rows);
    EXPECT_EQ(Pyramid().GetMissionConfig(1)->BetValues, (std::vector<int64_t>{7, 70, 700}));
    // The server does list a mission 11, but the game's table ends at 10, and that decides that
    // the quest is over.
    Quest().MissionId = 11;
    EXPECT_TRUE(Pyramid().IsPyramidDone());

    // This spoils the row of mission 5. Mission 1 is then read back to show that one bad row
    // discards the whole list and not just itself.
    rows[4].Probabilities.Steps = 0;
    ServerMissions(rows);
    Quest().MissionId = 1;
    EXPECT_FALSE(Pyramid().IsPyramidDone());
    EXPECT_EQ(Pyramid().GetMissionConfig(1)->BetValues.front(), 100) << "the game's own row";
    EXPECT_EQ(Pyramid().GetLowestBetValue(), 100);
    // The index counts from 0, so the game's row has four bets, where the server's rows have
    // three.
    EXPECT_EQ(Pyramid().GetHighestBetIndex(), 3);
}

TEST_F(PyramidServiceTest, TheRewardWindowsClaimPaysOnlyACompleteMissionAndOnlyOnce) {
    // Looks the window up at each press and does nothing if it has gone, so a late press cannot
    // reach a closed window.
    const auto press = [&] {
        if (auto* window = Root().GetComponentInChildren<PyramidMissionRewardWindow>())
            window->EventDispatcher().Dispatch({{}, "", "CLAIM PRIZE"});
    };
    const auto open = [&] {
        Get<UiOrchestrator>().Open<PyramidMissionRewardController>();
        Seconds(1);
        ASSERT_TRUE(IsOpen(UiBlueprintType::PyramidMissionReward));
    };
    // First the refusal: the press closes the window but must leave the mission and the events
    // alone.
    Quest().MissionProgress = 0;
    open();
    press();
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::PyramidMissionReward)) << "the window goes all the same";
    EXPECT_EQ(Quest().MissionId, 1) << "an unfinished mission is not claimed";
    EXPECT_TRUE(Events("pyramid_mission_claimed").empty());

    // Far more than the mission's target, so that it counts as complete.
    Quest().MissionProgress = 999'999'999;
    open();
    press();
    // No frame runs between the two presses, so the second reaches the window before it has had
    // time to leave. A second payment would move the quest to mission 3.
    press();
    Seconds(1);
    EXPECT_EQ(Quest().MissionId, 2);
    EXPECT_EQ(Events("pyramid_mission_claimed").size(), 1u) << "a second press while it leaves pays nothing";
}

TEST_F(PyramidServiceTest, AClaimPaysAdvancesAndTellsOfHigherBets) {
    std::vector<bool> shown;
    Get<SignalBus>().Subscribe<ShowNewBetsAvailableInfoSignal>(
        this, [&](const ShowNewBetsAvailableInfoSignal& signal) { shown.push_back(signal.SpecialCase); });
    // The balance is read before the claim, since the reward is checked as a difference.
    const int64_t coins = Get<Library>().Get<Currencies>()->Coins;
    Quest().MissionProgress = 999'999'999;
    // Index 3 is the highest bet of mission 1 in the game's table; it matters at the end, when the
    // list of bets gets shorter.
    Quest().SpinBetIndex = 3;
    ASSERT_TRUE(Pyramid().IsMissionComplete());
    // Asked for by mission number and before the claim, which moves the quest on to mission 2.
    const auto reward = Pyramid().GetPyramidReward(1);
    ASSERT_TRUE(reward);

    Pyramid().ClaimMissionAndSetNext();
    EXPECT_EQ(Quest().MissionId, 2);
    EXPECT_EQ(Quest().MissionProgress, 0);
    EXPECT_EQ(Get<Library>().Get<Currencies>()->Coins, coins + reward->front().Count);
    EXPECT_EQ(Events("pyramid_mission_claimed").size(), 1u);
    EXPECT_TRUE(shown.empty()) << "mission 2 bets no higher than mission 1";

    // Mission 4 allows twice the bets of mission 3.
    Quest().MissionId = 3;
    // The progress is still 0 here. This call moves the quest on without asking for a complete
    // mission, whereas the reward window's button, tested above, does ask.
    Pyramid().ClaimMissionAndSetNext();
    EXPECT_EQ(shown, std::vector{true}) << "announced as the bet service announces the pyramid's bets";

    // A mission with fewer bets lowers the chosen one.
    ServerMissions({Mission(1, PyramidMissionType::Spin, 3), Mission(2, PyramidMissionType::Spin, 3),
                    Mission(3, PyramidMissionType::Spin, 3), Mission(4, PyramidMissionType::Spin, 3),
                    Mission(5, PyramidMissionType::Spin, 3)});
    // Moves from mission 4 to mission 5, whose three bets end at index 2, so the chosen index 3 is
    // lowered to 2.
    Pyramid().ClaimMissionAndSetNext();
    EXPECT_EQ(Quest().SpinBetIndex, 2);
}

TEST_F(PyramidServiceTest, TheSavedQuestKeepsItsSevenKeysAndStartsAtMissionOne) {
    // CoinsSpent is set but does not appear in the text below, so it is not saved.
    PyramidData saved{.SpinBetIndex = 2, .SpinIndex = 9, .MissionId = 4, .MissionProgress = 50, .CoinsSpent = 12};
    const Json written = ToJson(saved);
    // The keys differ from the field names: MissionId is saved as RewardId and SpinBetIndex as
    // SpinBet. Renaming a key would lose that value in existing saves.
    EXPECT_EQ(written.ToText(), R"({"SpinBet":2,"SpinIndex":9,"FreeReceived":false,"RewardId":4,"Progress":50,)"
                                R"("ShownOffer":false,"TotalTimesOutOfSpins":0})");
    // A value that is no number falls back to mission 1 and does not spoil the other keys; absent
    // keys keep their defaults.
    const auto read = FromJson<PyramidData>(Json::Parse(R"({"SpinBet": 2, "Progress": 7, "RewardId": "x"})"));
    EXPECT_EQ(read.MissionId, 1);
    EXPECT_EQ(read.SpinBetIndex, 2);
    EXPECT_EQ(read.MissionProgress, 7);
    EXPECT_EQ(PyramidData::NewPlayer().SpinBetIndex, 1);
    // A new player starts at 0, unlike a save without a usable RewardId, which reads as 1.
    EXPECT_EQ(PyramidData::NewPlayer().MissionId, 0);
}

TEST_F(PyramidServiceTest, ANormalWinIsPaidReducedAndTheBonusWheelAsItComesAtAnyReducer) {
    auto& prizes = Get<PyramidPrizes>();
    auto& wallet = *Get<Library>().Get<Currencies>();
    auto& config = *Get<Library>().Get<DynamicConfig>();
    // The list is evaluated once before the loop, so the first round uses the configured reducer
    // although the body then overwrites that field.
    for (const int reducer : {config.CoinReducerAmount, 10}) {
        config.CoinReducerAmount = reducer;
        SCOPED_TRACE(reducer);

        // A coin mission counts what the wallet was paid.
        ServerMissions({Mission(1, PyramidMissionType::Coins, 1'000'000'000'000)});
        Quest().MissionProgress = 0;
        int64_t coins = wallet.Coins;
        // The last number is the win before reduction. At a reducer of 10 the two wins pay 200 and
        // 150, so wallet and progress both grow by 350.
        EXPECT_EQ(prizes.TryAddPrizes({SpinResult::Spades(), 0, 2'000}), PyramidPrizes::Outcome::MissionStep);
        EXPECT_EQ(prizes.TryAddPrizes({SpinResult::Hearts(), 0, 1'500}), PyramidPrizes::Outcome::MissionStep);
        EXPECT_EQ(wallet.Coins, coins + 2'000 / reducer + 1'500 / reducer);
        EXPECT_EQ(Quest().MissionProgress, 2'000 / reducer + 1'500 / reducer);

        // The wheel's coins are paid unreduced, and only a bonus-wheel mission counts them.
        ServerMissions({Mission(1, PyramidMissionType::BonusWheel, 1'000'000'000'000)});
        Quest().MissionProgress = 0;
        // The middle number is the wheel's slot, 6 of 8.
        const PyramidPrizeSpin wheel{SpinResult::BonusWheel(), 6, 5'000'000};
        // The outcome tells the caller to turn the wheel; the coins follow through PayBonusWheel.
        EXPECT_EQ(prizes.TryAddPrizes(wheel), PyramidPrizes::Outcome::BonusWheel);
        // Eight slots share 360 degrees, 45 each, so slot 6 lies at 6 * 45 = 270.
        EXPECT_FLOAT_EQ(PyramidPrizes::BonusWheelAngle(wheel), 270);
        // Read again at this point, so that the next check measures what PayBonusWheel alone adds.
        coins = wallet.Coins;
        EXPECT_EQ(prizes.PayBonusWheel(wheel), PyramidPrizes::Outcome::MissionStep);
        EXPECT_EQ(wallet.Coins, coins + 5'000'000);
        EXPECT_EQ(Quest().MissionProgress, 5'000'000);
        coins = wallet.Coins;
        // A normal win during a wheel mission is paid but moves nothing, so the outcome is Done
        // and the progress stays at 5,000,000.
        EXPECT_EQ(prizes.TryAddPrizes({SpinResult::Spades(), 0, 5'000'000}), PyramidPrizes::Outcome::Done);
        EXPECT_EQ(wallet.Coins, coins + 5'000'000 / reducer);
        EXPECT_EQ(Quest().MissionProgress, 5'000'000);
    }
}

TEST_F(PyramidServiceTest, EveryJackpotSpinOfAStreakFromTheThirdOnIsTold) {
    auto& prizes = Get<PyramidPrizes>();
    // One mummy among other symbols is enough to continue the streak.
    const SpinResult mummy{SpinResultType::Mummy, SpinResultType::Heart, SpinResultType::Spade};
    for (const SpinResult& reels : {mummy, SpinResult::Cleos(), mummy, mummy})
        prizes.TryAddPrizes({reels, 0, 10});
    const auto told = Events("pyramid_repeated_jackpot");
    // Four jackpots in a row tell two events, one at the third and one at the fourth. Each lists
    // the streak so far, hence three names and then four.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.front().ToText(), R"(["Mummy","Cleo","Mummy"])");
    EXPECT_EQ(told.back().Items().size(), 4u);
    // Three hearts win but are no jackpot, so they end the streak and clear it.
    prizes.TryAddPrizes({SpinResult::Hearts(), 0, 10});
    EXPECT_TRUE(prizes.JackpotStreak().empty());
}

/// The quest while its event runs.
class PyramidEventTest : public EventFixture {
protected:
    PyramidEventTest() {
        // Identifier 3100 marks this run of the event; a later test sends another one to start the
        // quest over.
        StartWith({Running(static_cast<int>(TlEventType::Pyramid), 3100)});
        Get<Library>().Get<PyramidData>()->MissionId = 1;
    }

    KilnObjectLoader& Objects() { return Get<KilnObjectLoader>(); }
    // The address under which the pyramid's art is loaded, counted and released.
    static ObjectStorageAddress Art() { return ObjectStorageAddress::EventMain(TlEventType::Pyramid); }
};

TEST_F(PyramidEventTest, ThePanelWaitsForTheEventsArt) {
    // The building screen's bonus boxes hold the art from the start. Once they let it go, it unloads.
    for (const ListenerGroupDebug& group : Objects().GetAllListeners())
        if (group.KeyString == Art().ToString())
            for (int64_t held = group.RefCount; held > 0; --held)
                Objects().ReturnReference(Art());
    // Returning the references does not unload the art at once, so the test waits until its loader
    // is gone.
    ASSERT_TRUE(RunUntil([this] { return !Objects().IsLoaderCreated(Art()); }, 30));
    // Without the art the request is refused by its return value, and the check a second later
    // shows that it was not merely postponed.
    EXPECT_FALSE(Get<PyramidService>().TryShowPyramidPanel(false));
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::PyramidEventPanel));

    // Loading the art again is the one change before the same request succeeds.
    Objects().Load(Art(), QueuePriority::High);
    ASSERT_TRUE(RunUntil([this] { return Objects().IsLoadedAndSuccess(Art()).has_value(); }));
    EXPECT_TRUE(Get<PyramidService>().TryShowPyramidPanel(false));
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::PyramidEventPanel));
}

TEST_F(PyramidEventTest, TheBadgeShowsBesideTheMainScreenWhileAMissionIsLeft) {
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    const SceneObject& badge = Find("PyramidBadge");
    EXPECT_TRUE(badge.IsActiveInHierarchy());
    // In the right column, which makes way while the pyramid machine is on screen.
    ASSERT_TRUE(badge.Parent());
    EXPECT_EQ(badge.Parent()->Name(), "PanelRightTop");
    // Hides the badge as the pyramid machine does while it is on screen. The mission is untouched,
    // so showing it again needs nothing but the opposite call.
    Get<SidePanelTransformationController>().SetPyramidBadges(true);
    Seconds(0.1f);
    EXPECT_FALSE(badge.IsActiveInHierarchy());
    Get<SidePanelTransformationController>().SetPyramidBadges(false);
    Seconds(0.1f);
    EXPECT_TRUE(badge.IsActiveInHierarchy());

    // Mission 99 lies beyond the table's last, 10, so no mission is left. The number is written
    // straight into the data, and Update makes the badge look at it again.
    Get<Library>().Get<PyramidData>()->MissionId = 99;
    Get<PyramidSideBadge>().Update();
    Seconds(1);
    EXPECT_FALSE(Find("PyramidBadge").IsActiveInHierarchy()) << "the quest is over";
}

} // namespace

namespace {

TEST_F(PyramidEventTest, ANewPyramidListedAloneStartsTheQuestAfresh) {
    PyramidData& quest = *Get<Library>().Get<PyramidData>();
    // Leaves traces of an earlier run in the fields that the new event has to reset.
    quest.FreeReceived = true;
    quest.SpinBetIndex = 2;
    quest.HasShownOffer = true;
    quest.MissionId = 3;
    quest.MissionProgress = 40;
    // The type is the same but the identifier is new, 3101 after 3100, which makes it another
    // pyramid and not a continuation.
    Send({Running(static_cast<int>(TlEventType::Pyramid), 3101)});
    Away(400); // a full sync
    // Fetched again after the sync, so the checks do not depend on the object from before still
    // being the one in use.
    const PyramidData& started = *Get<Library>().Get<PyramidData>();
    EXPECT_FALSE(started.FreeReceived);
    EXPECT_EQ(started.SpinBetIndex, 0);
    EXPECT_FALSE(started.HasShownOffer);
    // A fresh start goes directly to mission 1 with bet index 0, while NewPlayer gives mission 0
    // and bet index 1.
    EXPECT_EQ(started.MissionId, 1);
    EXPECT_EQ(started.MissionProgress, 0);
    EXPECT_EQ(State(TlEventType::Pyramid)->Identifier, 3101);
}

} // namespace
