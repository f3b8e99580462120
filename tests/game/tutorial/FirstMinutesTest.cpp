// The shipped tutorial, where a scenario would be too long or too blind.

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "engine/widgets/TextInput.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/tutorial/AltTutorial.h"
#include "shell/alerts/AlertView.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class FirstMinutesTest : public UnstartedGameTest {
protected:
    // The build token leads the tutorial through the story to the name dialog; without it the gift
    // would come first. The last tap is on the input field, so a following Type() goes into it.
    void ReachTheNameDialog() {
        SkipsTutorial = false;
        Start();
        Give(CurrencyType::BuildToken, 1);
        Seconds(1);
        TapAndWait("Story/Skip");
        TapAndWait("NameSelect/Name");
    }
    void TapAndWait(std::string_view path) {
        Tap(path);
        Seconds(1);
    }
    std::string Reading(std::string_view label) const { return Sight::Reading(Find<Label>(label)); }
    // Counts visible labels under Alerts, not alert objects, so a message made up of two labels
    // would count as two.
    int AlertsShowing() const {
        return static_cast<int>(std::ranges::count_if(Sight(*this).VisibleLabels(), [this](const Label* label) {
            return label->Object().IsInside(Find("Alerts"));
        }));
    }
};

// Typed goes in by keyboard, and Kept is what must remain of it. IsCut says that letters were lost
// to the limit, for which one alert is expected.
struct OddName {
    std::string Typed;
    std::string Kept;
    bool IsCut = false;
};

class OddNameTest : public FirstMinutesTest, public testing::WithParamInterface<OddName> {};

TEST_P(OddNameTest, IsKeptAndShownAsItWasTyped) {
    const auto& [typed, kept, isCut] = GetParam();
    ReachTheNameDialog();
    Type(typed);
    Seconds(0.5f);
    EXPECT_EQ(AlertsShowing(), isCut ? 1 : 0);
    EXPECT_EQ(Reading("NameSelect/Name/Text"), kept);
    PressKey(Key::Enter);
    Seconds(1);
    // The stored name and the drawn one are checked separately: a name that looks like markup or a
    // placeholder must be stored as typed and also read that way inside other texts.
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->CustomName, kept);
    EXPECT_THAT(Reading("Hint/Subtitle"), HasSubstr("stars, " + kept + ". Open"));
    Sight(*this).CheckLabels();

    // Without the token, the gift comes next.
    Give(CurrencyType::BuildToken, -1);
    Restart();
    Seconds(1);
    EXPECT_THAT(Reading("Gift/GiftText"), HasSubstr("make, " + kept + "! These"));

    Get<StoryService>().TryShowStory("SecondThoughts", DialogType::Custom);
    Seconds(1);
    TapAndWait("Story/Continue");
    TapAndWait("Story/Continue");
    EXPECT_THAT(Reading("Story/Line"), HasSubstr("that, " + kept + "? Tap"));
    Sight(*this).CheckLabels();
}

// The limit is ten letters, not bytes, and blanks around the name don't use it up. In the third
// name the tenth letter is an e with a combining accent, two code points long; cutting between
// them would leave a bare e, so the whole letter goes and nine remain. The last two are exactly
// ten characters long and stay whole.
INSTANTIATE_TEST_SUITE_P(Names, OddNameTest,
                         testing::Values(OddName{"  WWWWWWWWWWWWWWW ", "WWWWWWWWWW", true},
                                         OddName{"ÉléonoreÅñü", "ÉléonoreÅñ", true},
                                         OddName{"Anastasiee\u0301", "Anastasie", true},
                                         OddName{"<size=900>", "<size=900>"}, OddName{"<br>{0}<b>", "<br>{0}<b>"}));

TEST_F(FirstMinutesTest, KeysPressedPastTheLimitAreWarnedAboutOnce) {
    ReachTheNameDialog();
    // The name is typed one key at a time, unlike the names above. "Maximilian" fills the ten
    // letters, and the six keys after it must share a single alert.
    for (const char letter : std::string("Maximiliana-Rose"))
        Type(std::string(1, letter));
    Seconds(0.5f);
    EXPECT_EQ(AlertsShowing(), 1);
    EXPECT_EQ(Reading("NameSelect/Name/Text"), "Maximilian");
}

TEST_F(FirstMinutesTest, ANameOfBlanksIsRefused) {
    ReachTheNameDialog();
    Type("   ");
    TapAndWait("NameSelect/Confirm");
    EXPECT_EQ(AlertsShowing(), 1);
    // The refusal leaves the task open and the profile without a name, so the dialog can still be
    // answered.
    EXPECT_TRUE(Get<AltTutorial>().IsTaskActive("Name"));
    EXPECT_TRUE(Get<Library>().Get<MeUserData>()->NameIsNotSet());
}

TEST_F(FirstMinutesTest, TheHoleLiesOverItsButtonInAWideAndInATallWindow) {
    ReachTheNameDialog();
    Type("Robin");
    TapAndWait("NameSelect/Confirm");
    for (const auto [width, height] : {std::pair(1280, 480), std::pair(300, 1000)}) {
        Device().ScreenWidth = width;
        Device().ScreenHeight = height;
        Restart();
        Seconds(1);
        // The pointer and the highlight are drawn over the scene too. With them hidden, the two
        // screenshots differ only by the overlay.
        Find("Plain/Pointer").SetActive(false);
        Find("AltTutorial/Highlight").SetActive(false);
        const Bitmap shaded = Get<Stage>().Screenshot();
        Find("AltTutorial/Overlay").SetActive(false);
        const Bitmap bare = Get<Stage>().Screenshot();

        // The canvas may fill only part of the window, so points are placed within the letterboxed
        // area. Canvas Y grows upwards and bitmap Y downwards, hence the 1 - Y.
        const PixelRect canvas = Stage::Letterbox({0, 0, width, height});
        const auto isShaded = [&](Vec2 point) {
            const int x = canvas.X + static_cast<int>(point.X / CanvasSize.X * canvas.Width);
            const int y = canvas.Y + static_cast<int>((1 - point.Y / CanvasSize.Y) * canvas.Height);
            return shaded.At(x, y) != bare.At(x, y);
        };
        const Rect button = Find("OpenTasks").WorldRect();
        const Vec2 half = (button.Max - button.Min) / 2;
        // Probes the middle of each edge: the edge itself must be clear, and 36 canvas units
        // further out must be shaded. The hole therefore covers the button but reaches less than
        // 36 units past it.
        for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            EXPECT_FALSE(isShaded(button.Center() + side * half)) << width;
            EXPECT_TRUE(isShaded(button.Center() + side * half + side * 36)) << width;
        }
    }
}

} // namespace
