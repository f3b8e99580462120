/*
 * Drives animators built from markup and checks the states they pass through, the pose they leave
 * and the errors they raise. Triggers and parameters are set first and take effect when frames
 * run, so a test steps frames or seconds before it looks. Entries and exits are gathered in one
 * list, where their order shows the path taken through the machine.
 */
#include "engine/animation/Animator.h"

#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    // The listeners are added after the build and still hear the first state being entered,
    // because that is reported later and not during the build.
    Animator& Watch(std::string_view xml) {
        auto& animator = Build(xml).RequireComponent<Animator>();
        animator.StateEntered.Add(this, [this](const AnimatorStateInfo& state) { Seen.push_back("+" + state.Name); });
        animator.StateExited.Add(this, [this](const AnimatorStateInfo& state) { Seen.push_back("-" + state.Name); });
        return animator;
    }

    std::vector<std::string> Seen;

    /// Triggers a roll, and tells what plays a frame later, as a view that reports the length of its roll does.
    Async<> RollAndLook(Ref<Animator> dice) {
        // The second wait gives the machine a frame to act on the trigger; read straight after
        // SetTrigger, the state could still be the old one.
        co_await NextFrame();
        dice->SetTrigger("Roll");
        co_await NextFrame();
        Looked = dice->CurrentState();
    }

    AnimatorStateInfo Looked;
};

TEST_F(AnimatorTest, EveryClipAndMachineOfTheGameIsWellFormed) {
    // Reads all clips and machines at once, so a mistake in one that no other test plays is found
    // as well.
    EXPECT_NO_THROW(Get<Animations>().ReadAll());
}

TEST_F(AnimatorTest, APopupOvershootsClosesInATenthOfASecondAndOpensAgain) {
    // The animator sits on the outer object, but its path makes it move the panel, so scale and
    // alpha are read there.
    Animator& popup = Watch(R"(<Object with="Animator" machine="Popup" path="Panel"><Object id="Panel"/></Object>)");
    SceneObject& panel = Find("Panel");
    // No frame has run yet, so the first pose must already be in place or the panel would appear
    // at full size for a moment.
    EXPECT_FLOAT_EQ(panel.Scale().X, 0.6f);
    EXPECT_TRUE(RunUntil([&] { return panel.Scale().X > 1.02f; }));
    Seconds(1);

    popup.SetTrigger("Close");
    // Eight frames at 60 a second are about 0.13 seconds, just enough for the closing to be over.
    Frames(8);
    EXPECT_EQ(panel.RequireComponent<CanvasGroup>().Alpha(), 0);

    // This trigger is still waiting when the object is switched off. It must be forgotten, or the
    // popup would close again as soon as it had opened.
    popup.SetTrigger("Close");
    popup.Object().SetActive(false);
    popup.Object().SetActive(true);
    Seconds(1);
    EXPECT_EQ(panel.Scale().X, 1);
    EXPECT_EQ(panel.RequireComponent<CanvasGroup>().Alpha(), 1);
    // Switching the object off reports no exit, so "-Close" does not appear before the second
    // "+Open".
    EXPECT_THAT(Seen, ElementsAre("+Open", "-Open", "+Close", "+Open"));
}

TEST_F(AnimatorTest, AQuickTapPlaysTheWholePress) {
    Animator& button = Watch(R"(<Object with="Animator" machine="Button"/>)");
    // The button is held for a single frame, yet the press has to play down and up in full before
    // Idle returns.
    button.SetBool("Pressed", true);
    Frames();
    button.SetBool("Pressed", false);
    Seconds(0.5f);
    EXPECT_THAT(Seen, ElementsAre("+Idle", "-Idle", "+FullDown", "-FullDown", "+FullUp", "-FullUp", "+Idle"));
    EXPECT_EQ(button.Object().Scale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimatorTest, AnIdleAnimatorIsNotSteppedYetKeepsTime) {
    Animator& fade = Watch(R"(<Object with="Animator" machine="Fade"/>)");
    Seconds(1);
    // Nothing is stepped while the state idles, so its time has to be worked out from the clock
    // when it is asked for.
    EXPECT_EQ(Get<Animations>().MoverCount(), 0u);
    EXPECT_NEAR(fade.CurrentState().NormalizedTime, 4, 0.01);

    // The second spent disabled adds nothing. One second gave 4 rounds, so one at double speed
    // adds 8 and makes 12.
    fade.SetEnabled(false);
    Seconds(1);
    fade.SetEnabled(true);
    fade.SetSpeed(2);
    Seconds(1);
    EXPECT_NEAR(fade.CurrentState().NormalizedTime, 12, 0.01);
}

TEST_F(AnimatorTest, InheritedStatesMixWithConditionsAndBlends) {
    // The added state and the added transition join those of the Shake machine, whose Idle is used
    // here as start and as target.
    Animator& animator = Watch(R"(<Object><Add type="Animator" machine="Shake">
        <State name="High"><Track property="y" keys="0:100"/><Go to="Idle" when="!Up" blend="1"/></State>
        <Go to="High" when="Up Level>2"/></Add></Object>)");
    animator.SetBool("Up", true);
    // Both conditions must hold, and a level of 2 is not above 2, so Idle stays until the level is
    // 3.
    animator.SetInteger("Level", 2);
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetInteger("Level", 3);
    Frames(3);
    EXPECT_THAT(Seen, ElementsAre("+Idle", "-Idle", "+High"));

    animator.Object().SetAnchoredPosition({0, 40});
    animator.SetBool("Up", false);
    // About half of the one-second blend has passed, so 50 of the 100 units are left. They come on
    // top of the anchored 40, which the animation must not overwrite.
    Frames(31);
    EXPECT_NEAR(animator.Object().ScreenPosition().Y, 960 + 40 + 50, 1);
    Seconds(1);
    EXPECT_EQ(animator.Object().ScreenPosition().Y, 960 + 40);
}

TEST_F(AnimatorTest, LogicReadsClipLengthsByNameTheStateAFrameAfterATriggerAndItsExit) {
    // The clip states no length, so it ends with its last key at 0.8 seconds; played at speed 2 it
    // lasts 0.4.
    Get<Animations>().Add(Markup::Parse(R"(<Animations>
        <Clip name="TestDiceRoll"><Track property="rotation" keys="0:0, 0.8:720"/><Event at="0.5" name="Bounce"/></Clip>
    </Animations>)",
                                        "test.anim.xml"));
    Animator& dice = Watch(R"(<Object><Add type="Animator">
        <State name="Ready"/>
        <State name="Roll" trigger="Roll" clip="TestDiceRoll" speed="2" next="Ready"/>
    </Add></Object>)");
    // By the state's name or by the library's clip that it plays, at the state's own speed.
    EXPECT_EQ(dice.FindClipLength("Roll"), 0.4f);
    EXPECT_EQ(dice.FindClipLength("TestDiceRoll"), 0.4f);
    EXPECT_EQ(dice.FindClipLength("NoSuchClip"), std::nullopt);

    std::vector<std::string> heard;
    dice.OnStateExited("Roll", this, [&] { heard.push_back("left"); });
    dice.OnStateEntered("Ready", this, [&] { heard.push_back("ready"); });
    dice.OnEvent("Bounce", this, [&] { heard.push_back("bounce"); });
    // Lets the entry into the first state be reported and then drops it, so that the list holds
    // just what the roll causes.
    Frames();
    heard.clear();
    const Async<> look = RollAndLook(dice);
    Frames(3);
    EXPECT_TRUE(look.IsDone());
    EXPECT_EQ(Looked.Name, "Roll");
    EXPECT_EQ(Looked.Length, 0.4f);

    // Bounce lies at 0.5 in the clip, which is 0.25 seconds at double speed. The roll ends at 0.4,
    // after the first check and before the second.
    Seconds(0.25f);
    EXPECT_THAT(heard, ElementsAre("bounce"));
    Seconds(0.2f);
    EXPECT_THAT(heard, ElementsAre("bounce", "left", "ready"));
    EXPECT_THAT(Seen, ElementsAre("+Ready", "-Ready", "+Roll", "-Roll", "+Ready"));
}

TEST_F(AnimatorTest, ListenersMayRedirectOrDestroyIt) {
    Animator& animator = Watch(R"(<Object with="Animator" machine="Bubble"/>)");
    const Ref<Animator> watched = animator;
    // The listener picks another state while the move to Open is still under way, and its choice
    // must win.
    const auto redirect = animator.StateExited.Add(this, [&] { animator.Play("Close"); });
    animator.SetTrigger("Open");
    Frames();
    EXPECT_TRUE(animator.IsInState("Close"));

    // The redirect goes first, as it would otherwise send the animator back to Close during the
    // next move.
    animator.StateExited.Remove(redirect);
    // Destroys the object from inside the animator's own callback; the reference then tests false
    // instead of dangling.
    animator.StateEntered.Add(this, [&] { animator.Object().Destroy(); });
    animator.SetTrigger("Open");
    Frames(3);
    EXPECT_FALSE(watched);
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<State name="A" clip="Nope"/>)", "no clip \"Nope\""},
        {R"(<State name="A" next="B"/>)", "no state \"B\""},
        {R"(<State name="A" clip="Punch" path="Ghost"/>)", "no part \"Ghost\""},
        {R"(<State name="A" lopo="true"/>)", "lopo"},
        {R"(<State name="A"><Track property="scale" keys="0:1 2 Wobbly"/></State>)", "not an easing"},
        {R"(<State name="A"><Track property="fill" keys="0:1"/></State>)", "needs a picture"},
        {R"(<State name="A"><Go to="A" when="Level>x"/></State>)", "not a condition"}};
    for (const auto& [state, message] : cases) {
        // The line break puts the faulty state on the second line, which is why the message must
        // contain ":2" besides the reason.
        const std::string xml = std::string("<Object><Add type=\"Animator\">\n") + state + "</Add></Object>";
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<std::runtime_error>(
                                             testing::AllOf(testing::HasSubstr(":2"), testing::HasSubstr(message))));
    }
}
