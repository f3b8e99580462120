/*
 * Builds layout groups from XML, lets frames pass and compares the sizes and positions that
 * result. Describe turns a group and its active children into one line of text for the table of
 * cases; the later tests change texts, sizes and children and check that the group follows, until
 * it is switched off.
 */
#include "engine/base/Format.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/LayoutItem.h"
#include "engine/layout/LinearGroup.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    /// "width x height" of the group, then "left,top:width x height" of each active child, from its top left corner.
    static std::string Describe(const SceneObject& group) {
        // World y grows upwards, so a child's distance from the top is the group's Max.Y less its
        // own.
        const Rect frame = group.WorldRect();
        std::string text = Format("{}x{}", frame.Width(), frame.Height());
        for (const SceneObject* child : group.Children())
            if (const Rect area = child->WorldRect(); child->IsActiveSelf())
                text += Format(" {},{}:{}x{}", area.Min.X - frame.Min.X, frame.Max.Y - area.Max.Y, area.Width(),
                               area.Height());
        return text;
    }
};

} // namespace

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // Packed to the heap's steps of room: the main screen holds some thousand of each.
    static_assert(sizeof(LayoutItem) <= 88 && sizeof(Row) <= 120 && sizeof(Column) <= 120);
    // In the first column the inactive child takes neither room nor spacing: the height is 20 + 30
    // + 4 + 50 + 20 = 124, and the second child starts at 20 + 30 + 4 = 54. In the flexible row,
    // 400 - 80 - 2 * 10 = 300 is shared 1 to 2, as 100 and 200.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Column padding="10 20" spacing="4"><Object size="100 30"/><Object size="50 10" active="false"/>
            <Object size="40 50"/></Column>)",
         "120x124 10,20:100x30 40,54:40x50"},
        {R"(<Row size="300 100" align="bottom-right"><Object size="50"/><Object size="20"/></Row>)",
         "300x100 230,50:50x50 280,80:20x20"},
        {R"(<Row size="400 50" spacing="10"><Object size="80 50"/><Object flex="1"/><Object flex="2"/></Row>)",
         "400x50 0,0:80x50 90,0:100x50 200,0:200x50"},
        {R"(<Row><Object flex="1" size="30"/><Object flex="1" size="50"/></Row>)", "100x50 0,10:50x30 50,0:50x50"},
        {R"(<Column width="200" min-height="100" align="top"><Object anchor="fill"/>
            <Object anchor="fill-x" margin="10 0" height="20"/><Object size="10" ignore-layout="true"/></Column>)",
         "200x100 0,0:200x100 10,0:180x20 95,45:10x10"},
        {R"(<Column width="200"><Row><Object size="20"/></Row><Row><Object size="20"/><Object flex="1"/></Row></Column>)",
         "200x40 90,0:20x20 0,20:200x20"},
        {R"(<Grid width="230" spacing="10"><Object size="100 40"/><Object size="60"/><Object/></Grid>)",
         "230x130 10,0:100x60 120,0:100x60 65,70:100x60"},
        {R"(<Grid columns="2" cell="50" align="left"><Object/><Object/><Object/></Grid>)",
         "100x100 0,0:50x50 50,0:50x50 0,50:50x50"},
    };
    // In the grid without a column count, cells take the largest width and height, 100x60. Two fit
    // into 230 with a gap of 10, leaving 10 at each side, and the single cell of the last row is
    // centred at (230 - 100) / 2 = 65.
    for (const auto& [xml, expected] : cases) {
        const SceneObject& group = Build(xml);
        Frames();
        EXPECT_EQ(Describe(group), expected) << xml;
    }
}

TEST_F(LayoutTest, AFrameGrowsAndShrinksWithATextDeepInsideIt) {
    const SceneObject& frame = Build(R"(<Column width="500" padding="20">
        <Row><Object size="100 10"/><Label id="Text" literal="Short"/></Row></Column>)");
    Frames();
    const float oneLine = frame.Size().Y;
    Label& label = Find<Label>("Text");

    label.SetText("A text that is much too long for a single line of this frame");
    Frames();
    EXPECT_GT(label.LineCount(), 2);
    EXPECT_EQ(label.ShownFontSize(), label.FontSize());
    // The label gets what the row has left: 500 - 2 * 20 of padding - 100 for its neighbour = 360.
    EXPECT_NEAR(label.Object().Size().X, 360, 0.01);
    // The text wraps at its full font size, so the frame has to grow: its height is the label's
    // plus 20 of padding above and below.
    EXPECT_EQ(frame.Size().Y, label.Object().Size().Y + 40);

    label.SetText("Short");
    Frames();
    EXPECT_EQ(frame.Size().Y, oneLine);
}

TEST_F(LayoutTest, ItFollowsItsChildrenAndCanBeForcedOrSwitchedOff) {
    SceneObject& column = Build(R"(<Column><Object id="A" size="10"/><Object id="B" size="20"/>
        <Object id="C" size="30"/></Column>)");
    // Lays out at once, without a frame: the widest child gives 30, the heights add up to 10 + 20
    // + 30 = 60.
    LayoutGroup::RebuildAll(column);
    EXPECT_EQ(column.Size(), Vec2(30, 60));

    Find("A").SetSize({10, 100});
    Find("B").SetActive(false);
    Frames();
    // B no longer counts, which leaves 100 + 30.
    EXPECT_EQ(column.Size(), Vec2(30, 130));

    Find("C").Destroy();
    Frames(2);
    EXPECT_EQ(column.Size(), Vec2(10, 100));

    column.RequireComponent<LayoutGroup>().SetEnabled(false);
    Find("B").SetActive(true);
    Frames();
    // With the group at work, B would have made this 20 by 120; switched off, it leaves the last
    // size alone.
    EXPECT_EQ(column.Size(), Vec2(10, 100));
}
