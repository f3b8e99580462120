#include "engine/space/Space.h"
#include "engine/space/PerspectiveCamera.h"
#include "engine/space/SpaceView.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "tests/engine/ui/StageFixture.h"

class SpaceTest : public StageFixture {
protected:
    /// A space seen by a camera 10 units before its origin, a quarter turn wide, through a view of 400 units square
    /// in the middle of the canvas, whose picture has 100 pixels a side: 20 units across the origin fill the view.
    SceneObject& ShowSpace(std::string_view nodes, std::string_view camera = R"(z="-10")",
                           std::string_view resolution = "100 100") {
        return Show(Format(R"(<Object>
            <Space id="Space">
              <Object id="Camera" with="PerspectiveCamera" {} fov="90" background="#0000ff"/>
              {}
            </Space>
            <Image id="View" size="400 400" with="SpaceView" camera="Camera" resolution="{}"/>
        </Object>)",
                           camera, nodes, resolution));
    }

    SceneObject& Find(std::string_view path) const { return *Root.FindDeep(path); }
    PerspectiveCamera& TheCamera() const { return Find("Camera").RequireComponent<PerspectiveCamera>(); }
    SpaceView& TheView() const { return Find("View").RequireComponent<SpaceView>(); }

    /// The names under a point given as a share of the view, from its bottom left.
    Trace Picked(Vec2 share) const {
        Trace names;
        for (const SpaceHit& hit : TheView().Raycast(CanvasSize / 2 + (share - Vec2{0.5f, 0.5f}) * 400))
            names.push_back(hit.Drawn->Object().Name());
        return names;
    }
};

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4) << what;
}

} // namespace

TEST_F(SpaceTest, CamerasProjectPointsAndFindThemAgainOnAPlane) {
    struct Case {
        const char* Camera;
        Vec3 Point;
        std::optional<Vec2> Seen;
        const char* Resolution = "100 100";
    };
    const Case cases[] = {
        {R"(z="-10")", {0, 0, 0}, Vec2{0.5f, 0.5f}},
        {R"(z="-10")", {2.5f, 2.5f, -5}, Vec2{0.75f, 0.75f}},
        {R"(z="-10")", {0, 0, -11}, std::nullopt},
        // Tilted down to look along y, it has -z above it.
        {R"(pos="0 -10" rotation="-90 0 0")", {0, 0, -5}, Vec2{0.5f, 0.75f}},
        {R"(pos="0 -10" rotation="-90 0 0")", {5, 0, 0}, Vec2{0.75f, 0.5f}},
        // Turned about y to look along x, it has -z to its right.
        {R"(rotation="0 90 0")", {10, 0, -5}, Vec2{0.75f, 0.5f}},
        // z is turned first: rolled a quarter and then tilted, it has z to its right and -x above, and looks along -y.
        {R"(rotation="90 0 90")", {0, -10, 5}, Vec2{0.75f, 0.5f}},
        {R"(rotation="90 0 90")", {0, -10, 0}, Vec2{0.5f, 0.5f}},
        {R"(rotation="90 0 90")", {5, -10, 0}, Vec2{0.5f, 0.25f}},
        // A picture twice as wide as high sees twice as far across.
        {"", {10, 0, 10}, Vec2{0.75f, 0.5f}, "200 100"},
    };
    for (const Case& test : cases) {
        SceneObject& scene = ShowSpace("", test.Camera, test.Resolution);
        const std::string what = Format("{} at {} {} {}", test.Camera, test.Point.X, test.Point.Y, test.Point.Z);
        const std::optional<Vec2> seen = TheCamera().ViewportPoint(test.Point);
        ASSERT_EQ(seen.has_value(), test.Seen.has_value()) << what;
        if (seen) {
            ExpectNear(*seen, *test.Seen, what);
            // Back from the view's point on the canvas to the space, on a plane through the point.
            const Plane plane = Plane::Through(test.Point, TheCamera().RayThrough(*seen).Direction);
            const std::optional<Vec3> found = TheView().PointOnPlane(TheView().ToCanvas(*seen), plane);
            ASSERT_TRUE(found) << what;
            EXPECT_NEAR((*found - test.Point).Length(), 0, 1e-3) << what;
        }
        scene.Destroy();
        Frames(1);
    }
}

TEST_F(SpaceTest, NodesAreDrawnByDepthThenByDistanceWhateverTheirPlaceInTheTree) {
    constexpr const char* Above = R"(pos="0 -10" z="-10" rotation="-45 0 0")";
    struct Case {
        const char* Nodes;
        Pixel Seen;
        Vec3 At{};
        const char* Camera = R"(z="-10")";
    };
    const Case cases[] = {
        {R"(<Image size="4 4" color="#ff0000"/><Image size="2 2" z="2" color="#00ff00"/>)", Red},
        {R"(<Image size="4 4" z="2" color="#ff0000"/><Image size="2 2" color="#00ff00"/>)", Green},
        {R"(<Image size="4 4" color="#ff0000"/><Image size="2 2" color="#00ff00"/>)", Green},
        {R"(<Object z="-3"><Image size="4 4" z="2" color="#ff0000"/></Object><Image size="2 2" color="#00ff00"/>)",
         Red},
        // Turned half over about y, the parent puts its child's depth behind it.
        {R"(<Object rotation="0 180 0"><Image size="4 4" z="-2" color="#ff0000"/></Object>
            <Image size="2 2" color="#00ff00"/>)",
         Green},
        // Seen from above, a far tile shows on a ground whose middle lies nearer to the camera than the tile.
        {R"(<Image size="2 2" pos="0 6" color="#00ff00"/><Image size="20 20" z="0.1" color="#ff0000"/>)",
         Green,
         {0, 6, 0},
         Above},
        // At one depth the nearer is drawn over the farther.
        {R"(<Image size="2 2" pos="0 4" color="#00ff00"/><Image size="6 6" pos="0 6" color="#ff0000"/>)",
         Green,
         {0, 4, 0},
         Above},
    };
    for (const Case& test : cases) {
        SceneObject& scene = ShowSpace(test.Nodes, test.Camera);
        const std::optional<Vec2> point = TheView().CanvasPointOf(test.At);
        ASSERT_TRUE(point) << test.Nodes;
        EXPECT_EQ(PixelAt(*point - CanvasSize / 2), test.Seen) << test.Nodes;
        EXPECT_EQ(PixelAt({190, 190}), Blue) << test.Nodes;
        scene.Destroy();
        Frames(1);
    }
    // The space itself is neither drawn nor touched on the canvas, only through its camera.
    ShowSpace(R"(<Image id="Tile" size="4 4" color="#ff0000"/>)");
    Find("View").SetActive(false);
    EXPECT_EQ(PixelAt({}), Black);
    EXPECT_TRUE(TheStage.Raycast(CanvasSize / 2).empty());
}

TEST_F(SpaceTest, ANodeMovedAfterItWasDrawnIsDrawnWhereItNowIs) {
    ShowSpace(R"(<Object id="Holder"><Image id="Tile" size="2 2" color="#ff0000"/></Object>
        <Image size="4 4" z="1" color="#00ff00"/>)");
    const auto seenAt = [&](Vec3 at) {
        const std::optional<Vec2> point = TheView().CanvasPointOf(at);
        return point ? PixelAt(*point - CanvasSize / 2) : Pixel{};
    };
    SceneObject& holder = Find("Holder");
    SceneObject& tile = Find("Tile");
    EXPECT_EQ(seenAt({}), Red);
    // Only in depth, which the canvas does not see: behind the ground, and then before it again by its parent's.
    tile.SetLocalPosition({0, 0, 2});
    EXPECT_EQ(seenAt({}), Green);
    holder.SetLocalPosition({0, 0, -3});
    EXPECT_EQ(seenAt({}), Red);
    // Across, by its own move and then its parent's turn.
    tile.SetLocalPosition({6, 0, 2});
    EXPECT_EQ(seenAt({}), Green);
    EXPECT_EQ(seenAt({6, 0, -1}), Red);
    holder.SetRotation({0, 0, 90});
    EXPECT_EQ(seenAt({0, 6, -1}), Red);
    EXPECT_EQ(seenAt({6, 0, -1}), Blue);
    // The camera's move shows all where they are.
    Find("Camera").SetLocalPosition({0, 6, -10});
    EXPECT_EQ(PixelAt({}), Red);
    EXPECT_EQ(seenAt({0, 0, 1}), Green);
}

TEST_F(SpaceTest, WhatAnEmptyHolderIsGivenLaterIsDrawnWhereItNowIs) {
    ShowSpace(R"(<Object id="Holder"><Object id="Slot"><Object id="Inner"/></Object></Object>
        <Image size="4 4" z="1" color="#00ff00"/>)");
    const auto seenAt = [&](Vec3 at) {
        const std::optional<Vec2> point = TheView().CanvasPointOf(at);
        return point ? PixelAt(*point - CanvasSize / 2) : Pixel{};
    };
    SceneObject& holder = Find("Holder");
    holder.SetLocalPosition({6, 0, 0});
    EXPECT_EQ(seenAt({}), Green);
    // Moved while it holds nothing to draw, then given a picture: it shows at once, where it now is.
    holder.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(seenAt({}), Green);
    SceneObject& inner = Find("Inner");
    inner.SetSize({2, 2});
    inner.AddComponent<Image>().SetSolid(Color::Hex(0xff0000));
    EXPECT_EQ(seenAt({}), Red);
    // So does a child made below an empty holder.
    holder.SetLocalPosition({6, 0, 0});
    SceneObject& made = Find("Slot").CreateChild("Made");
    made.SetSize({2, 2});
    made.AddComponent<Image>().SetSolid(Color::Hex(0xffff00));
    made.SetLocalPosition({-6, 0, -1});
    EXPECT_EQ(seenAt({0, 0, -1}), (Pixel{255, 255, 0, 255}));
}

TEST_F(SpaceTest, ACameraFilmsIntoItsTargetWhereTheProjectionSays) {
    // 5 pixels a unit at the origin: a square of 5 units at (2.5, 2.5) covers the pixels 50 to 75 across and 25 to 50
    // down.
    ShowSpace(R"(<Image size="5 5" pos="2.5 2.5" color="#ff0000"/>)");
    TheStage.Film(TheCamera());
    const Bitmap target = Screen.ReadPixels();
    ASSERT_EQ(target.Bounds(), (PixelRect{0, 0, 100, 100}));
    EXPECT_EQ(target.At(62, 37), Red);
    EXPECT_EQ(target.At(51, 26), Red);
    EXPECT_EQ(target.At(48, 37), Blue);
    EXPECT_EQ(target.At(62, 52), Blue);
    EXPECT_EQ(target.At(77, 37), Blue);
}

TEST_F(SpaceTest, InAWindowACameraShownSmallerFilmsOnlyThePixelsItIsShownWithAndLooksTheSame) {
    // The picture has 400 pixels a side and appears with 200 on a screen of half the canvas.
    ShowSpace(R"(<Image size="5 5" pos="2.5 2.5" color="#ff0000"/>)", R"(z="-10")", "400 400");
    SoftwareRenderer window{540, 960};
    Stage inWindow{TheWorld, window, Typefaces};
    inWindow.SkipUnchangedFrames(true);
    Frames(1);
    const Bitmap whole = TheStage.Screenshot();
    inWindow.Draw();
    inWindow.Draw();
    EXPECT_FLOAT_EQ(TheCamera().Output()->FilledShare(), 0.5f);
    const Bitmap shown = window.ReadPixels();
    for (const Vec2 at : {Vec2{50, 50}, Vec2{10, 90}, Vec2{-50, -50}, Vec2{150, 150}, Vec2{300, 0}})
        EXPECT_EQ(PixelAt(shown, at), PixelAt(whole, at)) << at.X << " " << at.Y;
    EXPECT_EQ(PixelAt(shown, {50, 50}), Red);
    EXPECT_EQ(PixelAt(shown, {-50, -50}), Blue);
}

TEST_F(SpaceTest, APictureSeenAtASlantStaysStraight) {
    // Turned 60 degrees about y, the red left half of the picture lies far and the green right half near; its
    // middle still projects onto the middle column of the view, at every height.
    Bitmap halves(64, 8, Red);
    halves.Paste(Bitmap(32, 8, Green), 32, 0);
    ShowSpace(R"(<Image id="Slanted" size="10 10" rotation="0 60 0"/>)");
    Find("Slanted").RequireComponent<Image>().SetTexture(Texture::From(halves));
    const Bitmap shot = TheStage.Screenshot();
    for (const float height : {-50.f, 0.f, 50.f}) {
        EXPECT_EQ(PixelAt(shot, {-8, height}), Red) << height;
        EXPECT_EQ(PixelAt(shot, {8, height}), Green) << height;
    }
}

TEST_F(SpaceTest, APickHitsTheNearestTargetUnderThePointAndNothingInEmptySpace) {
    ShowSpace(R"(<Image id="Far" size="4 4"/>
        <Image id="Near" size="2 2" z="-2"/>
        <Image id="Ghost" size="10 10" z="-5" color="#ffffff40" raycast="false"/>
        <Image id="Slanted" size="2 2" pos="6 0" rotation="0 60 0"/>)");
    EXPECT_EQ(Picked({0.5f, 0.5f}), (Trace{"Near", "Far"}));
    EXPECT_EQ(Picked({0.58f, 0.5f}), Trace{"Far"});
    EXPECT_EQ(Picked({0.9f, 0.5f}), Trace{});
    EXPECT_EQ(Picked({1.2f, 0.5f}), Trace{});

    // On a slanted node the ray meets its plane where the picture shows it.
    const std::vector<SpaceHit> hits = TheView().Raycast(CanvasSize / 2 + Vec2{120, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Drawn->Object().Name(), "Slanted");
    EXPECT_NEAR((hits[0].Point - Vec3{6, 0, 0}).Length(), 0, 1e-3);
    EXPECT_NEAR(hits[0].Depth, 10, 1e-3);

    // Hidden or inactive nodes are not hit.
    Find("Near").SetActive(false);
    EXPECT_EQ(Picked({0.5f, 0.5f}), Trace{"Far"});
}

TEST_F(SpaceTest, TheViewTakesATouchOnlyWhereItsRayMeetsANodeThatTakesTouches) {
    ShowSpace(R"(<Image id="Tile" size="4 4"/>
        <Image id="Ghost" size="4 4" pos="6 0" z="-1" raycast="false"/>)");
    const IRaycastFilter& view = TheView();
    EXPECT_TRUE(view.IsRaycastLocationValid(CanvasSize / 2));
    // Through a node that takes no touches, through empty space and outside the picture, the touch goes on beneath.
    EXPECT_FALSE(view.IsRaycastLocationValid(CanvasSize / 2 + Vec2{120, 0}));
    EXPECT_FALSE(view.IsRaycastLocationValid(CanvasSize / 2 + Vec2{0, 150}));
    EXPECT_FALSE(view.IsRaycastLocationValid(CanvasSize / 2 + Vec2{300, 0}));
    // So does every touch on a view without a camera.
    TheView().SetCamera(nullptr);
    EXPECT_FALSE(view.IsRaycastLocationValid(CanvasSize / 2));
}

TEST_F(SpaceTest, TheViewReleasesItsPictureWhenDisabledAndFilmsItAgainWhenShown) {
    // As in a window, where a picture that looks as it did is not drawn again.
    TheStage.SkipUnchangedFrames(true);
    ShowSpace(R"(<Image size="4 4" color="#ff0000"/>)");
    EXPECT_EQ(PixelAt({}), Red);
    const std::shared_ptr<Texture> picture = TheView().Picture();
    EXPECT_EQ(TheCamera().Output(), picture);
    EXPECT_NE(picture->UploadOf({}), nullptr);

    Find("View").SetActive(false);
    EXPECT_EQ(picture->UploadOf({}), nullptr);
    // Nothing shows it, so it is not filmed.
    TheStage.Draw();
    EXPECT_EQ(picture->UploadOf({}), nullptr);

    Find("View").SetActive(true);
    TheStage.Draw();
    ASSERT_TRUE(TheStage.DrewScreen());
    EXPECT_EQ(PixelAt(Screen.ReadPixels(), {}), Red);
}

TEST_F(SpaceTest, AViewShowsTheCameraFoundInABoardLoadedLater) {
    SceneObject& view = Show(R"(<Image size="400 400" with="SpaceView" resolution="100 100"/>)");
    EXPECT_EQ(PixelAt({}), Black);

    SceneObject& board = Templates::Instantiate(Parser.Parse(R"(<Space id="Board">
        <Object id="Tiles"><Image id="Tile" size="4 4" color="#ff0000"/><Image pos="6 0" z="-1" size="2 2"/></Object>
        <Object id="DiceHolders" pos="0 -3"><Object id="DiceOneHolder" rotation="30 0 0"><Object z="2"/></Object>
        </Object>
        <Object id="BoardCamera" with="PerspectiveCamera" z="-10" fov="90"/>
    </Space>)",
                                                             "board.xml"),
                                                Show(R"(<Object id="BoardContainer" pos="300 0"/>)"));
    view.RequireComponent<SpaceView>().SetCamera(board.FindDeep("BoardCamera")->GetComponent<PerspectiveCamera>());
    EXPECT_EQ(PixelAt({}), Red);
    // Positions in the space, whatever its root's place on the canvas.
    const Space& space = board.RequireComponent<Space>();
    EXPECT_EQ(space.PositionOf(board.Find("Tiles")->ChildAt(1)), (Vec3{6, 0, -1}));
    const Vec3 held = space.PositionOf(board.Find("DiceHolders/DiceOneHolder")->ChildAt(0));
    EXPECT_NEAR((held - Vec3{0, -3 - std::sin(Radians(30)) * 2, std::cos(Radians(30)) * 2}).Length(), 0, 1e-5);
    EXPECT_THROW(space.PositionOf(view), std::runtime_error);
}

TEST_F(SpaceTest, ALineRunsThroughItsPointsWithoutGapsAtItsBends) {
    LineRenderer& line = Show(R"(<LineRenderer points="-200 0, 0 0, 0 200" width="20" color="#ffffff"/>)")
                             .RequireComponent<LineRenderer>();
    const Bitmap shot = TheStage.Screenshot();
    for (const Vec2 on : {Vec2{-190, 0}, Vec2{-100, 8}, Vec2{0, 100}, Vec2{8, 8}, Vec2{-8, -8}, Vec2{0, 190}})
        EXPECT_EQ(PixelAt(shot, on), White) << on.X << " " << on.Y;
    for (const Vec2 off : {Vec2{-100, 20}, Vec2{20, 100}, Vec2{20, -20}, Vec2{0, 220}})
        EXPECT_EQ(PixelAt(shot, off), Black) << off.X << " " << off.Y;

    line.SetPosition(2, {200, 0, 0});
    EXPECT_EQ(PixelAt({100, 0}), White);
    EXPECT_EQ(PixelAt({0, 100}), Black);
    EXPECT_THROW(line.SetPosition(3, {}), std::out_of_range);
}
