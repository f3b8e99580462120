/*
 * Tests the small views around the slot machine: the bet badge, the reward text, the companion
 * badge and the energy bar with its timer. Each test builds one piece alone, sets a state, and
 * lets frames or seconds pass before it reads labels, active flags and animator states. That wait
 * matters, since the views change over the following frames, and the text of the bet badge changes
 * only along with its animator.
 */
#include "game/spinner/views/SpinnerSideViews.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"

namespace {

class SpinnerSideViewsTest : public GameTest {
protected:
    // Builds the named piece as the whole scene and returns the last View found in it, so the
    // piece has to contain at least one.
    template <class View>
    View& Piece(std::string_view piece) {
        Build(Format("<{}/>", piece));
        return *Root().GetComponentsInChildren<View>().back();
    }

    // Looks for the id at any depth beneath the view; the label has to sit on the object with that
    // id, not on a child of it.
    static std::string Text(const Component& view, std::string_view id) {
        return view.Object().FindDeep(id)->RequireComponent<Label>().Text();
    }
};

TEST_F(SpinnerSideViewsTest, TheBetBadgeOpensAboveOneAndSwitchesAfterItsAnimation) {
    auto& badge = Piece<SpinningWinView>("SpinBetBadge");
    auto& animator = badge.Object().RequireComponent<Animator>();
    badge.SetState({1});
    Seconds(0.5f);
    EXPECT_FALSE(badge.Object().Find("Badge")->IsActiveSelf()) << "hidden at x1";
    badge.SetState({1});
    Seconds(0.5f);
    EXPECT_TRUE(animator.CurrentState().IsName("Hidden")) << "x1 again opened the badge";

    // Going from 1 to 3 opens the badge, while going from 3 to 5 below switches it, because it is
    // already open.
    badge.SetState({3});
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(Text(badge, "Win"), "x3");
    Seconds(0.5f);

    badge.SetState({5});
    // Asks for a render without letting a frame pass, which shows that the new text waits for the
    // animator: x3 stays until the Switch state is entered.
    badge.TryRender();
    EXPECT_EQ(Text(badge, "Win"), "x3") << "until the animator moves on";
    Frames();
    EXPECT_TRUE(animator.IsInState("Switch"));
    EXPECT_EQ(Text(badge, "Win"), "x5");
}

TEST_F(SpinnerSideViewsTest, CoinsShowGroupedAndGoByThemselvesOtherTextsStay) {
    auto& label = Piece<SpinnerRewardView>("SpinRewardLabel");
    auto& animator = label.Object().RequireComponent<Animator>();
    // A reward that reads as a number is treated as coins: it gets its thousands separator and a
    // time limit. "Raid!" below gets neither.
    label.SetState({.Reward = "1500"});
    Frames(2);
    EXPECT_EQ(Text(label, "Reward"), "1,500");
    EXPECT_TRUE(animator.IsInState("On"));
    label.SetState({.Reward = ""});
    Frames(2);
    EXPECT_TRUE(animator.IsInState("On")) << "an empty reward after coins changes nothing";
    // Together with the frames already run, this is just past the 1.25 s that coins stay.
    Seconds(1.3f);
    EXPECT_TRUE(animator.IsInState("Off")) << "coins go after 1.25 s";

    label.SetState({.Reward = "Raid!"});
    // Well beyond the time coins get, so only the empty reward that follows can turn the text off.
    Seconds(3);
    EXPECT_TRUE(animator.IsInState("On")) << "a text stays";
    label.SetState({.Reward = ""});
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Off"));
}

TEST_F(SpinnerSideViewsTest, TheCompanionShowsItsBonusAndAHintOnceASpin) {
    auto& companion = Piece<SpinnerCompanionView>("CompanionBadge");
    auto& hint = companion.Object().Find("Hint")->RequireComponent<Animator>();
    // The bonus is what the multiplier has above 100: 150 gives +50%, and 80, which would be -20,
    // is held at +0%.
    for (const auto& [multiplier, text] : std::vector<std::pair<int, std::string>>{{150, "+50%"}, {80, "+0%"}}) {
        companion.SetState({.Activated = true, .Multiplier = multiplier});
        Frames();
        EXPECT_EQ(Text(companion, "State"), text);
    }
    companion.SetState({.Activated = false});
    Frames();
    EXPECT_EQ(Text(companion, "State"), "OFF DUTY");
    EXPECT_TRUE(companion.Object().FindDeep("OffDuty")->IsActiveSelf());

    companion.SetState({.HintActive = true, .HintText = "Coins!", .Activated = true, .SpinIndex = 7});
    Frames();
    EXPECT_TRUE(hint.GetBool("Show"));
    // Only the multiplier differs from the state before, so this is a fresh state for spin 7,
    // whose hint has already been shown.
    companion.SetState(
        {.HintActive = true, .HintText = "Coins!", .Activated = true, .SpinIndex = 7, .Multiplier = 120});
    Frames();
    EXPECT_FALSE(hint.GetBool("Show")) << "not again for the same spin";
}

TEST_F(SpinnerSideViewsTest, TheEnergyReadsAgainstItsMaximum) {
    Build("<SpinnerEnergy/>");
    auto& energy = *Root().GetComponentsInChildren<SpinnerEnergyView>().back();
    auto& timer = *Root().GetComponentsInChildren<TimeTillNextEnergyView>().back();
    const auto fill = [&] { return energy.Object().FindDeep("Fill")->RequireComponent<Image>().FillAmount(); };
    energy.SetState({.Spins = 3, .MaxSpins = 5});
    Frames();
    EXPECT_EQ(Text(energy, "Count"), "3/5");
    // 3 of 5 is 0.6. Further down, 7 of 5 would be 1.4, but the fill stops at 1 and the surplus of
    // 2 goes into the text.
    EXPECT_FLOAT_EQ(fill(), 0.6f);
    energy.SetState({.Spins = 5, .MaxSpins = 5});
    Frames();
    EXPECT_EQ(Text(energy, "Count"), "Full");
    energy.SetState({.Spins = 7, .MaxSpins = 5});
    Frames();
    EXPECT_EQ(Text(energy, "Count"), "5/5 + 2");
    EXPECT_FLOAT_EQ(fill(), 1) << "a full bar is as full as it gets";

    timer.SetState({.TimeTill = "04:59"});
    Frames();
    EXPECT_TRUE(timer.Object().FindDeep("Time")->IsActiveSelf());
    // The timer is not disabled here, so the empty text alone is what hides the time.
    timer.SetState({.Disabled = false, .TimeTill = ""});
    Frames();
    EXPECT_FALSE(timer.Object().FindDeep("Time")->IsActiveSelf());
}

} // namespace
