#include "engine/base/Format.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/StageFixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

class StageTest : public StageFixture {
protected:
    Trace Hits(Vec2 fromCentre) {
        Trace names;
        for (Graphic* hit : TheStage.Raycast(CanvasSize / 2 + fromCentre))
            names.push_back(hit->Object().Name());
        return names;
    }
};

TEST_F(StageTest, DrawsAndHitsByLayerThenOrderThenHierarchy) {
    SceneObject& top = Show(R"(<Canvas>
        <Image id="Layer" with="Canvas" layer="1" order="-5" size="100" color="#ff0000"/>
        <Canvas order="3"><Image id="Nested" with="Canvas" size="100" color="#00ff00"/></Canvas>
        <Image id="First" size="100" color="#ffffff"/>
        <Image id="Second" size="100" color="#0000ff"/>
        <Image id="Inactive" active="false" size="100" color="#ffffff"/>
    </Canvas>)");
    EXPECT_EQ(Hits({}), (Trace{"Layer", "Nested", "Second", "First"}));
    EXPECT_EQ(PixelAt({}), Red);

    top.Find("Layer")->RequireComponent<Canvas>().SetOverrideSorting(false);
    EXPECT_EQ(PixelAt({}), Green);

    top.RequireComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(Hits({}), Trace{});
    EXPECT_EQ(PixelAt({}), Black);
}

TEST_F(StageTest, AHoldAnswersFromTheScenesOfItsFrameUntilAFrameIsSteppedOrItEnds) {
    SceneObject& top = Show(R"(<Canvas><Image id="Back" size="100"/><Image id="Front" size="100"/></Canvas>)");
    SceneObject& front = *top.Find("Front");
    front.SetActive(false);
    EXPECT_EQ(Hits({}), Trace{"Back"}) << "unheld, each question collects the scenes";

    TheStage.HoldQuestions(true);
    EXPECT_EQ(Hits({}), Trace{"Back"});
    front.SetActive(true);
    EXPECT_EQ(Hits({}), Trace{"Back"}) << "held, the frame's collection stands";
    EXPECT_EQ(TheStage.VisibleGraphics().size(), 2u) << "the backdrop and the back";
    Frames(1);
    EXPECT_EQ(Hits({}), (Trace{"Front", "Back"})) << "a stepped frame collects anew";

    front.SetActive(false);
    TheStage.HoldQuestions(false);
    EXPECT_EQ(Hits({}), Trace{"Back"}) << "an ended hold forgets its collection";
}

TEST_F(StageTest, DrawsFarLayersFirstWhenAskedTo) {
    Show(R"(<Canvas by-depth="true">
        <Image z="-1" size="100" color="#ff0000"/><Image z="4" size="100" color="#00ff00"/>
    </Canvas>)");
    EXPECT_EQ(PixelAt({}), Red);
}

TEST_F(StageTest, NestedMasksCutPicturesAndTouchesButNotCanvasesThatSortThemselves) {
    Show(R"(<RectMask size="200"><RectMask size="200" pos="100 0">
        <Image id="Wide" size="900 100" color="#ff0000"/>
        <Image id="Free" with="Canvas" order="1" pos="300 0" size="50" color="#00ff00"/>
    </RectMask></RectMask>)");
    const Bitmap shot = TheStage.Screenshot();
    for (const auto& [x, colour, hits] : {std::tuple(-2.f, Black, Trace{}),
                                          {2.f, Red, {"Wide"}},
                                          {98.f, Red, {"Wide"}},
                                          {102.f, Black, {}},
                                          {400.f, Green, {"Free"}}}) {
        EXPECT_EQ(PixelAt(shot, {x, 0}), colour) << x;
        EXPECT_EQ(Hits({x, 0}), hits) << x;
    }
}

TEST_F(StageTest, GroupsMultiplyOpacityAndLetTouchesThrough) {
    SceneObject& top = Show(R"(<CanvasGroup alpha="0.5" interactable="false"><CanvasGroup alpha="0.5">
        <Image id="Face" size="100" color="#ffffff"/>
    </CanvasGroup></CanvasGroup>)");
    EXPECT_EQ(PixelAt({}), (Pixel{64, 64, 64, 255}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*top.FindDeep("Face")));

    top.RequireComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(Hits({}), Trace{"Face"});
    top.RequireComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(Hits({}), Trace{});
}

TEST_F(StageTest, AGreyGroupDrawsItsWholeSubtreeWithoutColourUntilItIsSwitchedOff) {
    SceneObject& top = Show(R"(<CanvasGroup grey="true"><Object>
        <Image id="Face" size="100" color="#ff0000"/>
    </Object></CanvasGroup>)");
    const Pixel grey = PixelAt({});
    EXPECT_EQ(grey.R, grey.G);
    EXPECT_EQ(grey.G, grey.B);
    EXPECT_NEAR(grey.R, 76, 1) << "the red's luminance";

    top.RequireComponent<CanvasGroup>().SetGrey(false);
    EXPECT_EQ(PixelAt({}), Red);
}

TEST_F(StageTest, KeepsTheCanvasInsideItsLetterbox) {
    Show(R"(<Image size="9000" color="#ff0000"/>)");
    Screen.Resize(200, 160);
    const Bitmap shot = TheStage.Screenshot();
    EXPECT_NE(shot.At(54, 80), Red);
    EXPECT_EQ(shot.At(55, 0), Red);
    EXPECT_EQ(shot.At(144, 159), Red);
    EXPECT_NE(shot.At(145, 80), Red);
}

TEST_F(StageTest, CameraShowsItsSubtreeOnlyThroughItsTexture) {
    SceneObject& top = Show(R"(<Camera id="Lens" size="200" pos="0 300" background="#0000ff" with="Image">
        <Image id="Model" pos="400 40" size="40" color="#ff0000"/>
    </Camera>)");
    Frames(1);
    EXPECT_EQ(PixelAt({400, 340}), Black);
    EXPECT_EQ(Hits({400, 340}), Trace{});

    top.RequireComponent<Camera>().SetOffset({400, 0});
    top.RequireComponent<Camera>().SetZoom(2);
    const Bitmap shot = TheStage.Screenshot();
    EXPECT_EQ(PixelAt(shot, {34, 380}), Red);
    EXPECT_EQ(PixelAt(shot, {46, 380}), Blue);
    EXPECT_EQ(PixelAt(shot, {0, 330}), Blue);
}

TEST_F(StageTest, DecodesAPictureOnlyOnceItIsInSight) {
    int loads = 0;
    SceneObject& object = Show(R"(<Image size="8" pos="2000 0"/>)");
    object.RequireComponent<Image>().SetTexture(Texture::Lazy(4, 4, [&] { return ++loads, Bitmap(4, 4, Green); }));
    TheStage.Draw();
    EXPECT_EQ(loads, 0);

    object.SetAnchoredPosition({});
    TheStage.Draw();
    EXPECT_EQ(PixelAt({}), Green);
    // Drawn smaller, it is decoded once more, and keeps a half-size copy for every level that it then passes.
    object.SetUniformScale(0.25f);
    TheStage.Draw();
    object.SetUniformScale(0.1f);
    TheStage.Draw();
    EXPECT_EQ(loads, 2);
}

TEST_F(StageTest, AsksForEveryPictureOfTheFrameBeforeDrawingAny) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void Anticipate(const Material& material) override {
            if (material.Source)
                Asked.push_back(material.Source);
        }
        void Draw(const Material& material, std::span<const Quad> quads) override {
            if (material.Source && FirstDrawAfter < 0)
                FirstDrawAfter = static_cast<int>(Asked.size());
            SoftwareRenderer::Draw(material, quads);
        }
        std::vector<const Texture*> Asked;
        int FirstDrawAfter = -1;
    } recorder;
    Stage stage{TheWorld, recorder, Typefaces};

    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40"/>
    </Camera>)");
    SceneObject& outside = Show(R"(<Image size="40" pos="0 300"/>)");
    const auto filmed = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Red); });
    const auto shown = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Green); });
    lens.Find("Model")->RequireComponent<Image>().SetTexture(filmed);
    outside.RequireComponent<Image>().SetTexture(shown);
    Frames(1);
    stage.Draw();

    // The camera's picture first, as it is drawn first; the screen's while the camera draws.
    ASSERT_GT(recorder.FirstDrawAfter, 1);
    const std::span beforeDrawing(recorder.Asked.data(), size_t(recorder.FirstDrawAfter));
    EXPECT_EQ(beforeDrawing.front(), filmed.get());
    EXPECT_NE(std::ranges::find(beforeDrawing, shown.get()), beforeDrawing.end());
    // The screen is drawn whole, camera and all.
    const Bitmap shot = recorder.ReadPixels();
    EXPECT_EQ(PixelAt(shot, {0, 300}), Green);
    EXPECT_EQ(PixelAt(shot, {0, 0}), Red);
}

/// Tells which pictures a frame asked for, and how many times it began to draw.
struct Opening final : SoftwareRenderer {
    Opening() : SoftwareRenderer(540, 960) {}
    bool IsOpening() const override { return IsStillOpening; }
    void Anticipate(const Material& material) override {
        if (material.Source)
            Asked.insert(material.Source);
    }
    void Begin(Texture* target, Pixel background) override {
        ++Begun;
        SoftwareRenderer::Begin(target, background);
    }
    bool IsStillOpening = true;
    std::set<const Texture*> Asked;
    int Begun = 0;
};

TEST_F(StageTest, DrawsNothingWhileTheRendererOpensAndTheWholeScreenOnceItIsOpen) {
    Opening renderer;
    Stage stage{TheWorld, renderer, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40"/>
    </Camera>)");
    const auto filmed = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Red); });
    const auto shown = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Green); });
    lens.Find("Model")->RequireComponent<Image>().SetTexture(filmed);
    Show(R"(<Image size="40" pos="0 300"/>)").RequireComponent<Image>().SetTexture(shown);
    Frames(1);

    // The camera's pictures are asked for too, so that they are decoded meanwhile.
    for (int frame = 0; frame < 2; ++frame) {
        stage.Draw();
        EXPECT_FALSE(stage.DrewScreen());
    }
    EXPECT_EQ(renderer.Begun, 0);
    EXPECT_TRUE(renderer.Asked.contains(filmed.get()));
    EXPECT_TRUE(renderer.Asked.contains(shown.get()));

    // Nothing changed meanwhile, and yet the first frame once it is open is drawn, camera and all.
    renderer.IsStillOpening = false;
    stage.Draw();
    EXPECT_TRUE(stage.DrewScreen());
    const Bitmap shot = renderer.ReadPixels();
    EXPECT_EQ(PixelAt(shot, {0, 300}), Green);
    EXPECT_EQ(PixelAt(shot, {0, 0}), Red);
    stage.Draw();
    EXPECT_FALSE(stage.DrewScreen());
}

TEST_F(StageTest, AFrameOnlyAnticipatedAsksForItsPicturesAndTheNextIsDrawnWhole) {
    Opening renderer;
    renderer.IsStillOpening = false;
    Stage stage{TheWorld, renderer, Typefaces};
    stage.SkipUnchangedFrames(true);
    const auto shown = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Green); });
    Show(R"(<Image size="40" pos="0 300"/>)").RequireComponent<Image>().SetTexture(shown);
    Frames(1);

    stage.Anticipate();
    EXPECT_FALSE(stage.DrewScreen());
    EXPECT_EQ(renderer.Begun, 0);
    EXPECT_TRUE(renderer.Asked.contains(shown.get()));

    stage.Draw();
    EXPECT_TRUE(stage.DrewScreen());
    EXPECT_EQ(PixelAt(renderer.ReadPixels(), {0, 300}), Green);
}

TEST_F(StageTest, ACameraShownSmallerDrawsItsPicturesLessDetailed) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void Draw(const Material& material, std::span<const Quad> quads) override {
            if (material.Source == Watched)
                Levels.push_back(material.Variant.Level);
            SoftwareRenderer::Draw(material, quads);
        }
        const Texture* Watched = nullptr;
        std::vector<int> Levels;
    } recorder;
    Stage stage{TheWorld, recorder, Typefaces};

    // The camera's output has 200 pixels a side; the model covers 40 of them with 64 texels.
    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40"/>
    </Camera>)");
    const auto model = Texture::Lazy(64, 64, [] { return Bitmap(64, 64, Red); });
    recorder.Watched = model.get();
    lens.Find("Model")->RequireComponent<Image>().SetTexture(model);
    Frames(1);
    // On a screen of half the canvas, the output appears at half its size: the model needs half the detail.
    stage.Draw();
    // At its own size, all of it.
    lens.SetUniformScale(2);
    stage.Draw();
    // And a camera that is not on screen draws as though shown whole.
    lens.SetAnchoredPosition({4000, 0});
    stage.Film(lens.RequireComponent<Camera>());
    EXPECT_EQ(recorder.Levels, (std::vector{1, 0, 0}));
}

TEST_F(StageTest, InAWindowACameraShownSmallerFilmsOnlyThePixelsItIsShownWithAndLooksTheSame) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void Draw(const Material& material, std::span<const Quad> quads) override {
            if (material.Source == Watched)
                Levels.push_back(material.Variant.Level);
            SoftwareRenderer::Draw(material, quads);
        }
        const Texture* Watched = nullptr;
        std::vector<int> Levels;
    } window, whole;
    Stage inWindow{TheWorld, window, Typefaces}, drawnWhole{TheWorld, whole, Typefaces};
    inWindow.SkipUnchangedFrames(true);
    // The output has 200 pixels a side and appears with 100 on a screen of half the canvas; the model covers a
    // fifth of it with 64 texels.
    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40"/>
    </Camera>)");
    const auto model = Texture::Lazy(64, 64, [] { return Bitmap(64, 64, Red); });
    window.Watched = whole.Watched = model.get();
    lens.Find("Model")->RequireComponent<Image>().SetTexture(model);
    Frames(1);
    Texture& output = *lens.RequireComponent<Camera>().Output();
    const auto look = [&](Stage& stage, SoftwareRenderer& renderer) {
        stage.Draw();
        stage.Draw();
        return renderer.ReadPixels();
    };
    const Bitmap shown = look(inWindow, window);
    EXPECT_FLOAT_EQ(output.FilledShare(), 0.5f);
    // Filmed with all of its pixels, it looks the same: the model in the middle, the background around it.
    output.SetFilledShare(1);
    const Bitmap filmedWhole = look(drawnWhole, whole);
    // Its pictures are as detailed either way.
    EXPECT_EQ(window.Levels.back(), whole.Levels.back());
    for (const Vec2 at : {Vec2{0, 0}, Vec2{15, -15}, Vec2{60, 60}, Vec2{-90, 90}, Vec2{90, -90}, Vec2{300, 0}})
        EXPECT_EQ(PixelAt(shown, at), PixelAt(filmedWhole, at)) << at.X << " " << at.Y;
    EXPECT_EQ(PixelAt(shown, {}), Red);
    // Shown at its size again, it is filmed with all of its pixels from the next frame on.
    lens.SetUniformScale(2);
    look(inWindow, window);
    output.SetFilledShare(0.5f);
    const Bitmap large = look(inWindow, window);
    EXPECT_FLOAT_EQ(output.FilledShare(), 1.f);
    EXPECT_EQ(PixelAt(large, {}), Red);
    EXPECT_EQ(PixelAt(large, Vec2{150, 150}), PixelAt(filmedWhole, Vec2{60, 60}));
}

TEST_F(StageTest, ACameraIsFilmedOnlyWhileItsPictureIsOnScreen) {
    struct Counter final : SoftwareRenderer {
        Counter() : SoftwareRenderer(540, 960) {}
        void Begin(Texture* target, Pixel background) override {
            Filmed += target != nullptr;
            SoftwareRenderer::Begin(target, background);
        }
        int Filmed = 0;
    } counter;
    Stage stage{TheWorld, counter, Typefaces};
    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40" color="#ff0000"/>
    </Camera>)");
    SceneObject& model = *lens.Find("Model");
    Frames(1);
    stage.Draw();
    EXPECT_EQ(counter.Filmed, 1);

    // Scrolled away, what it films may move as it likes: nothing is filmed.
    lens.SetAnchoredPosition({4000, 0});
    for (const float x : {20.f, 40.f}) {
        model.SetAnchoredPosition({x, 0});
        stage.Draw();
    }
    EXPECT_EQ(counter.Filmed, 1);

    // Back in sight, it is filmed before the screen shows its picture.
    lens.SetAnchoredPosition({});
    stage.Draw();
    EXPECT_EQ(counter.Filmed, 2);
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {40, 0}), Red);
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {0, 0}), Blue);
}

TEST_F(StageTest, FreesThePicturesOnlyAGoneSceneDrewOnceItIsGone) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void ReleaseUndrawn() override { ++Releases; }
        int Releases = 0;
    } recorder;
    Stage stage{TheWorld, recorder, Typefaces};

    Scene& loading = TheWorld.AddScene("Loading", Services);
    stage.Draw();
    stage.Draw();
    EXPECT_EQ(recorder.Releases, 0);
    TheWorld.UnloadScene(loading);
    Frames(1);
    stage.Draw();
    stage.Draw();
    EXPECT_EQ(recorder.Releases, 1);
}

TEST_F(StageTest, WhatAPictureFillingTheScreenHidesIsMadeReadyInsteadOfDrawn) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void Draw(const Material& material, std::span<const Quad> quads) override {
            Note(material, Drawn);
            SoftwareRenderer::Draw(material, quads);
        }
        void Ready(const Material& material) override {
            Note(material, Readied);
            SoftwareRenderer::Ready(material);
        }
        void Note(const Material& material, std::vector<const Texture*>& into) {
            if (material.Source)
                into.push_back(material.Source);
            if (material.Source && material.Source == Watched)
                Levels.push_back(material.Variant.Level);
        }
        std::vector<const Texture*> Drawn, Readied;
        const Texture* Watched = nullptr;
        std::vector<int> Levels;
    } recorder;
    Stage stage{TheWorld, recorder, Typefaces};
    const auto hidden = Texture::Lazy(64, 64, [] { return Bitmap(64, 64, Green); });
    const auto sky = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Red); });
    const auto shown = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Blue); });
    // A picture under `cover`, and one above; an element named "Sky" shows the red sky.
    const auto draw = [&](std::string_view cover) {
        SceneObject& scene = Show(Format(R"(<Object anchor="fill">
            <Image id="Under" size="100"/>{}<Image id="Above" size="40"/></Object>)",
                                         cover));
        scene.Find("Under")->RequireComponent<Image>().SetTexture(hidden);
        if (SceneObject* object = scene.FindDeep("Sky"))
            object->RequireComponent<Image>().SetTexture(sky);
        scene.Find("Above")->RequireComponent<Image>().SetTexture(shown);
        recorder.Drawn.clear();
        recorder.Readied.clear();
        Frames(1);
        stage.Draw();
        const Bitmap shot = recorder.ReadPixels();
        scene.SetActive(false);
        return shot;
    };

    const Bitmap shot = draw(R"(<Image id="Sky" anchor="fill" opaque="true"/>)");
    EXPECT_EQ(recorder.Drawn, (std::vector<const Texture*>{sky.get(), shown.get()}));
    EXPECT_EQ(recorder.Readied, std::vector<const Texture*>{hidden.get()});
    EXPECT_EQ(PixelAt(shot, {0, 0}), Blue);
    EXPECT_EQ(PixelAt(shot, {0, 40}), Red);
    // A plain colour covers as well.
    EXPECT_EQ(PixelAt(draw(R"(<Image anchor="fill" color="#ff0000"/>)"), {0, 40}), Red);
    EXPECT_EQ(recorder.Readied, std::vector<const Texture*>{hidden.get()});

    // Whatever lets the screen show through draws what lies under it.
    for (const std::string_view cover : {
             R"(<Image id="Sky" anchor="fill"/>)",
             R"(<Image id="Sky" anchor="fill" opaque="true" color="#ffffff80"/>)",
             R"(<Image id="Sky" anchor="fill" opaque="true" amount="0.5"/>)",
             R"(<Image id="Sky" anchor="fill" opaque="true" mode="fit"/>)",
             R"(<Image id="Sky" size="1000 1800" opaque="true"/>)",
             R"(<Image id="Sky" anchor="fill" opaque="true" rotation="1"/>)",
             R"(<CanvasGroup anchor="fill" alpha="0.5"><Image id="Sky" anchor="fill" opaque="true"/></CanvasGroup>)",
             R"(<RectMask size="1000 1000"><Image id="Sky" size="3000 3000" opaque="true"/></RectMask>)",
         }) {
        draw(cover);
        EXPECT_EQ(recorder.Drawn, (std::vector<const Texture*>{hidden.get(), sky.get(), shown.get()})) << cover;
        EXPECT_EQ(recorder.Readied, std::vector<const Texture*>{}) << cover;
    }

    // A hidden picture is made ready as detailed as it would be drawn: here within a camera shown at half its size.
    recorder.Watched = hidden.get();
    SceneObject& lens = Show(R"(<Object anchor="fill">
        <Camera size="200" background="#0000ff" with="Image"><Image id="Model" size="40"/></Camera>
        <Image id="Sky" anchor="fill" opaque="true"/></Object>)");
    lens.FindDeep("Model")->RequireComponent<Image>().SetTexture(hidden);
    lens.FindDeep("Sky")->RequireComponent<Image>().SetTexture(sky);
    Frames(1);
    stage.Draw();
    EXPECT_EQ(recorder.Levels, std::vector{1});
    EXPECT_EQ(PixelAt(recorder.ReadPixels(), {0, 0}), Red);
}

TEST_F(StageTest, InAWindowWhatTheCoverHidesIsMadeReadyOnlyNowAndThenAndTheScreenLooksTheSame) {
    struct Recorder final : SoftwareRenderer {
        Recorder() : SoftwareRenderer(540, 960) {}
        void Ready(const Material& material) override {
            Readied += material.Source != nullptr;
            SoftwareRenderer::Ready(material);
        }
        int Readied = 0;
    } recorder;
    Stage stage{TheWorld, recorder, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& scene = Show(R"(<Object anchor="fill">
        <Image id="Under" size="100"/><Image id="Sky" anchor="fill" opaque="true" color="#ff0000"/>
        <Image id="Above" size="40" color="#0000ff"/></Object>)");
    const auto hidden = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Green); });
    scene.Find("Under")->RequireComponent<Image>().SetTexture(hidden);
    SceneObject& sky = *scene.Find("Sky");
    SceneObject& above = *scene.Find("Above");
    // The first frame under the cover readies what it hides; then one frame in fifteen does, as the cover moves.
    std::vector<int> readied;
    for (int frame = 0; frame < 31; ++frame) {
        recorder.Readied = 0;
        above.SetLocalPosition({static_cast<float>(frame), 0, 0});
        Frames(1);
        stage.Draw();
        readied.push_back(recorder.Readied);
        ASSERT_EQ(PixelAt(recorder.ReadPixels(), {static_cast<float>(frame), 0}), Blue) << frame;
        ASSERT_EQ(PixelAt(recorder.ReadPixels(), {0, 100}), Red) << frame;
    }
    std::vector<int> expected(31, 0);
    expected[0] = expected[15] = expected[30] = 1;
    EXPECT_EQ(readied, expected);

    // Once the cover has gone, what it hid shows at once.
    sky.SetActive(false);
    Frames(1);
    stage.Draw();
    EXPECT_EQ(PixelAt(recorder.ReadPixels(), {0, 45}), Green);
}

TEST_F(StageTest, InAWindowWhatRisesFromBeneathTheCoverShowsAtOnceAndGoesBackAsSoon) {
    SoftwareRenderer screen{540, 960};
    Stage stage{TheWorld, screen, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& scene = Show(R"(<Object anchor="fill">
        <Object anchor="fill"><Canvas id="Beneath" order="10" anchor="fill"><Image size="100" color="#00ff00"/></Canvas>
        </Object>
        <Canvas order="100" anchor="fill"><Image anchor="fill" opaque="true" color="#ff0000"/>
            <Image size="40" color="#0000ff"/></Canvas>
    </Object>)");
    auto& beneath = scene.FindDeep("Beneath")->RequireComponent<Canvas>();
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 6 || frame == 12)
            beneath.SetSortingOrder(frame == 6 ? 200 : 10);
        Frames(1);
        stage.Draw();
        const bool risen = frame >= 6 && frame < 12;
        ASSERT_EQ(PixelAt(screen.ReadPixels(), {0, 45}), risen ? Green : Red) << frame;
        ASSERT_EQ(PixelAt(screen.ReadPixels(), {}), risen ? Green : Blue) << frame;
    }
}

TEST_F(StageTest, AnOrderThatTurnsFromFrameToFrameIsDrawnAsItIsNow) {
    SceneObject& pair = Show(R"(<Object anchor="fill">
        <Image id="A" with="Canvas" order="1" size="100" color="#ff0000"/>
        <Image id="B" with="Canvas" order="2" size="100" color="#00ff00"/></Object>)");
    Canvas& a = pair.Find("A")->RequireComponent<Canvas>();
    for (int frame = 0; frame < 4; ++frame) {
        a.SetSortingOrder(frame % 2 ? 3 : 1);
        EXPECT_EQ(PixelAt({}), frame % 2 ? Red : Green) << frame;
    }
}

TEST_F(StageTest, AFrameThatLooksAsTheLastIsNotDrawnAgainWhenAskedNotTo) {
    struct Counter final : SoftwareRenderer {
        Counter() : SoftwareRenderer(540, 960) {}
        void Begin(Texture* target, Pixel background) override {
            ++Begun;
            SoftwareRenderer::Begin(target, background);
        }
        void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
            ++Parts;
            SoftwareRenderer::BeginPart(target, background, areas);
        }
        int Begun = 0, Parts = 0;
    } counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& lens = Show(R"(<Camera size="200" background="#0000ff" with="Image">
        <Image id="Model" size="40" color="#ff0000"/>
    </Camera>)");
    SceneObject& written = Show(R"(<Image size="40" pos="0 300"/>)");
    const auto blank = Texture::Blank(4, 4);
    written.RequireComponent<Image>().SetTexture(blank);
    Frames(1);
    // Begun whole or in part.
    const auto drawn = [&] {
        counter.Begun = counter.Parts = 0;
        stage.Draw();
        return std::pair(counter.Begun + counter.Parts, stage.DrewScreen());
    };
    EXPECT_EQ(drawn(), std::pair(2, true));
    // The screen shows the camera's picture from its second frame on.
    drawn();
    EXPECT_EQ(drawn(), std::pair(0, false));

    // What a camera films moves: the camera and then the screen that shows its picture are drawn again.
    lens.Find("Model")->SetAnchoredPosition({30, 0});
    EXPECT_EQ(drawn(), std::pair(2, true));
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {30, 0}), Red);
    EXPECT_EQ(drawn(), std::pair(0, false));

    // A picture written to is drawn again, though nothing moved.
    blank->Write(Bitmap(4, 4, Green), 0, 0);
    EXPECT_EQ(drawn(), std::pair(1, true));
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {0, 300}), Green);

    stage.Invalidate();
    EXPECT_EQ(drawn(), std::pair(2, true));

    // A picture that fills the screen hides the camera's: what it films moves, and nothing is filmed or drawn.
    SceneObject& cover = Show(R"(<Image anchor="fill" color="#00ff00"/>)");
    EXPECT_EQ(drawn(), std::pair(1, true));
    lens.Find("Model")->SetAnchoredPosition({60, 0});
    EXPECT_EQ(drawn(), std::pair(0, false));
    // Gone, it leaves the camera's picture as it is now.
    cover.SetActive(false);
    EXPECT_EQ(drawn(), std::pair(2, true));
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {60, 0}), Red);
}

/// A screen that keeps its last frame, and tells which parts of it each frame draws again.
struct PartCounter final : SoftwareRenderer {
    PartCounter() : SoftwareRenderer(540, 960) {}
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        if (!target)
            Frames.emplace_back(areas.begin(), areas.end());
        SoftwareRenderer::BeginPart(target, background, areas);
    }
    void Begin(Texture* target, Pixel background) override {
        if (!target)
            ++Whole;
        SoftwareRenderer::Begin(target, background);
    }
    /// The parts of the one frame drawn since the last call, which must have been drawn in part.
    std::vector<PixelRect> Parts() {
        EXPECT_EQ(Frames.size(), 1u);
        EXPECT_EQ(Whole, 0);
        std::vector<PixelRect> parts = Frames.empty() ? std::vector<PixelRect>{} : Frames.back();
        Frames.clear();
        return parts;
    }
    std::vector<std::vector<PixelRect>> Frames;
    int Whole = 0;
};

TEST_F(StageTest, AScreenThatKeepsItsLastFrameIsDrawnAgainOnlyWhereItChanged) {
    PartCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& mover = Show(R"(<Image size="40" color="#ff0000"/>)");
    SceneObject& far = Show(R"(<Image size="20" pos="400 -800" color="#0000ff"/>)");
    Show(R"(<Image size="100" pos="0 -300" color="#00ff00"/>)");
    const auto strip = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, White); });
    const auto other = Texture::Lazy(4, 4, [] { return Bitmap(4, 4, Blue); });
    SceneObject& row = Show(R"(<Object pos="0 600"><Image id="A" size="40" pos="-100 0"/><Image id="B" size="40"/>
        <Image id="C" size="40" pos="100 0"/></Object>)");
    for (const char* id : {"A", "B", "C"})
        row.Find(id)->RequireComponent<Image>().SetTexture(strip);
    Frames(1);
    stage.Draw();
    stage.Draw();
    ASSERT_TRUE(counter.Frames.empty());
    counter.Whole = 0;
    // As a whole frame would be.
    const auto drawnAsWhole = [&] {
        const Bitmap shot = counter.ReadPixels();
        const bool same = std::ranges::equal(shot.Pixels(), stage.Screenshot().Pixels());
        counter.Whole = 0;
        return same;
    };

    mover.SetAnchoredPosition({100, 0});
    stage.Draw();
    // Where the square was and is now, in pixels (the canvas is twice the screen), and no more: it moved farther
    // than its size, so not what lies between.
    std::vector<PixelRect> parts = counter.Parts();
    const auto pixels = [&] {
        int64_t sum = 0;
        for (const PixelRect& part : parts)
            sum += int64_t{part.Width} * part.Height;
        return sum;
    };
    EXPECT_LE(pixels(), 2 * 24 * 24);
    const Bitmap shot = counter.ReadPixels();
    EXPECT_EQ(PixelAt(shot, {0, 0}), Black);
    EXPECT_EQ(PixelAt(shot, {100, 0}), Red);
    EXPECT_EQ(PixelAt(shot, {0, -300}), Green);
    EXPECT_TRUE(drawnAsWhole());

    // Two changes far apart are two small parts, not all that lies between them.
    mover.SetAnchoredPosition({110, 0});
    far.SetAnchoredPosition({410, -800});
    stage.Draw();
    parts = counter.Parts();
    EXPECT_LE(pixels(), 2 * 30 * 30);
    for (const PixelRect& part : parts)
        for (const PixelRect& other : parts)
            EXPECT_TRUE(&part == &other || part.Intersection(other).IsEmpty());
    EXPECT_TRUE(drawnAsWhole());

    // One picture of a row that shares a batch changes: the row splits into three batches, and only that picture
    // is drawn again.
    row.Find("B")->RequireComponent<Image>().SetTexture(other);
    stage.Draw();
    parts = counter.Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_LE(parts.front().Width, 24);
    EXPECT_EQ(PixelAt(counter.ReadPixels(), {0, 600}), Blue);
    EXPECT_TRUE(drawnAsWhole());
}

TEST_F(StageTest, AShapeThatComesAndGoesAmongOthersIsDrawnOnlyWhereItIs) {
    PartCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    Show(R"(<Image anchor="fill" color="#5a3a8a"/>)");
    SceneObject& caret = Show(R"(<Image size="6 60" pos="-200 100" color="#ffffff"/>)");
    SceneObject& far = Show(R"(<Image size="20" pos="400 -800" color="#0000ff"/>)");
    Show(R"(<Label size="400 80" pos="0 300" font-size="40" text="Your name"/>)");
    Frames(1);
    stage.Draw();
    stage.Draw();
    ASSERT_TRUE(counter.Frames.empty());
    counter.Whole = 0;
    const auto pixels = [&] {
        int64_t sum = 0;
        for (const PixelRect& part : counter.Parts())
            sum += int64_t{part.Width} * part.Height;
        return sum;
    };
    const auto drawnAsWhole = [&] {
        const bool same = std::ranges::equal(counter.ReadPixels().Pixels(), stage.Screenshot().Pixels());
        counter.Whole = 0;
        return same;
    };
    // The caret blinks off and on: one shape fewer, then one more, among the shapes that stay.
    for (const bool shown : {false, true, false}) {
        caret.SetActive(shown);
        stage.Draw();
        ASSERT_TRUE(stage.DrewScreen());
        EXPECT_EQ(counter.Whole, 0) << shown;
        EXPECT_LE(pixels(), 6 * 34) << shown;
        EXPECT_TRUE(drawnAsWhole()) << shown;
    }
    // It comes back while something after it moves: both places are drawn, and no more.
    caret.SetActive(true);
    far.SetAnchoredPosition({410, -800});
    stage.Draw();
    EXPECT_LE(pixels(), 6 * 34 + 2 * 16 * 16);
    EXPECT_TRUE(drawnAsWhole());
}

TEST_F(StageTest, FramesDrawnInPartsLookAsTheWholeFramesDrawnAnew) {
    PartCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& rays = Show(R"(<Image size="160" pos="-200 500" color="#ffd84d"/>)");
    SceneObject& sprite = Show(R"(<Image size="60" pos="-300 -300" color="#ff0000"/>)");
    Label& text = Show(R"(<Label size="400 80" pos="100 -600" font-size="50" text="3:59"/>)").RequireComponent<Label>();
    SceneObject& popup = Show(R"(<Image size="360" pos="150 150" color="#3050e0">
        <Label size="300 80" font-size="40" text="Leaving?"/></Image>)");
    popup.SetActive(false);
    Frames(1);
    stage.Draw();
    stage.Draw();
    ASSERT_TRUE(counter.Frames.empty());
    counter.Whole = 0;
    // Each step changes something, and each frame is drawn in part, pixel for pixel as the whole frame: a popup that
    // opens or closes too, where it is.
    const std::vector<std::function<void()>> steps{
        [&] { sprite.SetAnchoredPosition({-280, -290}); },
        [&] { rays.SetRotation({0, 0, -12}); },
        [&] { text.SetText("3:58"); },
        [&] { rays.SetRotation({0, 0, -24}), text.SetText("3:57"), sprite.SetAnchoredPosition({-100, -200}); },
        [&] { popup.SetActive(true), popup.SetScale({0.6f, 0.6f, 1}); },
        [&] { popup.SetScale({0.9f, 0.9f, 1}); },
        [&] { popup.SetScale({1, 1, 1}), rays.SetRotation({0, 0, -36}); },
        [&] { popup.SetActive(false); },
    };
    for (size_t at = 0; at < steps.size(); ++at) {
        steps[at]();
        stage.Draw();
        ASSERT_TRUE(stage.DrewScreen()) << "step " << at;
        EXPECT_FALSE(counter.Parts().empty()) << "step " << at;
        const Bitmap inParts = counter.ReadPixels();
        EXPECT_TRUE(std::ranges::equal(inParts.Pixels(), stage.Screenshot().Pixels())) << "step " << at;
        // The screenshot drew the whole frame; the next is drawn in part again.
        counter.Frames.clear();
        counter.Whole = 0;
    }
}

// Counts the shapes that the last frame drew on the screen.
struct ShapeCounter final : SoftwareRenderer {
    ShapeCounter() : SoftwareRenderer(540, 960) {}
    void Begin(Texture* target, Pixel background) override {
        Aim(target);
        SoftwareRenderer::Begin(target, background);
    }
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        Aim(target);
        SoftwareRenderer::BeginPart(target, background, areas);
    }
    void Draw(const Material& material, std::span<const Quad> quads) override {
        Shapes += OnScreen ? quads.size() : 0;
        SoftwareRenderer::Draw(material, quads);
    }
    void Aim(const Texture* target) {
        OnScreen = !target;
        Shapes = OnScreen ? 0 : Shapes;
    }
    size_t Shapes = 0;
    bool OnScreen = false;
};

TEST_F(StageTest, WhatKeepsChangingOverAStillBackdropDrawsThatAsOneShapeAndLooksAsTheWholeFrameDrawnAnew) {
    ShapeCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SoftwareRenderer fresh{540, 960};
    Stage anew{TheWorld, fresh, Typefaces};
    SceneObject& room = Show(R"(<Object><Image anchor="fill" color="#5a3a8a"/>
        <Image id="Far" size="700 500" pos="0 300" color="#bda6f7"/><Image size="300" pos="-200 -100" color="#8fe03c"/>
        <Image size="240" pos="150 -50" color="#ff9f1c"/><Image size="500 120" pos="0 -700" color="#2a86e8"/>
        <Label id="Countdown" size="400 80" pos="0 -400" font-size="50" text="3:59"/></Object>)");
    Show(R"(<Image anchor="fill" color="#2e1a6680"/>)");
    SceneObject& rays = Show(R"(<Image size="420" pos="0 150" color="#ffd84db0"/>)");
    Show(R"(<Label size="400 80" pos="0 150" font-size="40" text="Leaving?"/>)");
    Frames(1);
    stage.Draw();
    const size_t everything = counter.Shapes;
    const auto drawnAsWhole = [&] {
        anew.Draw();
        return std::ranges::equal(counter.ReadPixels().Pixels(), fresh.ReadPixels().Pixels());
    };
    // The rays turn in every frame, and now and then something changes beneath them, or all of it does.
    const std::vector<std::pair<int, std::function<void()>>> changes{
        {12, [&] { room.Find("Far")->SetAnchoredPosition({20, 300}); }},
        {14, [&] { room.Find("Countdown")->SetAnchoredPosition({10, -400}); }},
        {20, [&] { room.SetAnchoredPosition({0, 400}); }},
    };
    // Eight frames in part after the first, and after the change of all.
    const auto overBackdrop = [](int frame) { return (frame >= 8 && frame < 20) || frame >= 28; };
    for (int frame = 1; frame < 32; ++frame) {
        rays.SetRotation({0, 0, -3.f * static_cast<float>(frame)});
        for (const auto& [at, change] : changes)
            if (at == frame)
                change();
        stage.Draw();
        ASSERT_TRUE(stage.DrewScreen()) << frame;
        EXPECT_TRUE(drawnAsWhole()) << frame;
        // Once the rays have turned for a while over what stands still, the frame draws the backdrop and what lies
        // over it: the rays and the eight letters of their text. What changes beneath now and then is drawn into
        // the backdrop; when all changes, it is made anew.
        EXPECT_EQ(counter.Shapes, overBackdrop(frame) ? 1 + 1 + 8 : everything) << frame;
    }
}

TEST_F(StageTest, ASmallChangeBeneathTurningRaysIsDrawnIntoTheBackdropAndTheRaysStillDrawOverIt) {
    ShapeCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SoftwareRenderer fresh{540, 960};
    Stage anew{TheWorld, fresh, Typefaces};
    Show(R"(<Object><Image anchor="fill" color="#5a3a8a"/><Image size="700 500" pos="0 300" color="#bda6f7"/>
        <Image size="300" pos="-200 -100" color="#8fe03c"/><Image size="500 120" pos="0 -700" color="#2a86e8"/></Object>)");
    SceneObject& breathing = Show(R"(<Image size="120 200" pos="250 -500" color="#ff9f1c"/>)");
    Show(R"(<Image anchor="fill" color="#2e1a6680"/>)");
    SceneObject& rays = Show(R"(<Image size="500" pos="0 150" color="#ffd84db0"/>)");
    Frames(1);
    stage.Draw();
    const size_t everything = counter.Shapes;
    for (int frame = 1; frame < 24; ++frame) {
        rays.SetRotation({0, 0, -3.f * static_cast<float>(frame)});
        breathing.SetScale({1, 1 + 0.01f * static_cast<float>(frame % 4), 1});
        stage.Draw();
        anew.Draw();
        ASSERT_TRUE(stage.DrewScreen()) << frame;
        EXPECT_TRUE(std::ranges::equal(counter.ReadPixels().Pixels(), fresh.ReadPixels().Pixels())) << frame;
        // After a few frames the backdrop holds all beneath the rays, the breathing drawn into it: the screen gets
        // the backdrop and the rays alone.
        if (frame > 12)
            EXPECT_EQ(counter.Shapes, 2u) << frame;
    }
    EXPECT_GT(everything, 2u);
}

// Tells the size of the last picture that was drawn into whole: here the backdrop, the only one.
struct BackdropWatcher final : SoftwareRenderer {
    BackdropWatcher() : SoftwareRenderer(540, 960) {}
    void Begin(Texture* target, Pixel background) override {
        if (target)
            Backdrop = target->Bounds();
        SoftwareRenderer::Begin(target, background);
    }
    PixelRect Backdrop;
};

TEST_F(StageTest, ABackdropLiesOnlyWhereTheFramesChangeAndIsMadeOverBothWhenAChangeReachesBeyondIt) {
    BackdropWatcher watcher;
    Stage stage{TheWorld, watcher, Typefaces};
    stage.SkipUnchangedFrames(true);
    SoftwareRenderer fresh{540, 960};
    Stage anew{TheWorld, fresh, Typefaces};
    Show(R"(<Object><Image anchor="fill" color="#5a3a8a"/><Image size="700 500" pos="0 300" color="#bda6f7"/>
        <Image size="300" pos="-200 -100" color="#8fe03c"/><Image size="500 120" pos="0 -700" color="#2a86e8"/>
        </Object>)");
    auto& beneath = Show(R"(<Image size="240" pos="150 -50" color="#ff9f1c80"/>)").RequireComponent<Image>();
    SceneObject& breathing = Show(R"(<Image size="120 200" pos="150 -80" color="#e0406080"/>)");
    SceneObject& drop = Show(R"(<Image size="30 40" pos="-200 600" color="#2a86e8c0"/>)");
    Frames(1);
    stage.Draw();
    for (int frame = 1; frame < 40; ++frame) {
        breathing.SetScale({1, 1 + 0.01f * static_cast<float>(frame % 4), 1});
        // From the 24th frame on, a drop falls far from the breathing too.
        if (frame >= 24)
            drop.SetAnchoredPosition({-200, 600 - 3.f * static_cast<float>(frame % 5)});
        // A window a pixel wider shows the canvas where it was, and is drawn all again, with what lies beneath the
        // breathing changed in the same frame, which a backdrop kept from before would not show.
        if (frame == 20) {
            watcher.Resize(541, 960);
            fresh.Resize(541, 960);
            beneath.SetColor(Color::Hex(0x1cc8ff, 0.5f));
        }
        stage.Draw();
        anew.Draw();
        ASSERT_TRUE(stage.DrewScreen()) << frame;
        EXPECT_TRUE(std::ranges::equal(watcher.ReadPixels().Pixels(), fresh.ReadPixels().Pixels())) << frame;
        const int64_t area = int64_t{watcher.Backdrop.Width} * watcher.Backdrop.Height;
        // The breathing alone needs a backdrop around it, a small share of the screen; with the drop, one that holds
        // both, still not all of it.
        if (frame > 12 && frame < 24)
            EXPECT_TRUE(area > 0 && area * 8 < int64_t{541} * 960) << frame << ": " << area;
        if (frame > 34)
            EXPECT_GT(watcher.Backdrop.Height, 300) << frame;
    }
}

// Counts the shapes that a frame drew, on the screen and into its backdrop, as a renderer on a GPU hands them on:
// those that reach into their clip. And the parts of the screen.
struct FrameCounter final : SoftwareRenderer {
    FrameCounter() : SoftwareRenderer(540, 960) {}
    void Begin(Texture* target, Pixel background) override {
        if (!target)
            Parts.assign(1, Screen());
        SoftwareRenderer::Begin(target, background);
    }
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        if (!target)
            Parts.assign(areas.begin(), areas.end());
        SoftwareRenderer::BeginPart(target, background, areas);
    }
    void Draw(const Material& material, std::span<const Quad> quads) override {
        const PixelRect& clip = material.Clip;
        Shapes += std::ranges::count_if(quads, [&](const Quad& quad) {
            const auto [left, right] = std::minmax({quad[0].X, quad[1].X, quad[2].X, quad[3].X});
            const auto [top, bottom] = std::minmax({quad[0].Y, quad[1].Y, quad[2].Y, quad[3].Y});
            return right > clip.X && left < clip.X + clip.Width && bottom > clip.Y && top < clip.Y + clip.Height;
        });
        SoftwareRenderer::Draw(material, quads);
    }
    int64_t Pixels() const {
        int64_t sum = 0;
        for (const PixelRect& part : Parts)
            sum += int64_t{part.Width} * part.Height;
        return sum;
    }
    std::vector<PixelRect> Parts;
    size_t Shapes = 0;
};

TEST_F(StageTest, RaysThatTurnBehindTheMasksOfCardsAreDrawnAgainOnlyWithinTheMasksAndOverABackdrop) {
    FrameCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SoftwareRenderer fresh{540, 960};
    Stage anew{TheWorld, fresh, Typefaces};
    Show(R"(<Image anchor="fill" color="#5a3a8a"/>)");
    // Three cards of a shop, one above the other, each with its rays behind a mask a good deal smaller than they
    // are, and its art over them.
    std::vector<SceneObject*> rays;
    for (const int y : {560, 0, -560}) {
        SceneObject& card = Show(Format(R"(<Image size="900 460" pos="0 {}" color="#fff0d8">
            <Image size="800 300" color="#8a5ad0"/><Image size="300 260" pos="-250 0" color="#b48cf0"/>
            <RectMask id="Mask" size="200 160" pos="-250 0"><Image id="Rays" size="400" color="#ffffffa0"/></RectMask>
            <Image size="120" pos="-250 0" color="#ff9f1c"/></Image>)",
                                        y));
        rays.push_back(card.Find("Mask/Rays"));
    }
    // Only the first card's rays turn at first, the others' once the backdrop is made.
    Frames(1);
    stage.Draw();
    const size_t everything = counter.Shapes;
    for (int frame = 1; frame < 40; ++frame) {
        counter.Shapes = 0;
        for (size_t card = 0; card < rays.size(); ++card)
            if (card == 0 || frame > 12)
                rays[card]->SetRotation({0, 0, -3.f * static_cast<float>(frame)});
        stage.Draw();
        anew.Draw();
        ASSERT_TRUE(stage.DrewScreen()) << frame;
        EXPECT_TRUE(std::ranges::equal(counter.ReadPixels().Pixels(), fresh.ReadPixels().Pixels())) << frame;
        // The masks, 100 by 80 pixels each and a pixel more all round, are all that is drawn again: not the
        // bounds of the turned rays, which reach over the next card.
        EXPECT_LE(counter.Pixels(), 3 * 104 * 84) << frame;
        // Once they have turned for a while, the backdrop holds what lies beneath each card's rays, and is not
        // drawn again: the frame draws the backdrop, and each card's rays and the art over them.
        if (frame > 32)
            EXPECT_EQ(counter.Shapes, 1u + 3 * 2) << frame;
    }
    EXPECT_GT(everything, 1u + 3 * 2);
}

TEST_F(StageTest, WhatChangesUnderACoverDrawsNothing) {
    PartCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    SceneObject& under = Show(R"(<Object><Image size="40" color="#ff0000"/>
        <Image id="More" size="40" pos="100 0" color="#0000ff"/></Object>)");
    Show(R"(<Image anchor="fill" color="#00ff00"/>)");
    Frames(1);
    stage.Draw();
    counter.Whole = 0;
    // Fewer shapes beneath it, and none: the screen looks the same.
    under.Find("More")->SetActive(false);
    stage.Draw();
    under.SetActive(false);
    stage.Draw();
    EXPECT_EQ(counter.Whole, 0);
    EXPECT_TRUE(counter.Frames.empty());
    EXPECT_FALSE(stage.DrewScreen());
}

TEST_F(StageTest, ACameraWhosePictureMovesInAPartIsDrawnThereAndLooksAsDrawnWhole) {
    struct Parts final : SoftwareRenderer {
        Parts() : SoftwareRenderer(540, 960) {}
        void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
            (target ? OfTarget : OfScreen).emplace_back(areas.begin(), areas.end());
            SoftwareRenderer::BeginPart(target, background, areas);
        }
        std::vector<std::vector<PixelRect>> OfTarget, OfScreen;
    } renderer;
    Stage stage{TheWorld, renderer, Typefaces};
    stage.SkipUnchangedFrames(true);
    // Its picture has a pixel for each four of the canvas, so shows twice as large on the screen; once upright, once
    // turned and once mirrored.
    SceneObject& lens = Show(R"(<Object>
        <Camera id="Lens" size="400" resolution="100 100" pos="-200 300" background="#0000ff" with="Image">
            <Image pos="-100 -100" size="100" color="#00ff00"/>
            <Image id="Model" size="37" color="#ff0000"/>
        </Camera>
        <Image id="Turned" size="160" pos="100 400" rotation="30"/>
        <Image id="Mirrored" size="160" pos="100 200" scale="-1 1"/>
    </Object>)");
    const auto& output = lens.Find("Lens")->RequireComponent<Camera>().Output();
    for (const char* shown : {"Turned", "Mirrored"})
        lens.Find(shown)->RequireComponent<Image>().SetTexture(output);
    Frames(1);
    SceneObject& model = *lens.FindDeep("Model");
    const std::vector<Vec2> path{{-150, 0}, {-140.3f, 5.7f}, {-120.5f, 10}, {60.25f, -30}, {61, -30}, {150, 150}};
    const auto film = [&](bool whole) {
        // The screen shows the camera's picture from its second frame on.
        model.SetAnchoredPosition({-160, 0});
        stage.Invalidate();
        stage.Draw();
        stage.Draw();
        renderer.OfTarget.clear();
        renderer.OfScreen.clear();
        std::vector<Bitmap> frames;
        for (const Vec2 at : path) {
            model.SetAnchoredPosition(at);
            if (whole)
                stage.Invalidate();
            stage.Draw();
            EXPECT_TRUE(stage.DrewScreen());
            frames.push_back(renderer.ReadPixels());
        }
        return frames;
    };
    const std::vector<Bitmap> inParts = film(false);
    // Each is drawn in a part, in the camera's picture and on the screen.
    EXPECT_EQ(renderer.OfTarget.size(), path.size());
    EXPECT_EQ(renderer.OfScreen.size(), path.size());
    for (const std::vector<PixelRect>& areas : renderer.OfTarget) {
        int pixels = 0;
        for (const PixelRect& area : areas)
            pixels += area.Width * area.Height;
        EXPECT_LT(pixels, 100 * 100 / 4);
    }
    // The last step is farther than the model's size: where it was and where it is are drawn apart.
    EXPECT_EQ(renderer.OfTarget.back().size(), 2u);
    const std::vector<Bitmap> whole = film(true);
    for (size_t frame = 0; frame < path.size(); ++frame)
        EXPECT_TRUE(std::ranges::equal(inParts[frame].Pixels(), whole[frame].Pixels())) << "frame " << frame;
}

TEST_F(StageTest, APictureWrittenInAPartIsDrawnAgainOnlyWhereItShowsThatPartAndLooksAsDrawnWhole) {
    PartCounter counter;
    Stage stage{TheWorld, counter, Typefaces};
    stage.SkipUnchangedFrames(true);
    // Each of its pixels shows as twenty of the screen, each blended into those beside it.
    const auto picture = Texture::Blank(8, 8);
    picture->Write(Bitmap(8, 8, White), 0, 0);
    Show(R"(<Image size="320"/>)").RequireComponent<Image>().SetTexture(picture);
    Frames(1);
    stage.Draw();
    stage.Draw();
    ASSERT_TRUE(counter.Frames.empty());
    counter.Whole = 0;
    picture->Write(Bitmap(1, 1, Red), 3, 3);
    stage.Draw();
    const std::vector<PixelRect> parts = counter.Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_LT(parts.front().Width, 160);
    EXPECT_TRUE(std::ranges::equal(counter.ReadPixels().Pixels(), stage.Screenshot().Pixels()));
}

TEST_F(StageTest, WhatAMaskOutOfSightHoldsIsNotListedAtAll) {
    SceneObject& top = Show(R"(<Object>
        <RectMask id="Beside" size="200" pos="1080 0"><Image id="Hidden" size="40"/></RectMask>
        <RectMask id="Shown" size="200"><Image id="Seen" size="40"/></RectMask>
        <Image id="Free" pos="1080 0" size="40"/>
    </Object>)");
    const auto listed = [&] {
        DrawList list;
        list.SetSight({{}, CanvasSize});
        list.Add(top);
        Trace names;
        for (const DrawList::Entry& entry : list.Sorted())
            names.push_back(entry.Drawn->Object().Name());
        return names;
    };
    EXPECT_EQ(listed(), (Trace{"Seen", "Free"})) << "an unmasked picture is listed wherever it lies";

    // Half in sight, as while the sections scroll.
    top.Find("Beside")->SetAnchoredPosition({500, 0});
    EXPECT_EQ(listed(), (Trace{"Hidden", "Seen", "Free"}));
    EXPECT_EQ(Hits({500, 0}), Trace{"Hidden"});
}

TEST_F(StageTest, AFloorLeavesOutWhatCanOnlySortBeneathItAndSeesWhatComesToRiseAboveIt) {
    SceneObject& top = Show(R"(<Canvas order="50">
        <Object id="Low"><Image id="Beneath" size="40"/></Object>
        <Object><Image id="Under" size="40"/><Canvas order="100"><Image id="Over" size="40"/></Canvas></Object>
        <Camera id="Lens" size="40" with="Image"><Image size="40"/></Camera>
        <Canvas order="100"><Image id="Cover" size="40"/></Canvas>
    </Canvas>)");
    DrawList list;
    const auto listed = [&](bool floored) {
        list.Clear();
        if (floored)
            list.SetFloor(0, 100);
        list.Add(top);
        Trace names;
        for (const DrawList::Entry& entry : list.Sorted())
            names.push_back(entry.Drawn->Object().Name());
        return names;
    };
    EXPECT_EQ(listed(false), (Trace{"Beneath", "Under", "Lens", "Over", "Cover"}));
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover"}));
    EXPECT_EQ(list.Cameras().size(), 1u) << "a camera's picture may be shown above the floor";

    // A canvas added beneath, then raised; a canvas made there, and one moved there.
    SceneObject& low = *top.Find("Low");
    auto& raised = low.Find("Beneath")->AddComponent<Canvas>();
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover"}));
    raised.SetOverrideSorting(true);
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover"}));
    raised.SetSortingOrder(200);
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover", "Beneath"}));
    raised.SetSortingOrder(10);
    Templates::Instantiate(Parser.Parse(R"(<Canvas order="300"><Image id="Made" size="40"/></Canvas>)", "made.xml"),
                           low);
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover", "Made"}));
    SceneObject& moved = Show(R"(<Canvas order="400"><Image id="Moved" size="40"/></Canvas>)");
    moved.SetParent(low);
    EXPECT_EQ(listed(true), (Trace{"Over", "Cover", "Made", "Moved"}));
}

namespace {

class Inert : public Component {};

/// A drawable of its own, which the list knows only as one.
class HalfSeen : public Drawable {
public:
    void Affect(DrawState& state) const override { state.Opacity /= 2; }
};

/// What a list holds, field by field.
struct Listed {
    std::vector<std::tuple<Graphic*, int, int, float, bool, Rect, bool, bool, bool, bool, float, size_t>> Entries;
    std::vector<Camera*> Cameras;
    bool operator==(const Listed&) const = default;
};

/// The list as a plain walk makes it, casting every component to learn what it is and looking below every object:
/// what `DrawList` must give, entry for entry.
void ListPlainly(const SceneObject& object, DrawState state, const Rect& sight,
                 std::optional<std::pair<int, int>> floor, Listed& into) {
    if (!object.IsActiveSelf())
        return;
    std::vector<Drawable*> drawables;
    for (Component* component : object.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            drawable->Affect(state);
            drawables.push_back(drawable);
        }
    if (state.Hidden || (state.Clip != DrawState::Unclipped && !state.Clip.Overlaps(sight)))
        return;
    const bool beneath = floor && std::pair(state.Layer, state.Order) < *floor;
    bool filmed = false;
    for (Drawable* drawable : drawables)
        if (auto* graphic = dynamic_cast<Graphic*>(drawable); graphic && graphic->IsEnabled()) {
            if (!beneath)
                into.Entries.emplace_back(graphic, state.Layer, state.Order, state.Opacity, state.Grey, state.Clip,
                                          state.InsideCanvas, state.SortsByDepth, state.Hidden, state.BlocksRaycasts,
                                          state.SortsByDepth ? object.WorldPosition().Z : 0, into.Entries.size());
        } else if (auto* camera = dynamic_cast<Camera*>(drawable)) {
            filmed = true;
            if (camera->IsEnabled())
                into.Cameras.push_back(camera);
        }
    if (!filmed)
        for (const SceneObject* child : object.Children())
            ListPlainly(*child, state, sight, floor, into);
}

} // namespace

TEST_F(StageTest, TheListHoldsWhatAPlainWalkFindsAsTheSceneChanges) {
    SceneObject& top = Show(R"(<Canvas order="50">
        <CanvasGroup id="Faded" alpha="0.5"><Image id="Dim" size="40"/><Image id="Off" size="40" active="false"/></CanvasGroup>
        <RectMask id="Window" size="200"><Image id="Inside" size="40"/></RectMask>
        <Canvas id="Deep" order="120" by-depth="true"><Image id="Near" size="40"/><Image id="Far" size="40"/></Canvas>
        <Camera id="Lens" size="40" with="Image"><Image size="40"/></Camera>
        <Object id="Crowd" size="40"/>
    </Canvas>)");
    SceneObject& crowd = *top.Find("Crowd");
    top.Find("Deep/Far")->SetLocalPosition({0, 0, 5});
    const Rect sight{{}, CanvasSize};
    const auto check = [&](std::string_view step) {
        for (const auto floor : {std::optional<std::pair<int, int>>(), std::optional(std::pair(0, 100))}) {
            DrawList list;
            list.SetSight(sight);
            if (floor)
                list.SetFloor(floor->first, floor->second);
            list.Add(Root);
            Listed listed, plain;
            for (const DrawList::Entry& entry : list.Sorted()) {
                const DrawState& state = entry.State;
                listed.Entries.emplace_back(entry.Drawn, state.Layer, state.Order, state.Opacity, state.Grey,
                                            state.Clip, state.InsideCanvas, state.SortsByDepth, state.Hidden,
                                            state.BlocksRaycasts, entry.Depth, entry.Sequence);
            }
            listed.Cameras = list.Cameras();
            ListPlainly(Root, {}, sight, floor, plain);
            // Sorted as the list sorts, by layer, order and the deeper first, the rest as added.
            std::ranges::stable_sort(plain.Entries, [](const auto& a, const auto& b) {
                return std::tuple(std::get<1>(a), std::get<2>(a), -std::get<10>(a)) <
                       std::tuple(std::get<1>(b), std::get<2>(b), -std::get<10>(b));
            });
            EXPECT_EQ(listed, plain) << step << (floor ? ", with a floor" : "");
        }
    };
    check("as made");

    // More components than the list marks, drawables and others mixed, then some of either side removed.
    std::vector<Component*> added;
    for (int count = 0; count < 21; ++count) {
        if (count % 3 == 0)
            added.push_back(&crowd.AddComponent<Image>());
        else if (count % 3 == 1)
            added.push_back(&crowd.AddComponent<HalfSeen>());
        else
            added.push_back(&crowd.AddComponent<Inert>());
        if (count == 5 || count == 15 || count == 16 || count == 20)
            check(Format("with {} components", count + 1));
    }
    for (const size_t gone : {18u, 3u, 16u, 0u, 7u}) {
        added[gone]->DestroyComponent();
        Frames(1);
        check(Format("without the {}th", gone));
    }
    for (Component* component : crowd.Components())
        if (dynamic_cast<Image*>(component)) {
            component->SetEnabled(false);
            break;
        }
    check("a graphic disabled");

    // More children than the objects mark, some inactive, as they are switched, moved, made and destroyed.
    SceneObject& row = top.CreateChild("Row");
    for (int count = 0; count < 20; ++count) {
        SceneObject& child = row.CreateChild(Format("Cell{}", count));
        child.SetSize({10, 10});
        child.AddComponent<Image>();
        child.SetActive(count % 3 != 0);
    }
    check("a row");
    const auto cell = [&](int at) -> SceneObject& { return row.ChildAt(at); };
    for (const int at : {1, 15, 16, 19})
        cell(at).SetActive(!cell(at).IsActiveSelf());
    check("cells switched");
    cell(17).SetSiblingIndex(2);
    cell(0).SetSiblingIndex(12);
    check("cells reordered");
    cell(3).SetParent(crowd);
    check("a cell moved out");
    top.Find("Faded/Dim")->SetParent(row);
    top.Find("Faded/Off")->SetParent(row);
    check("cells moved in");
    cell(4).Destroy();
    cell(0).Destroy();
    Frames(1);
    check("cells destroyed");
    row.CreateChild("Made").AddComponent<Image>();
    cell(1).SetActive(false);
    check("a cell made");

    top.Find("Faded")->SetActive(false);
    top.Find("Window")->SetAnchoredPosition({1200, 0});
    top.Find("Deep")->RequireComponent<Canvas>().SetSortingOrder(20);
    top.Find("Deep/Near")->SetLocalPosition({0, 0, 9});
    check("moved and switched");
    crowd.SetParent(*top.Find("Lens"));
    top.Find("Faded")->SetActive(true);
    check("filmed");
}
