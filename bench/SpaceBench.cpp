// A frame of a board in perspective: 61 nodes of a space filmed by a moving camera into its picture, which a window
// shows. The budget: at most 1.5 times a bare SDL loop that draws the same quads into the same target and then the
// screen.
#include "bench/Allocations.h"
#include "bench/GameBenchParts.h"
#include "engine/base/Format.h"
#include "engine/host/Engine.h"
#include "engine/render/GpuRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stage.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <cmath>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// Films a small board through the engine, records the draw calls of one frame, and times the
// engine's later frames against SDL replaying that recording. The recorder stands between the
// engine and the GPU renderer, forwarding every call and copying passes only while its flag is
// set. The replay resolves those copies into SDL textures and vertex arrays before timing begins,
// so its frame holds nothing but SDL calls. Both sides draw through the renderer of one window, so
// the window and its GPU renderer must outlive the board and the replay.
constexpr PixelRect BoardScreen{0, 0, 540, 960};

/// A ring of 36 tiles with 8 items on them, a base, a token, two dice of six faces and a stack of three cards.
std::string BoardMarkup() {
    std::string tiles, items;
    for (int index = 0; index < 36; ++index) {
        const int side = index / 9, step = index % 9;
        // The ring runs in four sides of nine tiles, and the corners at 5 and -5 stay empty. Index
        // 13 gives side 1 and step 4, so it lands at x 5, y 0. Index 0 lands at -4, -5, where the
        // token stands.
        const int x = side == 0 ? step - 4 : side == 1 ? 5 : side == 2 ? 4 - step : -5;
        const int y = side == 0 ? -5 : side == 1 ? step - 4 : side == 2 ? 5 : 4 - step;
        tiles += Format(R"(<Image id="Tile{}" size="0.9 0.9" pos="{} {}" color="{}"/>)", index, x, y,
                        index % 9 == 0 ? "#ffd84d" : "#fff6ea");
        // One step in each side matches, so four items come from here and four from the next test.
        if (index % 9 == 4)
            items += Format(R"(<Image size="0.6 0.6" pos="{} {}" z="-0.3" rotation="-60 0 0" color="#5cc8ff"/>)", x, y);
        if (index % 9 == 7)
            items += Format(R"(<Image size="0.5 0.5" pos="{} {}" z="-0.1" color="#ff7b7b"/>)", x, y);
    }
    std::string dice;
    for (const char* name : {"DiceOne", "DiceTwo"}) {
        // The fifth letter tells the dice apart: the O of DiceOne puts it at x -1, and the T of
        // DiceTwo at x 1.
        dice += Format(R"(<Object id="{}" pos="{} -1" z="-0.5">)", name, name[4] == 'O' ? -1 : 1);
        // Each face lies half a unit from the centre, and the four side faces are turned by 90
        // degrees, so the unit squares close into a cube.
        for (const char* face :
             {R"(z="-0.5")", R"(z="0.5")", R"(pos="0.5 0" rotation="0 90 0")", R"(pos="-0.5 0" rotation="0 90 0")",
              R"(pos="0 0.5" rotation="90 0 0")", R"(pos="0 -0.5" rotation="90 0 0")"})
            dice += Format(R"(<Image size="1 1" {} color="#ffffff"/>)", face);
        dice += "</Object>";
    }
    // PerspectiveBoard finds Tiles, BoardCamera and the dice by these ids, so a renamed id must
    // change there too.
    return Format(R"(<Object anchor="fill">
        <Image anchor="fill" color="#4b2f9e" raycast="false"/>
        <Space id="Board">
          <Object id="BoardCamera" with="PerspectiveCamera" pos="0 -13" z="-14" rotation="-42 0 0" fov="40"
                  background="#9d7bea"/>
          <Image size="11.5 11.5" z="0.05" color="#bda6f7"/>
          <Object id="Tiles">{}</Object>{}{}
          <Image id="Token" size="0.8 1.4" pos="-4 -5" z="-0.7" rotation="-90 0 0" color="#45b01e"/>
          <Object id="Cards" pos="0 2">
            <Image size="2 1.4" z="-0.1" color="#ff9f1c"/><Image size="2 1.4" z="-0.2" color="#ffd84d"/>
            <Image size="2 1.4" z="-0.3" color="#e5384f"/>
          </Object>
        </Space>
        <Image id="BoardView" size="1080 1080" pos="0 100" with="SpaceView" camera="BoardCamera"/>
        <Image size="1000 160" pos="0 820" color="#fff6ea"/>
        <Image size="400 140" pos="0 -780" color="#8fe03c"/>
    </Object>)",
                  tiles, items, dice);
}

/// Passes everything on, and keeps what one frame drew into each target while recording.
class PassRecorder final : public IRenderer {
public:
    struct Call {
        Material Shared;
        std::vector<Quad> Quads;
    };
    struct Pass {
        // Not owned, and null for the screen. The texture must still exist when BarePasses
        // resolves it.
        Texture* Target;
        Pixel Background;
        std::vector<Call> Calls;
    };

    explicit PassRecorder(GpuRenderer& real) : _real(real) {}

    PixelRect Screen() const override { return _real.Screen(); }
    void Begin(Texture* target, Pixel background) override {
        if (Recording)
            Passes.push_back({target, background, {}});
        _real.Begin(target, background);
    }
    bool KeepsScreen() const override { return _real.KeepsScreen(); }
    bool KeepsLastFrame() const override { return _real.KeepsLastFrame(); }
    // The areas are passed on but not recorded, and the replay clears and draws whole targets. A
    // recorded frame should therefore be one that was invalidated first.
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override {
        if (Recording)
            Passes.push_back({target, background, {}});
        _real.BeginPart(target, background, areas);
    }
    void Anticipate(const Material& material) override { _real.Anticipate(material); }
    void Draw(const Material& material, std::span<const Quad> quads) override {
        // The quads are copied because a span does not own them. The call joins the latest pass,
        // so recording has to start between frames: with no pass begun, back() would read an empty
        // vector.
        if (Recording)
            Passes.back().Calls.push_back({material, {quads.begin(), quads.end()}});
        _real.Draw(material, quads);
    }
    void Ready(const Material& material) override { _real.Ready(material); }
    Bitmap ReadPixels() override { return _real.ReadPixels(); }
    void Present() override { _real.Present(); }

    bool Recording = false;
    // Grows by one entry for each pass begun while recording and is not cleared here, so recording
    // two frames would replay both as one.
    std::vector<Pass> Passes;

private:
    GpuRenderer& _real;
};

class PerspectiveBoard {
public:
    explicit PerspectiveBoard(std::shared_ptr<IRenderer> renderer)
        : _engine({.DataFolder = _folder.Path(), .Renderer = std::move(renderer)}),
          _root(_engine.Get<World>().AddScene("Bench", _engine.Services()).Root()) {
        Templates::Instantiate(_engine.Get<Templates>().Parse(BoardMarkup(), "board"), _root);
        // The tiles show a picture, as a board's do, so that they are drawn as textured quads.
        Bitmap tile(64, 64, {189, 166, 247, 255});
        // The lighter square leaves a border of 6 pixels on every side, as 6 + 52 + 6 = 64.
        tile.Paste(Bitmap(52, 52, {255, 246, 234, 255}), 6, 6);
        const auto picture = Texture::From(tile);
        for (SceneObject* child : _root.FindDeep("Tiles")->Children())
            child->RequireComponent<Image>().SetTexture(picture);
        _camera = _root.FindDeep("BoardCamera");
        _dice = {_root.FindDeep("DiceOne"), _root.FindDeep("DiceTwo")};
        _engine.Get<Stage>().SkipUnchangedFrames(true);
        for (int warmUp = 0; warmUp < 3; ++warmUp)
            Frame();
    }

    /// The camera sways and the dice roll, so that the whole picture changes in every frame.
    void Frame() {
        // Motion follows the frame count and not the clock, so every run draws the same poses.
        // Frame 60 gives t = 1 and a camera x of about 0.34.
        ++_frame;
        const auto t = static_cast<float>(_frame) / 60;
        _camera->SetAnchoredPosition({std::sin(t) * 0.4f, -13});
        for (SceneObject* die : _dice)
            die->SetRotation(die->Rotation() + Vec3{3, 5, 7});
        _engine.Step(1 / 60.f);
        _engine.Draw();
    }

    // Draws nothing itself; the next Frame does the drawing.
    void DrawWhole() { _engine.Get<Stage>().Invalidate(); }

private:
    // Members are built in this order and destroyed in reverse: the engine needs the folder's
    // path, and the root comes from the engine's world.
    TempFolder _folder;
    Engine _engine;
    SceneObject& _root;
    SceneObject* _camera;
    std::array<SceneObject*, 2> _dice;
    int _frame = 0;
};

/// Draws the recorded passes with SDL alone: the picture's quads into its texture, then the screen's.
class BarePasses {
public:
    BarePasses(SDL_Renderer* sdl, GpuRenderer& uploader, const std::vector<PassRecorder::Pass>& passes) : _sdl(sdl) {
        for (const PassRecorder::Pass& recorded : passes) {
            Pass& pass = _passes.emplace_back();
            // A null target is the window itself to SDL, and a null source below makes
            // SDL_RenderGeometry fill with vertex colours alone.
            pass.Target = recorded.Target ? uploader.Resolve(*recorded.Target, {}) : nullptr;
            pass.Background = recorded.Background;
            for (const auto& [material, quads] : recorded.Calls) {
                const PixelRect& clip = material.Clip;
                Call& call = pass.Calls.emplace_back(
                    material.Source ? uploader.Resolve(*material.Source, material.Variant) : nullptr,
                    SDL_Rect{clip.X, clip.Y, clip.Width, clip.Height});
                for (const Quad& quad : quads) {
                    // Two triangles share the diagonal from corner 0 to corner 2. The indices go
                    // in before the vertices, because the vertex count so far is their base: a
                    // call's second quad gets 4, 5, 6, 4, 6, 7.
                    for (const int corner : {0, 1, 2, 0, 2, 3})
                        call.Indices.push_back(static_cast<int>(call.Vertices.size()) + corner);
                    // The cast compiles only while both vertex types have the same size, but it
                    // would not notice fields of equal size changing places.
                    for (const Vertex& vertex : quad)
                        call.Vertices.push_back(std::bit_cast<SDL_Vertex>(vertex));
                }
                QuadCount += quads.size();
            }
        }
    }

    /// Draws on the window's own buffer and presents it, as a bare program would.
    void Frame() const {
        // The recorded order matters, since the screen's pass samples the texture that the
        // picture's pass has filled.
        for (const Pass& pass : _passes) {
            SDL_SetRenderTarget(_sdl, pass.Target);
            SDL_RenderSetClipRect(_sdl, nullptr);
            SDL_SetRenderDrawColor(_sdl, pass.Background.R, pass.Background.G, pass.Background.B, pass.Background.A);
            SDL_RenderClear(_sdl);
            for (const Call& call : pass.Calls) {
                SDL_RenderSetClipRect(_sdl, &call.Clip);
                SDL_RenderGeometry(_sdl, call.Source, call.Vertices.data(), static_cast<int>(call.Vertices.size()),
                                   call.Indices.data(), static_cast<int>(call.Indices.size()));
            }
        }
        SDL_RenderPresent(_sdl);
    }

    size_t QuadCount = 0;

private:
    struct Call {
        // Borrowed from the renderer that resolved it and not freed here.
        SDL_Texture* Source;
        SDL_Rect Clip;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
    };
    struct Pass {
        SDL_Texture* Target;
        Pixel Background;
        std::vector<Call> Calls;
    };

    SDL_Renderer* _sdl;
    std::vector<Pass> _passes;
};

/// Times the two in turns, so that whatever else the machine is doing weighs on both alike.
void CompareWithBarePasses(benchmark::State& state, SDL_Window* window, GpuRenderer& gpu) {
    const auto recorder = std::make_shared<PassRecorder>(gpu);
    PerspectiveBoard board(recorder);
    // Invalidating comes first so that the recorded frame is a whole one. Recording ends before
    // any timing, or copying the quads would count as engine time.
    board.DrawWhole();
    recorder->Recording = true;
    board.Frame();
    recorder->Recording = false;
    // The replay repeats this one frame's quads throughout, while the engine works out a new pose
    // each time.
    const BarePasses bare(SDL_GetRenderer(window), gpu, recorder->Passes);
    const auto milliseconds = [&](auto&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto engineFrame = [&] {
        board.Frame();
        gpu.Present();
    };
    const auto bareFrame = [&] { bare.Frame(); };
    // The driver compiles its shaders on the first frame that it presents.
    milliseconds(engineFrame);
    milliseconds(bareFrame);
    double engineTotal = 0, bareTotal = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        // The counter is read on both sides of the engine's frame only, so the replay's
        // allocations stay out.
        const size_t before = AllocationCount();
        engineTotal += milliseconds(engineFrame);
        allocations += AllocationCount() - before;
        bareTotal += milliseconds(bareFrame);
    }
    state.counters["passes"] = static_cast<double>(recorder->Passes.size());
    state.counters["quads"] = static_cast<double>(bare.QuadCount);
    // A total over the whole run, unlike the averaged times below: two allocations a frame over
    // 300 iterations would show as 600.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["engine_ms"] = {engineTotal, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
    // The ratio compares summed times, so one slow frame weighs little. Totals of 450 and 300 ms
    // give exactly 1.5, which still passes.
    state.counters["ratio"] = engineTotal / bareTotal;
    state.SetLabel(gamebench::Verdict(engineTotal <= bareTotal * 1.5, "within 1.5 times the bare loop"));
}

void BoardInPerspective(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Pairtile bench", 0, 0, BoardScreen.Width, BoardScreen.Height, 0);
    // The renderer lives only as long as this if statement, so it is gone before its window is
    // destroyed. A window that could not be created leaves it null too, and the row is skipped
    // with an error.
    if (const auto gpu = window ? GpuRenderer::Create(window, false) : nullptr)
        CompareWithBarePasses(state, window, *gpu);
    else
        state.SkipWithError("This needs a window with OpenGL; try xvfb-run.");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

// The fixed count keeps the work the same in every run: after three warm-up frames, the recorded
// one and the untimed one, the timed frames are 6 to 305, about five seconds of motion.
BENCHMARK(BoardInPerspective)->Unit(benchmark::kMillisecond)->Iterations(300);
