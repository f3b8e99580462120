#include "engine/render/GpuRenderer.h"
#include "engine/base/MemoryByKind.h"

#include <array>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Grey{80, 80, 80, 255};

/// The renderer on SDL's own software drawing, in a window that shows nothing: what reaches the window, whole frame
/// or part, shows all the same.
class GpuRendererTest : public testing::Test {
protected:
    GpuRendererTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        _window = SDL_CreateWindow("Renderer", 0, 0, 60, 40, SDL_WINDOW_HIDDEN);
        SDL_Renderer* sdl =
            _window ? SDL_CreateRenderer(_window, SoftwareDriver(), SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (sdl)
            Renderer = std::make_unique<GpuRenderer>(std::shared_ptr<SDL_Renderer>(sdl, SDL_DestroyRenderer),
                                                     std::make_shared<PictureWorkers>());
    }

    ~GpuRendererTest() override {
        Renderer.reset();
        if (_window)
            SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static int SoftwareDriver() {
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
            if (SDL_RendererInfo info{};
                SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == std::string("software"))
                return index;
        return -1;
    }

    /// A rectangle of plain colour.
    void Fill(PixelRect area, Pixel colour) {
        const auto corner = [&](int x, int y) { return Vertex{float(x), float(y), colour, 0, 0}; };
        const int right = area.X + area.Width, bottom = area.Y + area.Height;
        const Quad quad{corner(area.X, area.Y), corner(right, area.Y), corner(right, bottom), corner(area.X, bottom)};
        Renderer->Draw({.Clip = Renderer->Screen()}, std::span(&quad, 1));
    }

    void Part(std::initializer_list<PixelRect> areas) {
        Renderer->BeginPart(nullptr, Grey, std::span(areas.begin(), areas.size()));
    }

    /// What the window shows at a point since the last present.
    Pixel Shown(int x, int y) {
        Pixel pixel;
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(_window), &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return pixel;
    }

    SDL_Window* _window = nullptr;
    std::unique_ptr<GpuRenderer> Renderer;
};

TEST_F(GpuRendererTest, APartDrawnAfterAWholeFrameOrAResizeShowsAllOfTheFrame) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    // Whole, straight to the window.
    Renderer->Begin(nullptr, Grey);
    Fill({0, 0, 10, 10}, Red);
    EXPECT_EQ(Renderer->ReadPixels().At(5, 5), Red);
    Renderer->Present();
    EXPECT_EQ(Shown(5, 5), Red);
    EXPECT_EQ(Shown(50, 30), Grey);

    // The first part after it is the whole frame, as the quads of the frame are all given: the red square is gone.
    Part({{40, 20, 10, 10}});
    Fill({40, 20, 10, 10}, Blue);
    Renderer->Present();
    EXPECT_EQ(Shown(5, 5), Grey);
    EXPECT_EQ(Shown(45, 25), Blue);

    // The next is only the part: outside it, the frame before stays.
    Part({{0, 0, 20, 20}});
    Fill({0, 0, 60, 40}, Green);
    Renderer->Present();
    EXPECT_EQ(Shown(5, 5), Green);
    EXPECT_EQ(Shown(45, 25), Blue);
    EXPECT_EQ(Shown(30, 30), Grey);

    // Parts apart are each drawn, and what lies between them stays.
    Part({{0, 30, 10, 10}, {50, 0, 10, 10}});
    Fill({0, 0, 60, 40}, Red);
    Renderer->Present();
    EXPECT_EQ(Shown(5, 35), Red);
    EXPECT_EQ(Shown(55, 5), Red);
    EXPECT_EQ(Shown(5, 5), Green);
    EXPECT_EQ(Shown(45, 25), Blue);

    // A window of another size is drawn whole again.
    SDL_SetWindowSize(_window, 80, 50);
    Part({{0, 0, 20, 20}});
    Fill({70, 40, 10, 10}, Red);
    Renderer->Present();
    EXPECT_EQ(Shown(5, 5), Grey);
    EXPECT_EQ(Shown(75, 45), Red);
}

TEST_F(GpuRendererTest, ATargetDrawnInAPartKeepsItsPixelsElsewhere) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    const auto target = Texture::Blank(30, 20);
    Renderer->Begin(target.get(), Red);
    const std::array<PixelRect, 2> parts{PixelRect{10, 5, 10, 10}, PixelRect{0, 16, 4, 4}};
    Renderer->BeginPart(target.get(), Blue, parts);
    Fill({0, 0, 60, 40}, Green);
    const Bitmap drawn = Renderer->ReadPixels();
    EXPECT_EQ(drawn.Bounds(), target->Bounds());
    EXPECT_EQ(drawn.At(15, 10), Green);
    EXPECT_EQ(drawn.At(2, 18), Green);
    EXPECT_EQ(drawn.At(5, 10), Red);
    EXPECT_EQ(drawn.At(25, 2), Red);
    EXPECT_EQ(drawn.At(7, 18), Red);
}

TEST_F(GpuRendererTest, ATargetGivenUpWhileAnotherIsDrawnIntoLeavesThatOneDrawnIntoWithinItsPart) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    auto given = Texture::Blank(16, 16);
    Renderer->Begin(given.get(), Blue);
    const auto target = Texture::Blank(30, 20);
    Renderer->Begin(target.get(), Red);
    const std::array<PixelRect, 1> part{PixelRect{10, 5, 10, 10}};
    Renderer->BeginPart(target.get(), Red, part);
    // Its framebuffer is let go of: the target drawn into stays that, clipped as it was.
    given.reset();
    Fill({0, 0, 30, 20}, Green);
    const Bitmap drawn = Renderer->ReadPixels();
    EXPECT_EQ(drawn.Bounds(), target->Bounds());
    EXPECT_EQ(drawn.At(15, 10), Green);
    EXPECT_EQ(drawn.At(2, 2), Red);
    EXPECT_EQ(drawn.At(25, 18), Red);
}

TEST_F(GpuRendererTest, ACameraOutputFilledInPartIsKeptAsLargeAsThatPartAndShownFromIt) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    const auto output = Texture::Blank(40, 20);
    output->SetFilledShare(0.5f);
    Renderer->Begin(output.get(), Red);
    Fill({0, 0, 10, 10}, Green);
    EXPECT_EQ(Renderer->ReadPixels().Bounds(), (PixelRect{0, 0, 20, 10}));
    // Shown as the stage shows a filled part: the top left half of each side, over the whole window.
    Renderer->Begin(nullptr, Grey);
    const auto corner = [](float x, float y, float u, float v) { return Vertex{x, y, {255, 255, 255, 255}, u, v}; };
    const Quad shown{corner(0, 0, 0, 0), corner(60, 0, 0.5f, 0), corner(60, 40, 0.5f, 0.5f), corner(0, 40, 0, 0.5f)};
    Renderer->Draw({.Source = output.get(), .Clip = Renderer->Screen()}, std::span(&shown, 1));
    const Bitmap drawn = Renderer->ReadPixels();
    EXPECT_EQ(drawn.At(10, 20), Green);
    EXPECT_EQ(drawn.At(50, 20), Red);
    // Filmed whole again, it is kept whole.
    output->SetFilledShare(1);
    Renderer->Begin(output.get(), Blue);
    EXPECT_EQ(Renderer->ReadPixels().Bounds(), output->Bounds());
}

TEST_F(GpuRendererTest, AFrameBegunOverAPictureCopiesItIntoEachPartWithOneDrawAndNoBlending) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    constexpr Pixel SeeThrough{0, 0, 100, 128};
    const auto picture = Texture::Blank(60, 40);
    Renderer->Begin(picture.get(), SeeThrough);
    // The first part after a whole frame is all of it, and the picture of the screen shows the frame from then on.
    const std::array<PixelRect, 2> parts{PixelRect{10, 5, 10, 10}, PixelRect{40, 30, 6, 6}};
    Renderer->Begin(nullptr, Red);
    Renderer->Present();
    Renderer->BeginPart(nullptr, Red, parts);
    Renderer->Present();
    Renderer->BeginPartOver(nullptr, *picture, picture->Bounds(), {}, parts);
    const Bitmap drawn = Renderer->ReadPixels();
    Renderer->Present();
    // Neither a clear beneath the picture nor a blend with what the frame held: one draw for each part.
    EXPECT_EQ(Renderer->DrawsPresented(), 2);
    EXPECT_EQ(drawn.At(15, 10), SeeThrough);
    EXPECT_EQ(drawn.At(43, 33), SeeThrough);
    EXPECT_EQ(drawn.At(30, 20), Red);
    EXPECT_EQ(Shown(30, 20), Red);
}

TEST_F(GpuRendererTest, APictureKeptReadyCostsTheDriverADrawOnlyUntilItHasMetOne) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    const auto hidden = Texture::Blank(8, 8), shown = Texture::Blank(8, 8);
    const Vertex corner{0, 0, {255, 255, 255, 255}, 0, 0};
    const Quad quad{corner, corner, corner, corner};
    // Each frame keeps the hidden picture ready, as beneath a window over the whole screen, and draws the other.
    const auto frame = [&] {
        Renderer->Begin(nullptr, Grey);
        Renderer->Ready({.Source = hidden.get()});
        Renderer->Draw({.Source = shown.get(), .Clip = Renderer->Screen()}, std::span(&quad, 1));
        Renderer->Ready({.Source = shown.get()});
        Renderer->Present();
        return Renderer->DrawsPresented();
    };
    EXPECT_EQ(frame(), 3) << "the clear, the hidden picture's first meeting and the draw";
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(frame(), 2);
    // Written to, it is met again once.
    hidden->Write(Bitmap(2, 2, Red), 0, 0);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(frame(), 2);
    EXPECT_TRUE(hidden->UploadOf({})) << "still kept";
}

TEST_F(GpuRendererTest, ASweepFreesWhatWasNotDrawnSinceTheLastAndHalvesThatNoNewSizeNeeded) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    int loads = 0;
    const auto picture = [&](Pixel colour) {
        return Texture::Lazy(64, 64, [&loads, colour] {
            ++loads;
            return Bitmap(64, 64, colour);
        });
    };
    // The backdrop stands for one that a frame holds but does not draw again, as under the stage's backdrop.
    const auto shown = picture(Red), closed = picture(Blue), drawnSmall = picture(Green), backdrop = picture(Grey);
    const auto draw = [&](const std::shared_ptr<Texture>& texture, TextureVariant variant) {
        const Vertex corner{0, 0, {255, 255, 255, 255}, 0, 0};
        const Quad quad{corner, corner, corner, corner};
        Renderer->Draw({.Source = texture.get(), .Variant = variant, .Clip = Renderer->Screen()}, std::span(&quad, 1));
    };
    const auto bytesOf = [](std::string_view kind) {
        size_t bytes = 0;
        for (const MemoryByKind::Figure& figure : MemoryByKind::Take())
            bytes += figure.Kind.starts_with(kind) ? figure.Bytes : 0;
        return bytes;
    };
    const size_t picturesBefore = bytesOf("textures: pictures");

    Renderer->Begin(nullptr, Grey);
    draw(shown, {});
    draw(closed, {});
    draw(drawnSmall, {2, false});
    draw(backdrop, {});
    Renderer->Present();
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(bytesOf("textures: pictures") - picturesBefore, 3 * 64 * 64 * 4 + 16 * 16 * 4);
    Renderer->SweepUndrawn();
    // All were drawn since the last sweep, and the small one got its size meanwhile, so it keeps its half.
    EXPECT_TRUE(closed->UploadOf({}));

    Renderer->Begin(nullptr, Grey);
    draw(shown, {});
    draw(drawnSmall, {2, false});
    Renderer->Anticipate({.Source = backdrop.get()});
    Renderer->Present();
    const size_t halves = MemoryByKind::PictureBytes();
    Renderer->SweepUndrawn();
    EXPECT_TRUE(shown->UploadOf({}));
    EXPECT_TRUE(backdrop->UploadOf({})) << "held by the frame, so still wanted";
    EXPECT_FALSE(closed->UploadOf({}));
    EXPECT_EQ(bytesOf("textures: pictures") - picturesBefore, 2 * 64 * 64 * 4 + 16 * 16 * 4);
    // The small one's half-size copy is gone, and the next size is decoded again, to the same pixels.
    EXPECT_EQ(halves - MemoryByKind::PictureBytes(), 32u * 32 * 4);
    Renderer->Begin(nullptr, Grey);
    draw(drawnSmall, {3, false});
    draw(closed, {});
    Renderer->Present();
    EXPECT_EQ(loads, 6);
    EXPECT_EQ(Renderer->ReadPixels().At(0, 0), Grey);
    EXPECT_EQ(drawnSmall->Prepare({3, false}).At(0, 0), Green);
}

TEST_F(GpuRendererTest, HalvesThatNoNewSizeNeededGoSoonerThanPicturesNotDrawn) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    int loads = 0;
    const auto small = Texture::Lazy(64, 64, [&loads] {
        ++loads;
        return Bitmap(64, 64, Green);
    });
    const auto draw = [&](TextureVariant variant) {
        Renderer->Begin(nullptr, Grey);
        const Vertex corner{0, 0, {255, 255, 255, 255}, 0, 0};
        const Quad quad{corner, corner, corner, corner};
        Renderer->Draw({.Source = small.get(), .Variant = variant, .Clip = Renderer->Screen()}, std::span(&quad, 1));
        Renderer->Present();
    };
    draw({2, false});
    const size_t withHalf = MemoryByKind::PictureBytes();
    // Its size is new since the last look, so its half stays: a zoom may ask for the next one.
    Renderer->SweepHalves();
    EXPECT_EQ(MemoryByKind::PictureBytes(), withHalf);
    draw({2, false});
    Renderer->SweepHalves();
    EXPECT_EQ(withHalf - MemoryByKind::PictureBytes(), 32u * 32 * 4);
    EXPECT_TRUE(small->UploadOf({2, false})) << "drawn still, so kept";
    // Another size is decoded again, to the same pixels.
    draw({3, false});
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(small->Prepare({3, false}).At(0, 0), Green);
}

TEST_F(GpuRendererTest, OnceASceneIsGoneOnlyWhatTheDrawingUnderWayAskedForIsKept) {
    if (!Renderer)
        GTEST_SKIP() << "SDL cannot draw here: " << SDL_GetError();
    const auto gone = Texture::From(Bitmap(8, 8, Red)), kept = Texture::From(Bitmap(8, 8, Blue));
    const auto draw = [&](const std::shared_ptr<Texture>& texture) {
        const Vertex corner{0, 0, {255, 255, 255, 255}, 0, 0};
        const Quad quad{corner, corner, corner, corner};
        Renderer->Draw({.Source = texture.get(), .Clip = Renderer->Screen()}, std::span(&quad, 1));
    };
    // As the stage draws, a round for each drawing: a loading screen over the scene behind it, presented.
    const auto both = [&] {
        Texture::NextAheadRound();
        Renderer->Begin(nullptr, Grey);
        draw(gone);
        draw(kept);
        Renderer->Present();
    };
    // The loading screen is gone: the frame draws what is left and lets go of the rest.
    const auto leftAlone = [&] {
        Texture::NextAheadRound();
        Renderer->Begin(nullptr, Grey);
        draw(kept);
        Renderer->ReleaseUndrawn();
        Renderer->Present();
    };
    both();
    leftAlone();
    EXPECT_FALSE(gone->IsUploaded());
    EXPECT_TRUE(kept->IsUploaded());
    // A frame that changed nothing holds both, and is neither drawn nor presented, before the scene goes.
    both();
    Texture::NextAheadRound();
    Renderer->Anticipate({.Source = gone.get()});
    Renderer->Anticipate({.Source = kept.get()});
    leftAlone();
    EXPECT_FALSE(gone->IsUploaded()) << "after a frame that stood still";
    EXPECT_TRUE(kept->IsUploaded());
}

} // namespace
