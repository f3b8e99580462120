/*
 * Checks the pyramid machine from its bare rules up to whole spins against the test server. Toggle
 * and the live tests start a PyramidTransition and step frames until it is no longer in progress,
 * because the windows and the machine can be judged only after the switch. Quest state and wallet
 * live in the Library as PyramidData and Currencies, while PyramidController's State holds what
 * the screen shows. The spin test changes the reducer on both server and client, spins, and
 * compares wallet and display with the spin's CoinsEarned.
 */
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/configs/PyramidMissionConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/PyramidData.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "events/pyramid/PyramidTransition.h"
#include "events/pyramid/PyramidViews.h"
#include "game/spinner/pyramid/PyramidController.h"
#include "game/spinner/window/SpinBetViews.h"
#include "net/config/ConfigService.h"
#include "shell/header/CounterViews.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/events/EventFixture.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// Runs the machine with a quest set by hand and no event started. That is enough for switching
// screens and for layout; spins are tested in the fixture with a running event.
class PyramidMachineTest : public GameTest {
protected:
    PyramidMachineTest() {
        // A new player's MissionId is 0, so the quest has to be put on its first mission by hand.
        Quest().MissionId = 1;
        Quest().FreeReceived = true;
    }

    PyramidData& Quest() { return *Get<Library>().Get<PyramidData>(); }
    PyramidController& Machine() { return Get<PyramidController>(); }

    // Switches the screens once and returns when the switch is over. The limit of 600 frames makes
    // a switch that hangs end in a failed expectation and not in an endless loop.
    void Toggle() {
        Get<PyramidTransition>().TogglePyramid([this] { ++_toggled; });
        for (int frame = 0; frame < 600 && Get<PyramidTransition>().InProgress(); ++frame)
            Frames(1);
    }

    // Counts the completion callbacks, so a test can tell finished switches from ignored ones.
    int _toggled = 0;
};

TEST(PyramidTransitionRules, TheWinsThatTheFullScreenAnimationPlaysFor) {
    using enum SpinResultType;
    // A single mummy makes a jackpot, while Cleo needs all three reels: two of them neither count
    // as one nor play. Heart, diamond and spade together play the animation without being a
    // jackpot, and so do three spades.
    const struct {
        SpinResult Reels;
        bool Jackpot, Plays;
    } cases[] = {
        {{Mummy, Diamond, Diamond}, true, true},
        {{Cleo, Cleo, Cleo}, true, true},
        {{Heart, Diamond, Spade}, false, true},
        {{Spade, Spade, Spade}, false, true},
        {{BonusWheel, BonusWheel, BonusWheel}, false, true},
        {{Diamond, Diamond, Heart}, false, false},
        {{Cleo, Cleo, Heart}, false, false},
    };
    for (const auto& c : cases) {
        // The two messages name different reels, the first and the third, so that a failure points
        // to its row and its check.
        EXPECT_EQ(PyramidTransition::IsJackpot(c.Reels), c.Jackpot) << ToString(c.Reels.First);
        EXPECT_EQ(PyramidTransition::PlaysAnimation(c.Reels), c.Plays) << ToString(c.Reels.Third);
    }
}

TEST(PyramidSpinAnimationRules, TheBurstShowsTheSymbolsOfTriplesMummiesAndDiamondHeartSpade) {
    using enum SpinResultType;
    using Reels = std::vector<SpinResultType>;
    // Mummies count one by one: with heart, mummy, diamond only the middle icon shows, and with
    // mummy, Cleo, mummy the two outer ones. The other combinations show all three icons or none,
    // and spade, diamond, heart shows that the order of the mixed win does not matter.
    const struct {
        Reels Spin;
        std::vector<bool> Shown;
    } cases[] = {
        {{Spade, Spade, Spade}, {true, true, true}},        {{Cleo, Cleo, Cleo}, {true, true, true}},
        {{Mummy, Mummy, Mummy}, {true, true, true}},        {{Heart, Mummy, Diamond}, {false, true, false}},
        {{Mummy, Cleo, Mummy}, {true, false, true}},        {{Spade, Diamond, Heart}, {true, true, true}},
        {{Diamond, Diamond, Heart}, {false, false, false}}, {{Cleo, Cleo, Heart}, {false, false, false}},
    };
    for (const auto& c : cases) {
        // ShowsIcon answers for one reel at a time, so the answers are gathered and compared as a
        // whole row.
        std::vector<bool> shown;
        for (size_t reel = 0; reel < c.Spin.size(); ++reel)
            shown.push_back(PyramidSpinAnimationView::ShowsIcon(c.Spin, reel));
        EXPECT_EQ(shown, c.Shown) << ToString(c.Spin[0]) << ToString(c.Spin[1]) << ToString(c.Spin[2]);
    }
}

TEST_F(PyramidMachineTest, ThePyramidTakesTheMainScreensPlaceBehindTheCurtainAndGivesItBack) {
    // Collects the switch signals in order, to prove at the end that the ignored requests sent
    // none.
    std::vector<SpinnerType> switched;
    Owner listener;
    Get<SignalBus>().Subscribe<SpinnerSwitched>(
        &listener, [&](const SpinnerSwitched& signal) { switched.push_back(signal.SpinnerType); });

    Get<PyramidTransition>().TogglePyramid([this] { ++_toggled; });
    // The callbacks add different amounts, so the sum tells which ran: 1 for the first alone, 11
    // if this one ran as well. The request inside Toggle also falls into the running switch and is
    // ignored; there Toggle serves to step the frames.
    Get<PyramidTransition>().TogglePyramid([this] { _toggled += 10; });
    Toggle();
    EXPECT_EQ(_toggled, 1) << "a second switch during the first is ignored";
    EXPECT_TRUE(IsOpen(UiBlueprintType::PyramidEvent));
    EXPECT_FALSE(IsOpen(UiBlueprintType::PlayScreen));
    EXPECT_EQ(Events("pyramid_open").size(), 1u);

    Toggle();
    // This time no switch is running, so Toggle's own request counts and raises the total from 1
    // to 2.
    EXPECT_EQ(_toggled, 2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::PyramidEvent));
    EXPECT_TRUE(IsOpen(UiBlueprintType::PlayScreen));
    EXPECT_EQ(Events("pyramid_close").size(), 1u);
    EXPECT_EQ(switched, (std::vector{SpinnerType::Pyramid, SpinnerType::Regular}));
}

TEST_F(PyramidMachineTest, EveryMainMechanicHandsItsScreenToThePyramidAndTakesItBack) {
    const struct {
        MechanicType Mechanic;
        UiBlueprintType Screen;
    } cases[] = {{MechanicType::Spinner, UiBlueprintType::Spinner}, {MechanicType::Cards, UiBlueprintType::Cards}};
    for (const auto& c : cases) {
        // The settings are bound through an override and take effect with the restart, so this has
        // to be assigned before Restart is called.
        Options.Overrides = [&c](Container& project) {
            project.BindInstance(std::make_shared<MainMechanicSettings>(c.Mechanic));
        };
        Restart();
        // The fixture's constructor ran before the restart and will not run again, so the quest is
        // set up a second time.
        Quest().MissionId = 1;
        Quest().FreeReceived = true;
        // The tests' start leaves the slot machine's window for its first visit to open.
        if (!IsOpen(c.Screen))
            Get<UiOrchestrator>().Open(c.Screen);
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(1);
        // The mechanic's screen must be open before the switch. Without this, finding it closed
        // afterwards would prove nothing.
        ASSERT_TRUE(IsOpen(c.Screen)) << ToString(c.Mechanic);

        Toggle();
        EXPECT_TRUE(IsOpen(UiBlueprintType::PyramidEvent)) << ToString(c.Mechanic);
        EXPECT_FALSE(IsOpen(c.Screen)) << ToString(c.Mechanic);
        Toggle();
        EXPECT_FALSE(IsOpen(UiBlueprintType::PyramidEvent)) << ToString(c.Mechanic);
        EXPECT_TRUE(IsOpen(c.Screen)) << ToString(c.Mechanic);
    }
}

TEST_F(PyramidMachineTest, TheBetBubbleStaysInsideTheScreen) {
    Toggle();
    ASSERT_TRUE(IsOpen(UiBlueprintType::PyramidEvent));
    // The flag is true, as it is when a claim announces the pyramid's new bets.
    Get<SignalBus>().Fire(ShowNewBetsAvailableInfoSignal{true});
    Frames(2);
    const Rect screen = Find("PyramidEvent").WorldRect();
    SceneObject& bubble = Find("PyramidEvent/Bubble");
    ASSERT_TRUE(bubble.IsActiveInHierarchy());
    const Rect rect = bubble.WorldRect();
    // Touching the edge is allowed; each of the four sides is compared by itself so that a failure
    // names the side.
    EXPECT_GE(rect.Min.X, screen.Min.X);
    EXPECT_LE(rect.Max.X, screen.Max.X);
    EXPECT_GE(rect.Min.Y, screen.Min.Y);
    EXPECT_LE(rect.Max.Y, screen.Max.Y);
}

TEST_F(PyramidMachineTest, TheHelpsPageTurnsStandInsideItsWindow) {
    Get<UiOrchestrator>().Open(UiBlueprintType::PyramidTutorial);
    Seconds(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::PyramidTutorial));
    const auto inside = [this](const char* button) {
        const Rect panel = Find("PyramidTutorial/Panel").WorldRect();
        // What the player sees of the button is its face.
        SceneObject& turn = Find(std::string("PyramidTutorial/") + button + "/Face");
        // Inside a lambda ASSERT leaves just the lambda, so the test goes on to the next button
        // even if this one is hidden.
        ASSERT_TRUE(turn.IsActiveInHierarchy()) << button;
        const Rect rect = turn.WorldRect();
        EXPECT_GE(rect.Min.X, panel.Min.X) << button;
        EXPECT_LE(rect.Max.X, panel.Max.X) << button;
        EXPECT_GE(rect.Min.Y, panel.Min.Y) << button;
        EXPECT_LE(rect.Max.Y, panel.Max.Y) << button;
    };
    inside("Next");
    // Turns a page before looking at the other button, which has to be active to be measured.
    Tap("PyramidTutorial/Next");
    Seconds(1);
    inside("Previous");
}

/// The machine while the pyramid's event runs, so that it does not leave after a spin.
class PyramidLiveMachineTest : public EventFixture {
protected:
    PyramidLiveMachineTest() {
        StartWith({Running(static_cast<int>(TlEventType::Pyramid), 3100)});
        Get<Library>().Get<PyramidData>()->MissionId = 1;
        Get<Library>().Get<PyramidData>()->FreeReceived = true;
    }
};

TEST_F(PyramidLiveMachineTest, ASpinCostsTheBetAndPaysTheReducedWinThatTheMachineShowsAtAnyReducer) {
    // A long coin mission of three hearts, a bonus wheel and blanks, which no window interrupts.
    PyramidMissionConfig mission{
        .MissionIndex = 1, .MissionTarget = {PyramidMissionType::Coins, 1'000'000'000'000}, .BetValues = {100, 200}};
    // Hearts get twice the figure of the wheel and of the blank, so that a normal win is likely to
    // come within the 20 spins allowed below.
    mission.Probabilities = {.Hearts3 = 2, .BonusWheel = 1, .Bonus = std::vector<double>(8, 1), .Empty = 1, .Steps = 5};
    // Replaces the mission before the machine is opened, so that the bets of 100 and 200 and the
    // long target hold from the first spin.
    Get<ConfigService>().GetConfig()->Config.PyramidQuestConfig.MissionConfig = {mission};
    Get<PyramidTransition>().TogglePyramid();
    for (int frame = 0; frame < 600 && Get<PyramidTransition>().InProgress(); ++frame)
        Frames(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::PyramidEvent));
    Give(CurrencyType::Coins, 1'000'000);
    // These look the objects up at each use and keep no reference, so they give the current quest
    // and counter at any point of the loop.
    const auto quest = [this]() -> PyramidData& { return *Get<Library>().Get<PyramidData>(); };
    const auto coins = [this]() -> const CoinsViewData& { return *Get<PyramidController>().State().CoinData; };
    // The round runs once with the reducer that the configuration already has and once with 10, so
    // that the payout is shown to follow the setting.
    for (const int reducer : {Get<Library>().Get<DynamicConfig>()->CoinReducerAmount, 10}) {
        SCOPED_TRACE(reducer);
        // The server prices for the reducer that it hands the game; the next batch is asked for at that one.
        Device().Server().Handout("DynamicConfig").Set("CoinReducerAmount", reducer);
        // The client divides by its own copy of the reducer, so it must be changed together with
        // the server's. If they differed, the prices would not divide evenly by the amount used to
        // pay.
        Get<Library>().Get<DynamicConfig>()->CoinReducerAmount = reducer;
        // Drops the spins fetched for the earlier reducer, so that the next press asks the server
        // for a new batch.
        Get<PyramidSpinProvider>().Reset();
        auto& wallet = *Get<Library>().Get<Currencies>();
        const int64_t bet = Get<PyramidService>().GetBetValue();

        // Spins until one brings a normal win: the reels, its animation and the mission's bar all have their time.
        bool won = false;
        for (int spins = 0; spins < 20 && !won; ++spins) {
            const int64_t before = wallet.Coins;
            const int index = quest().SpinIndex;
            Get<PyramidController>().PressedSpin();
            // SpinIndex moves once the spin is under way, which may first need an answer from the
            // server. Waiting for it bounds that delay at 600 frames.
            for (int frame = 0; frame < 600 && quest().SpinIndex == index; ++frame)
                Frames(1);
            ASSERT_EQ(quest().SpinIndex, index + 1) << "the server's batch came";
            // The bet is taken as the spin starts and the win comes later, so at this moment the
            // wallet is short by exactly the bet.
            EXPECT_EQ(wallet.Coins, before - bet);
            const PyramidPrizeSpin spin = Get<PyramidController>().CurrentSpin();
            const bool wheel = spin.Result.GetCount(SpinResultType::BonusWheel) == 3;
            // Three bonus wheels are left out here because that prize goes through the wheel and
            // is paid unreduced.
            if (!wheel && spin.CoinsEarned >= 1) {
                // The counter shows the coins as they come: the old amount when the win lands, then a count of
                // its own, which a counter that shows the wallet skips.
                int frame = 0;
                // The frame counter is shared by this loop and the next, so landing and counting
                // together must fit into 900 frames.
                while (frame++ < 900 && wallet.Coins == before - bet)
                    Frames(1);
                ASSERT_GT(wallet.Coins, before - bet) << "the win was paid";
                int counting = 0;
                while (frame++ < 900 && coins().Count != wallet.Coins) {
                    // While it counts, the display must stay below the wallet; reaching it ends
                    // the loop.
                    EXPECT_LT(coins().Count, wallet.Coins);
                    counting += coins().EnableCountingAnimation ? 1 : 0;
                    Frames(1);
                }
                // Thirty frames are half a second, so the limits of 600 and 900 frames used here
                // are 10 and 15 seconds.
                EXPECT_GE(counting, 30) << "half a second of counting at least";
            }
            // Lets the reels, the wheel and the counter come to rest, so that the checks below see
            // final values.
            Frames(900);
            if (wheel) {
                EXPECT_EQ(wallet.Coins, before - bet + spin.CoinsEarned) << "the wheel pays unreduced";
                EXPECT_EQ(Get<PyramidController>().State().SpinnerRewardData.Reward,
                          NumberExtensions::PrettyString(spin.CoinsEarned));
                // The wheel's win does not end the search, since the reduced payout is what this
                // loop has to see.
                continue;
            }
            if (spin.CoinsEarned < 1) {
                EXPECT_EQ(wallet.Coins, before - bet);
                continue;
            }
            won = true;
            // At a reducer of 10, a spin that earned 2,000 pays 200, and the wallet ends at before
            // - bet + 200.
            const int64_t paid = spin.CoinsEarned / reducer;
            EXPECT_EQ(spin.CoinsEarned % reducer, 0) << "priced to reduce whole";
            EXPECT_GE(paid, 1);
            EXPECT_EQ(wallet.Coins, before - bet + paid);
            EXPECT_EQ(coins().Count, wallet.Coins) << "the counter has caught up with the wallet";
            EXPECT_FALSE(coins().EnableCountingAnimation);
            EXPECT_EQ(Find<Label>("PyramidEvent/Coins/Value").Text(), NumberExtensions::PrettyString(wallet.Coins));
            EXPECT_EQ(Get<PyramidController>().State().SpinnerRewardData.Reward, NumberExtensions::PrettyString(paid))
                << "the machine shows what it paid";
            EXPECT_EQ(Get<PyramidController>().State().ReelSpinData.ReelState, ReelSpinState::Idle);
        }
        // Twenty spins without a normal win would skip the main checks unnoticed; this turns that
        // into a failure.
        EXPECT_TRUE(won);
    }
}

TEST_F(PyramidLiveMachineTest, TheBetStepsMoveTheBetAndAutomaticSpinningGoesOnUntilItIsSwitchedOff) {
    Get<PyramidTransition>().TogglePyramid();
    for (int frame = 0; frame < 600 && Get<PyramidTransition>().InProgress(); ++frame)
        Frames(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::PyramidEvent));
    Give(CurrencyType::Coins, 100'000'000);
    PyramidService& pyramid = Get<PyramidService>();
    const auto quest = [this]() -> PyramidData& { return *Get<Library>().Get<PyramidData>(); };
    // With a single bet the plus button would have nowhere to go.
    ASSERT_GT(pyramid.GetHighestBetIndex(), 0);
    const int start = pyramid.GetBetIndex();
    // Builds the data that a clickable plus or minus button would send to the controller.
    const auto step = [](SpinnerBetButtonType type) {
        return SpinnerBetButtonViewData{.Clickable = true, .ButtonType = type};
    };
    Get<PyramidController>().SpinBetUpdate(step(SpinnerBetButtonType::PlusButton));
    EXPECT_EQ(pyramid.GetBetIndex(), start + 1);
    Get<PyramidController>().SpinBetUpdate(step(SpinnerBetButtonType::MinusButton));
    EXPECT_EQ(pyramid.GetBetIndex(), start);

    // What a hold of the spin button sends.
    Get<PyramidController>().AutoSpinEnabled();
    EXPECT_TRUE(Get<PyramidController>().IsAutoSpin());
    // At 60 frames a second this allows 50 seconds for three spins, none of them started by a
    // press here.
    for (int frame = 0; frame < 3000 && quest().SpinIndex < 3; ++frame)
        Frames(1);
    EXPECT_GE(quest().SpinIndex, 3) << "spins follow each other without a press";
    Get<PyramidController>().AutoSpinDisabled();
    EXPECT_FALSE(Get<PyramidController>().IsAutoSpin());
    // A spin already under way when the automatic mode is switched off may still finish. The index
    // is therefore read after 900 frames, and the following 600 must leave it unchanged.
    Frames(900);
    const int stopped = quest().SpinIndex;
    Frames(600);
    EXPECT_EQ(quest().SpinIndex, stopped);
}

} // namespace
