/*
 * Opens the mystery box with and without rewards and checks when it opens, when it closes, and
 * that its caller's step runs once. Times in the tests count from OpenBox, which already lets half
 * a second pass.
 */
#include "shell/popups/EconomyInfoPopups.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class MysteryBoxTest : public GameTest {
protected:
    using Box = MysteryBoxClaimController::MysteryBoxClaimData;

    void OpenBox(Box box) {
        Get<UiOrchestrator>().Open<MysteryBoxClaimController>(std::move(box));
        Seconds(0.5f);
    }

    bool Shows(std::string_view part) { return Find(part).IsActiveInHierarchy(); }
};

TEST_F(MysteryBoxTest, OpensByItselfAfterTwoSecondsAndClosesOnce) {
    OpenBox({.Rewards{PlayerCurrency::Coins(500)}});
    EXPECT_TRUE(Shows("MysteryBoxClaim/Closed"));
    // With the half second from OpenBox this makes 1.9 seconds, just short of the two; the next
    // 0.2 go past them.
    Seconds(1.4f);
    EXPECT_TRUE(Shows("MysteryBoxClaim/Closed"));
    Seconds(0.2f);
    EXPECT_TRUE(Shows("MysteryBoxClaim/Opened"));

    Tap("MysteryBoxClaim/Collect");
    // The second tap falls into the wait before closing and must not upset it: still open after
    // 0.6 seconds, closed after 1.2.
    Tap("MysteryBoxClaim/Collect");
    Seconds(0.6f);
    EXPECT_TRUE(IsOpen(UiBlueprintType::MysteryBoxClaim)) << "it waits 0.75 seconds";
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::MysteryBoxClaim));
}

TEST_F(MysteryBoxTest, ATapOpensItAtOnce) {
    OpenBox({.Rewards{PlayerCurrency::Coins(500)}});
    Tap("MysteryBoxClaim/Closed/Text");
    // Barely more than half a second has passed, so only the tap can have opened the box.
    Frames(2);
    EXPECT_TRUE(Shows("MysteryBoxClaim/Opened"));
}

TEST_F(MysteryBoxTest, AnEmptyBoxNeverShowsAndAGivenCloseStepRunsAlone) {
    OpenBox({});
    EXPECT_FALSE(IsOpen(UiBlueprintType::MysteryBoxClaim));
    Seconds(1);

    // An empty box still runs its caller's step, which a board's gift tile waits for to end its roll.
    int emptied = 0;
    OpenBox({.Callback = [&] { ++emptied; }});
    Seconds(1);
    EXPECT_EQ(emptied, 1);

    int closed = 0;
    OpenBox({.Rewards{PlayerCurrency::Coins(500)}, .Callback = [&] { ++closed; }});
    // The box has not yet opened by itself here, and this one tap must still be enough to run the
    // step once.
    Tap("MysteryBoxClaim/Collect");
    Seconds(1.5f);
    EXPECT_EQ(closed, 1);
}

TEST_F(MysteryBoxTest, AnEmptyBoxAfterAnotherGivesUpItsPlaceSoTheNextPopupOpens) {
    OpenBox({.Rewards{PlayerCurrency::Coins(500)}});
    Tap("MysteryBoxClaim/Collect");
    Seconds(1);
    // The first box has to be gone, or the last checks would say nothing about the empty one.
    ASSERT_FALSE(IsOpen(UiBlueprintType::MysteryBoxClaim));

    OpenBox({});
    Seconds(1);
    // Were the empty box still holding its place, this popup would have to wait behind it and
    // would not be open a second later.
    Get<UiOrchestrator>().Open<ShieldTokenInfoController>();
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::MysteryBoxClaim));
    EXPECT_TRUE(IsOpen(UiBlueprintType::ShieldTokenInfo)) << "the box has given up its place";
}

} // namespace
