/*
 * Drags, flicks and wheels a tall list inside a sideways pager and checks which of the two moves,
 * how far, and where it comes to rest. Scrolled gives the list's offset, 0 at the top and 2000 at
 * the end, while the normalized position runs the other way, from 1 to 0.
 */
#include "engine/widgets/ScrollView.h"

#include "tests/support/EngineTest.h"

namespace {

/// A list that hides 2000 units, on the first page of a pager.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        Build(R"(<Image id="Pager" anchor="fill" with="ScrollView" direction="horizontal" movement="free"
                        inertia="false">
            <Object id="Content" anchor="fill-left" width="2160">
              <Image id="List" anchor="left" size="1080 1000" with="ScrollView RectMask">
                <Column id="Content" anchor="fill-top"><Object height="2900"/><Object id="Last" height="100"/></Column>
              </Image>
            </Object></Image>)");
        Frames();
    }

    ScrollView& List() const { return Find<ScrollView>("List"); }
    float Scrolled() const { return List().Content().AnchoredPosition().Y; }
};

} // namespace

TEST_F(ScrollViewTest, ItFollowsADragAndCoastsOnlyAfterAFlick) {
    EXPECT_EQ(List().NormalizedPosition().Y, 1);
    Drag({540, 600}, {540, 1000}, 0.25f, 0.5f);
    Seconds(1);
    // The slow drag moves the list by the finger's 400 units and no further, which makes the
    // position 1 - 400 / 2000 = 0.8.
    EXPECT_NEAR(Scrolled(), 400, 1);
    EXPECT_NEAR(List().NormalizedPosition().Y, 0.8, 0.001);

    Drag({540, 600}, {540, 1000});
    EXPECT_NEAR(List().Velocity().Y, 1600, 100);
    Seconds(0.5f);
    // The two drags account for 800 units; the rest is coasting.
    EXPECT_GT(Scrolled(), 1100);
    Tap({540, 960});
    EXPECT_EQ(List().Velocity(), Vec2());
}

TEST_F(ScrollViewTest, ItGivesBeyondAnEndAndSpringsBack) {
    Drag({540, 1400}, {540, 800});
    EXPECT_GT(List().NormalizedPosition().Y, 1);
    // The finger went 600 units past the top, but the list resists and gives less than 400.
    EXPECT_GT(Scrolled(), -400);
    Seconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndRevealStopAtTheEnds) {
    Wheel({540, 960}, -2);
    Seconds(1);
    EXPECT_NEAR(Scrolled(), 320, 0.1);
    Wheel({540, 960}, 9);
    Seconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
    List().Reveal(Find("Last"));
    // The last row ends at 3000, so a view 1000 high shows it whole at 2000.
    EXPECT_NEAR(Scrolled(), 2000, 0.1);
}

TEST_F(ScrollViewTest, ADragAcrossItGoesToThePagerWhosePositionIsNotClamped) {
    ScrollView& pager = Find<ScrollView>("Pager");
    float reported = 0;
    pager.ValueChanged.Add(this, [&](Vec2 position) { reported = position.X; });
    Drag({900, 900}, {360, 1000});
    // The finger's 540 units sideways are half of the 1080 that the pager hides.
    EXPECT_NEAR(reported, 0.5, 0.001);
    EXPECT_EQ(Scrolled(), 0);

    pager.SetHorizontalNormalizedPosition(3);
    Seconds(1);
    EXPECT_NEAR(reported, 3, 0.001);

    pager.SetInputEnabled(false);
    Drag({900, 900}, {360, 900});
    EXPECT_NEAR(reported, 3, 0.001);
}
