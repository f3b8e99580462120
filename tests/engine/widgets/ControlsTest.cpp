/*
 * Sends taps, drags and keys to small layouts built from XML and checks the widgets' state or what
 * their callbacks heard. Touch points are in screen units; a layout without an anchor sits around
 * the middle of the screen, (540, 960).
 */
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/EngineTest.h"

using ControlsTest = EngineTest;

TEST_F(ControlsTest, AButtonThatCannotBeUsedSwallowsItsTaps) {
    // The inner button lies over the outer one, so a tap it did not take would fall through and
    // add "outer ". Only the first of the four taps may be heard; the others meet a button that
    // cannot be used, for three different reasons.
    Build(R"(<Image id="Outer" anchor="fill" with="Button CanvasGroup">
        <Button id="Inner"/></Image>)");
    std::string heard;
    Button& inner = Find<Button>("Inner");
    inner.Clicked.Add(this, [&] { heard += "inner "; });
    Find<Button>("Outer").Clicked.Add(this, [&] { heard += "outer "; });

    Tap("Inner");
    inner.SetInteractable(false);
    Tap("Inner");
    EXPECT_TRUE(Find<Image>("Face").IsGrey());
    inner.SetInteractable(true);
    EXPECT_FALSE(Find<Image>("Face").IsGrey());
    inner.SetEnabled(false);
    Tap("Inner");
    inner.SetEnabled(true);
    Find<CanvasGroup>("Outer").SetInteractable(false);
    Tap("Inner");
    EXPECT_EQ(heard, "inner ");
}

TEST_F(ControlsTest, AToggleFlipsAndARadioTogglePutsOutItsSiblings) {
    Build(R"(<Row><Image id="Plain" size="100" with="Toggle"><Object id="On"/></Image>
        <Image id="A" size="100" with="Toggle" radio="true" on="true"/>
        <Image id="B" size="100" with="Toggle" radio="true"/></Row>)");
    Frames();
    EXPECT_FALSE(Find("On").IsActiveSelf());
    // B is tapped twice because a radio toggle that is already on must stay on. Plain is no radio
    // toggle, so B leaves it alone.
    for (const char* id : {"Plain", "B", "B"})
        Tap(id);
    EXPECT_TRUE(Find("On").IsActiveSelf());
    EXPECT_FALSE(Find<Toggle>("A").IsOn());
    EXPECT_TRUE(Find<Toggle>("B").IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Build(R"(<Image size="400 50" with="Slider" min="10" max="20" whole="true">
        <Object id="Fill" anchor="fill"/><Object id="Handle"/></Image>)")
                       .RequireComponent<Slider>();
    std::vector<float> heard;
    slider.ValueChanged.Add(this, [&](float value) { heard.push_back(value); });

    // The slider spans x 340 to 740, so 425 gives 12.125, rounded to 12. Fill and handle show the
    // rounded value: 0.2 of 400 is 80, and 340 + 80 is 420.
    Press({425, 960});
    EXPECT_NEAR(Find("Fill").Size().X, 80, 0.01);
    EXPECT_NEAR(Find("Handle").ScreenPosition().X, 420, 0.01);
    // 430 gives 12.25, still 12, so nothing is reported; 1000 lies past the right end and is held
    // at 20.
    MoveTo({430, 960});
    MoveTo({1000, 0});
    EXPECT_EQ(heard, (std::vector<float>{12, 20}));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = Build(R"(<TextInput id="Field" width="600" limit="5"/>)").RequireComponent<TextInput>();
    std::string submitted;
    field.Submitted.Add(this, [&](const std::string& text) { submitted = text; });
    Type("lost");
    Tap("Field");
    // The control code and the stray byte are dropped and the newline becomes a space. The limit
    // counts characters, not bytes: five fit, so c and d are refused.
    Type("añ\x01\xff€\nbcd");
    EXPECT_EQ(field.Text(), "añ€ b");

    // Backspace erases €, two steps from the end, and Delete takes ñ after the a, which leaves "a
    // b" with the caret before the space.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete})
        PressKey(key);
    Type("é");
    PressKey(Key::Enter);
    EXPECT_EQ(submitted, "aé b");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(ControlsTest, AnAutofocusFieldTakesTheKeyboardEachTimeItComesIntoView) {
    SceneObject& panel = Build(R"(<Object size="600 400" active="false"><TextInput id="Field" width="600"
                                    autofocus="true"/></Object>)");
    auto& field = *panel.FindDeep("Field")->GetComponent<TextInput>();
    EXPECT_FALSE(field.IsFocused()) << "hidden";
    panel.SetActive(true);
    Type("hi");
    EXPECT_EQ(field.Text(), "hi");
    panel.SetActive(false);
    EXPECT_FALSE(field.IsFocused());
    panel.SetActive(true);
    EXPECT_TRUE(field.IsFocused());
}
TEST_F(ControlsTest, AFieldKeepsItsCaretInViewAndTakesTheFirstEscape) {
    for (const char* xml : {R"(<TextInput width="400"/>)", R"(<TextInput size="400 200" multiline="true"/>)"}) {
        SceneObject& field = Build(xml);
        Tap({540, 960});
        Type("one two three four five six seven eight nine ten eleven twelve");
        const SceneObject& caret = *field.FindDeep("Caret");
        EXPECT_TRUE(caret.IsActiveSelf() && caret.Parent()->ContainsPoint(caret.WorldRect().Center())) << xml;

        // The focused field uses up the first Escape and lets go of the keyboard, so only the
        // second reaches the rest of the game.
        PressKey(Key::Escape);
        EXPECT_FALSE(Get<Input>().WasPressed(Key::Escape) || caret.IsActiveSelf());
        PressKey(Key::Escape);
        EXPECT_TRUE(Get<Input>().WasPressed(Key::Escape));
    }
}

TEST_F(ControlsTest, AFocusedCaretBlinksWhenItSaidItWouldAndAnIdleFieldForetellsNothing) {
    Build(R"(<TextInput width="400"/>)");
    Tap({540, 960});
    const SceneObject& caret = *Root().FindDeep("Caret");
    const Lifecycle& lifecycle = Get<Lifecycle>();
    constexpr double Frame = 1.0 / FramesPerSecond;
    int turns = 0;
    for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) {
        const double due = lifecycle.SoonestChange();
        ASSERT_GT(due, 0) << frame;
        const bool shown = caret.IsActiveSelf();
        Frames();
        const bool turned = caret.IsActiveSelf() != shown;
        turns += turned;
        // A change due within the frame must show after it, a later one must not. So close to the
        // frame's end rounding picks the side, and the frame is not judged.
        if (std::abs(due - Frame) > 1e-4)
            EXPECT_EQ(turned, due < Frame) << frame;
    }
    EXPECT_EQ(turns, 4);
    PressKey(Key::Escape);
    Frames();
    EXPECT_LT(lifecycle.SoonestChange(), 0);
}
