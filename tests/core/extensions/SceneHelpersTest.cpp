/*
 * Builds small scene trees to check search order, bounds and rotation. The searches run on named
 * objects and components, while the geometry cases compare one row in its parent's units and on
 * the screen.
 */
#include "core/extensions/BoundsExtensions.h"
#include "core/extensions/KilnExtensions.h"
#include "core/extensions/KilnObjctExtensions.h"
#include "tests/engine/scene/WorldFixture.h"

using SceneHelpers = WorldFixture;

TEST_F(SceneHelpers, SearchesGoDepthFirstFromTheLastChild) {
    using namespace KilnObjctExtensions;
    SceneObject& first = Root.CreateChild("Row1");
    SceneObject& second = Root.CreateChild("Row2");
    SceneObject& early = first.CreateChild("Icon");
    second.CreateChild("Icon");
    SceneObject& late = second.CreateChild("Icon");
    EXPECT_EQ(FindInHeirarchy(Root, "Icon"), &late);
    EXPECT_FALSE(FindInHeirarchy(Root, "Icon", false));
    // The search visits the last child first, so the Icon under Row1 comes at the end.
    EXPECT_EQ(FindChildren(Root, "co", true).back(), &early);
    EXPECT_EQ(FindChildrenAdvanced(Root, R"(w(\d))", false).at(1).Group, "2");
    EXPECT_EQ(GetHierarchy(first) + "|" + GetHierarchy(late), "|Row2/Icon");

    Component& kept = early.AddComponent<Component>();
    late.AddComponent<Component>();
    std::vector<Component*> components;
    // Row2 matches the predicate, so its whole branch is skipped, including the component on its
    // grandchild-level Icon.
    GetChildRecursive(Root, components, [&](const SceneObject& object) { return &object == &second; });
    EXPECT_THAT(components, testing::ElementsAre(&kept));
}

TEST_F(SceneHelpers, MeasuresARowInsideAScaledViewport) {
    SceneObject& viewport = Root.CreateChild("Viewport");
    viewport.SetSize({100, 200});
    viewport.SetUniformScale(2);
    SceneObject& row = viewport.CreateChild("Row");
    row.SetSize({80, 20});
    row.SetAnchoredPosition({20, 50});

    const Rect inside = BoundsExtensions::TryGetBoundsRelative(row, viewport);
    const Rect frame = BoundsExtensions::TryGetBounds(viewport);
    // In viewport units the row spans -20 to 60 across and 40 to 60 up, inside a frame of ±50 by
    // ±100. This leaves 30 on the left, 40 above, -10 on the right and 140 below.
    EXPECT_EQ(BoundsExtensions::DeltaWithin(inside, frame), (Insets{30, 40, -10, 140}));
    EXPECT_FALSE(BoundsExtensions::FullyWithin(inside, frame));
    // Moved left by 10, the row ends exactly at 50; touching the edge still counts as within.
    EXPECT_TRUE(BoundsExtensions::FullyWithin(BoundsExtensions::Move(inside, {-10, 0}), frame));
    // Screen space includes the parent's scale, so 80 by 20 becomes 160 by 40.
    EXPECT_EQ(KilnExtensions::getScreenSpaceRect(row), (Rect{{500, 840}, {660, 880}}));
}

TEST_F(SceneHelpers, PointsTurnClockwiseAndTiltsAboutZ) {
    EXPECT_LT((KilnExtensions::RotateByDegrees({2, 1}, {1, 1}, 90) - Vec2{1, 0}).Length(), 1e-5);
    // A half turn mirrors a point through its pivot, which puts the pivot at (180, 180). Sine and
    // cosine are inexact, so a small distance is allowed, larger here because the coordinates are
    // larger.
    EXPECT_LT((KilnExtensions::RotateByDegreesCenterVector({30, 20}, 180) - Vec2{330, 340}).Length(), 1e-3);
    EXPECT_NEAR(KilnExtensions::RotateByDegreesCenterVector({30, 0}, 90).Y, 30, 1e-3);
}
