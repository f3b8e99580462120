/*
 * Runs the slot machine's after-spin checks from outside its own screen, either by closing a
 * window that leads to them or by calling the machine through ISlotMachine. The tests write spin
 * counts, the bet index and energy into the library's shared GameStats and Currencies, which the
 * machine then reads. Results are read back from the open popups, the interaction lock, the wallet
 * and the AfterSpinCheckDone signal. Windows open and close over several frames, so time has to be
 * advanced between an action and the look at its outcome.
 */
#include "commerce/megareward/MegaRewardController.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/controller/SpinnerController.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "tests/support/GameTest.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// The shipped game, whose main mechanic is the play screen: the windows around the slot machine still reach it.
class SlotMachineCallersTest : public GameTest {
protected:
    SpinnerController& Machine() const { return Get<SpinnerController>(); }
    GameStats& Stats() const { return *Get<Library>().Get<GameStats>(); }
    Currencies& Wallet() const { return *Get<Library>().Get<Currencies>(); }

    /// The popups up beside the screens that are always there.
    std::vector<UiBlueprintType> Popups() const {
        std::vector<UiBlueprintType> popups;
        // OpenWindows also lists the permanent screens, so the orchestrator decides what counts as
        // a popup. The order of OpenWindows is kept, which matters to callers that compare the
        // whole vector.
        for (const UiBlueprintType type : OpenWindows())
            if (Get<PopupOrchestrator>().IsPopup(type))
                popups.push_back(type);
        return popups;
    }

    /// The spin count at which the machine's checks owe the first token reward.
    int TokenMilestone() const { return (*Get<Library>().GetAll<TokenRewardData>().begin())->Condition; }

    void SetEnergy(int64_t energy) {
        // Energy is moved by the difference, so going from 100 to 6 gives -94. When the balance is
        // already right the change is 0 and nothing is given.
        if (const int64_t change = energy - Balance(CurrencyType::Energy))
            Give(CurrencyType::Energy, change);
    }

    void Close(UiBlueprintType type) {
        auto& orchestrator = Get<UiOrchestrator>();
        orchestrator.CloseController(orchestrator.FindController(type));
        // The closing, and whatever it sets off, needs time to finish before the caller looks at
        // the windows again.
        Seconds(1);
    }
};

class SlotMachineFlowWindowTest : public SlotMachineCallersTest, public testing::WithParamInterface<UiBlueprintType> {};

TEST_P(SlotMachineFlowWindowTest, ClosingItRunsTheMachinesChecksWithoutItsWindow) {
    ASSERT_EQ(Get<MainMechanicService>().GetMechanic(), MechanicType::PlayScreen);
    // The count must equal the milestone for the checks to owe a reward once the window closes.
    Stats().TotalSpins = TokenMilestone();
    Get<UiOrchestrator>().Open(GetParam());
    Seconds(1);
    // The locked team tournament closes as it opens when no tournament runs.
    if (IsOpen(GetParam()))
        Close(GetParam());
    // The checks open the one popup they owe and stop there; no lock stays, and the machine's screen never opened.
    EXPECT_EQ(Popups(), std::vector{UiBlueprintType::TokenReward});
    EXPECT_FALSE(IsOpen(UiBlueprintType::Spinner));
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_TRUE(Machine().IsScreenValid());
    // The spin count still stands at the milestone here, so an empty popup list afterwards shows
    // that the reward is remembered as given.
    Close(UiBlueprintType::TokenReward);
    EXPECT_TRUE(Popups().empty()) << "a spin's token reward is owed once";
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

// The empty first argument leaves the test names without a prefix, and the lambda names each case
// by its window type instead of by a number.
INSTANTIATE_TEST_SUITE_P(, SlotMachineFlowWindowTest,
                         testing::Values(UiBlueprintType::MegaReward, UiBlueprintType::TeamsHype,
                                         UiBlueprintType::BuildingEventUnlocked, UiBlueprintType::TeamTournamentLocked),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(SlotMachineCallersTest, WithNothingOwedTheChecksEndRestingAndOnlyLowerAnUnaffordableBet) {
    // Short of a spin without the machine's focus: no out-of-spins alert or offer, no automatic spin.
    bool willAutospin = true;
    int done = 0;
    // The flag starts out true, so the false expected at the end has to come from a signal. The
    // counter shows that each of the two runs reports its end once.
    Get<SignalBus>().Subscribe<AfterSpinCheckDone>(this, [&](const AfterSpinCheckDone& signal) {
        willAutospin = signal.WillAutospin;
        ++done;
    });
    Stats().TotalSpins = 90;
    Stats().TotalTimesOutOfSpins = 3;
    Wallet().SpinBetIndex = 5;
    SetEnergy(6);
    ISlotMachine& machine = Machine();
    for (int run = 0; run < 2; ++run) {
        // The name starts out filled, so finding it empty shows that the call clears it rather
        // than leaving it alone.
        std::string lockName = "left over";
        EXPECT_EQ(machine.CheckPopupsAndTryAutoSpin(lockName, false), AutospinCondition::NormalState);
        EXPECT_TRUE(lockName.empty());
    }
    Seconds(2);
    EXPECT_EQ(Wallet().SpinBetIndex, 3) << "the bet of 30 comes down to the 5 that 6 lives pay";
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(willAutospin);
    EXPECT_EQ(Stats().TotalTimesOutOfSpins, 3);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

TEST_F(SlotMachineCallersTest, TheSpinButtonsPointerIsOffBesideThePlayScreenShortOfASpinAndUnderAPopup) {
    ISlotMachine& machine = Machine();
    SetEnergy(100);
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    // The move to the section takes time, and the expectations below hold only once the play
    // screen is current, so the test stops here if that does not happen.
    ASSERT_TRUE(RunUntil([&] { return Get<CurrentScreenType>().Type == UiBlueprintType::PlayScreen; }, 5));
    EXPECT_FALSE(machine.IsPointerDisabled());

    // Each obstacle is set up alone and then undone, so a disabled pointer can be traced to that
    // one cause.
    SetEnergy(0);
    EXPECT_TRUE(machine.IsPointerDisabled());
    SetEnergy(100);

    Get<UiOrchestrator>().Open<MegaRewardController>();
    Seconds(1);
    EXPECT_TRUE(machine.IsPointerDisabled());
    Close(UiBlueprintType::MegaReward);
    EXPECT_FALSE(machine.IsPointerDisabled());

    // The screen type is written directly without opening a window. Energy is still 100 and no
    // popup is up, so the type alone turns the pointer off.
    Get<CurrentScreenType>().Type = UiBlueprintType::Teams;
    EXPECT_TRUE(machine.IsPointerDisabled());
}

} // namespace
