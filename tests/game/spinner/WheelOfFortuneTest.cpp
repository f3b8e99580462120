/*
 * Plays the wheel window through its buttons, then compares where the wheel stops and what the
 * label reads with the spin record in the profile. Tests set that record up through Saved() before
 * Open() and read it back after Collect(), so the record is the state shared between test and
 * window. A turn runs in a fixed order: Open(), SpinAndStop(), Collect(), and the record changes
 * at the last of these.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "engine/ui/Label.h"
#include "game/spinner/wheels/WheelOfFortuneController.h"
#include "game/spinner/wheels/WheelViews.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class WheelOfFortuneTest : public GameTest {
protected:
    // Makes the record when the profile has none, so a new player's test reads its defaults, such
    // as a RewardIndex of -1. The profile is looked up again on each call, so no reference is
    // carried across Restart().
    WheelOfFortuneSpin& Saved() {
        auto& profile = *Get<ProfileDataService>().GetProfileData();
        if (!profile.LastSpin)
            profile.LastSpin = std::make_shared<WheelOfFortuneSpin>();
        return *profile.LastSpin;
    }

    void Open() {
        Get<UiOrchestrator>().Open<WheelOfFortuneController>();
        Seconds(0.6f);
    }

    /// The wheel's angle when it has stopped, after a tap on Spin.
    float SpinAndStop() {
        Tap("WheelOfFortune/Spin");
        // The Collect button turning active is the sign that the wheel has stopped, so the angle
        // is read only after it.
        EXPECT_TRUE(RunUntil([&] { return Find("WheelOfFortune/Collect").IsActiveSelf(); }, 15));
        return Find<WheelVisualView>("WheelOfFortune/Wheel").State.WheelAngle;
    }

    std::string RewardText() { return Find<Label>("WheelOfFortune/Reward/Reward").Text(); }

    void Collect() {
        Tap("WheelOfFortune/Collect");
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::WheelOfFortune); }, 3));
    }
};

TEST_F(WheelOfFortuneTest, ANewPlayerTurnsToTheFirstRowAndCollectingKeepsItsMultiplier) {
    ASSERT_EQ(Saved().RewardIndex, -1);
    Open();
    EXPECT_FALSE(Find("WheelOfFortune/Collect").IsActiveSelf());
    EXPECT_EQ(SpinAndStop(), 0) << "row 0 names sector 0";
    EXPECT_EQ(RewardText(), "x2");
    EXPECT_EQ(Saved().RewardIndex, -1) << "nothing is kept before the collect";
    Collect();
    EXPECT_EQ(Saved().RewardIndex, 0);
    EXPECT_EQ(Saved().Multiplier, 2);
    EXPECT_NEAR(Saved().SpinTime.ToUnixTimestamp(), ServerTime::Now().ToUnixTimestamp(), 2) << "kept at the collect";

    Open();
    EXPECT_FALSE(Find("WheelOfFortune/Spin").IsActiveSelf()) << "one turn a run";
    Tap("WheelOfFortune/Close");
    Seconds(0.5f);

    // A buyer gets the row's other sector, and the purchases count from 0 again.
    Saved().PurchasesMade = 2;
    Seconds(21);
    Restart();
    Open();
    // Eight sectors are 45 degrees each, so sector 3 stops at 3 * 45 = 135.
    EXPECT_EQ(SpinAndStop(), 135) << "row 1's buyer sector is 3, of 8";
    EXPECT_EQ(RewardText(), "x5");
    Collect();
    EXPECT_EQ(Saved().RewardIndex, 1);
    EXPECT_EQ(Saved().PurchasesMade, 0);
    EXPECT_EQ(Saved().Multiplier, 5);
}

TEST_F(WheelOfFortuneTest, TheRowsComeRoundAgainAndTheBuyButtonDoesNothing) {
    Saved().RewardIndex = 4;
    Open();
    // Tapped before the spin, so that a purchase counted here could still change the sector the
    // spin picks.
    Tap("WheelOfFortune/Buy");
    EXPECT_EQ(SpinAndStop(), 0) << "five rows: the sixth turn reads row 0";
    Collect();
    EXPECT_EQ(Saved().RewardIndex, 5);
    EXPECT_EQ(Saved().Multiplier, 2) << "5 modulo 5 is row 0 again";
}

TEST_F(WheelOfFortuneTest, WithoutResultsTheWheelStaysStill) {
    // With the table emptied there is no row to turn to, so the tap must leave the button, the
    // wheel and the record as they were.
    Get<Library>().Clear<WheelOfFortuneResult>();
    Open();
    Tap("WheelOfFortune/Spin");
    Seconds(1);
    EXPECT_EQ(Find<WheelVisualView>("WheelOfFortune/Wheel").State.WheelState, WheelSpinState::Idle);
    EXPECT_TRUE(Find("WheelOfFortune/Spin").IsActiveSelf());
    EXPECT_EQ(Saved().RewardIndex, -1);
}

TEST(WheelOfFortuneLabelTest, MultipliersReadAsTimes) {
    EXPECT_EQ(WheelOfFortuneController::RewardToString(5), "x5");
    EXPECT_EQ(WheelOfFortuneController::RewardToString(1500), "x1,500");
}

} // namespace
