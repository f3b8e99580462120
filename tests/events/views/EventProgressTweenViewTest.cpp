/*
 * Checks the progress bar that counts up from a displayed value to the current one: its label, its
 * fill, its offset and stopping it early. Bar() builds the scene when first called and returns the
 * same view afterwards, so a later SetState() in a test acts on a bar that has already been used.
 * Fill() and Counter() read the scene directly, so they show what the player would see at that
 * moment.
 */
#include "events/core/views/EventProgressTweenView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

class EventProgressTweenViewTest : public EngineTest {
protected:
    // Bound before any test body runs, so it is in place when Bar() builds the view.
    void SetUp() override { Services().Bind<TweenerBuilder>(); }

    EventProgressTweenView& Bar() {
        if (!_built)
            _built = &Build(R"(<Object view="EventProgressTweenView" offset="20">
                                 <Object id="Container" size="200 40">
                                   <Image id="Fill" color="#ffffff" size="200 40"/>
                                 </Object>
                                 <Label id="Value" size="200 40"/>
                               </Object>)");
        return _built->RequireComponent<EventProgressTweenView>();
    }
    float Fill() { return Find<Image>("Fill").FillAmount(); }
    std::string Counter() { return std::string(Find<Label>("Value").Text()); }

private:
    SceneObject* _built = nullptr;
};

TEST_F(EventProgressTweenViewTest, CountsUpInWholeNumbersOverTwoSeconds) {
    Bar().SetState({.DisplayProgress = 0, .CurrentProgress = 10, .MaxProgress = 20});
    Frames(2); // shown in the first, counting from the second
    EXPECT_EQ(Counter(), "0/20");
    // Half of the two seconds: 5 of the 10 points, which is a quarter of the maximum of 20.
    Seconds(1);
    EXPECT_EQ(Counter(), "5/20");
    EXPECT_NEAR(Fill(), 0.25f, 0.02f);
    Seconds(1.1f);
    EXPECT_EQ(Counter(), "10/20");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    // A value reached at once starts no count-up.
    Bar().SetState({.DisplayProgress = 3, .CurrentProgress = 3, .MaxProgress = 10});
    Frames(1);
    EXPECT_EQ(Counter(), "3/10");
    Seconds(1);
    EXPECT_EQ(Counter(), "3/10");
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

TEST_F(EventProgressTweenViewTest, StopsShortByItsOffsetAndStaysEmptyWithoutAMaximum) {
    // The offset of 20 on a bar 200 wide is a share of 0.1, so a full bar stops at 0.9.
    Bar().SetState({.DisplayProgress = 10, .CurrentProgress = 10, .MaxProgress = 10, .UseOffset = true});
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    EXPECT_FLOAT_EQ(Bar().GetOffset(), 0.1f);

    // With a maximum of 0 the label still counts up to 5, while the fill stays at 0 instead of
    // dividing by zero.
    Bar().SetState({.DisplayProgress = 0, .CurrentProgress = 5, .MaxProgress = 0});
    Seconds(3);
    EXPECT_EQ(Counter(), "5/0");
    EXPECT_EQ(Fill(), 0);
}

TEST_F(EventProgressTweenViewTest, StoppingWithResetShowsTheValueItCountsTo) {
    Bar().SetState({.DisplayProgress = 0, .CurrentProgress = 8, .MaxProgress = 8});
    Seconds(0.5f);
    // Stopped a quarter of the way through. No frame runs before the checks, so the call itself
    // must write the final label and fill.
    Bar().StopTweening(true);
    EXPECT_EQ(Counter(), "8/8");
    EXPECT_FLOAT_EQ(Fill(), 1);
}
