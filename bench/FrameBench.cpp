// A frame of a busy screen. The budget: under 0.5 ms of the engine's own work, no allocation while nothing changes,
// and at most 1.5 times the cost of a bare SDL loop that draws the same quads.
#include "bench/Allocations.h"
#include "bench/GameBenchParts.h"
#include "engine/base/Format.h"
#include "engine/host/Engine.h"
#include "engine/render/GpuRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <type_traits>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// Builds one synthetic screen of cards and times it in two ways. EngineWork runs it against a
// renderer that only records, so the cost is processor time without a graphics driver. WholeFrame
// runs it on a real window and alternates it with BareLoop, which replays the quads that
// RecordingRenderer caught. The order matters there: BusyScreen has to draw before BareLoop is
// built, because the replay is copied from the recorder's last frame.
constexpr PixelRect BenchScreen{0, 0, 540, 960};
constexpr int CardCount = 50;

/// 40 objects: 8 pictures, a label, and plain holders.
std::string CardMarkup(int index) {
    constexpr const char* icons[] = {"heart", "star", "gem", "gift", "coin", "bulb", "trophy"};
    // Cards fill a grid of 5 columns and 10 rows around the centre: index 7 is column 2, row 1, so
    // it sits at 0, -665. For every tenth index the inserted text closes the `with` attribute
    // itself and adds an `order`, so 5 of the 50 cards also carry a Canvas.
    std::string xml =
        Format(R"(<Image sprite="kit/card" size="200 180" pos="{} {}" with="CanvasGroup{}">)", index % 5 * 212 - 424,
               index / 5 * 190 - 855, index % 10 == 0 ? " Canvas\" order=\"1" : "");
    xml += R"(<Row size="190 40" pos="0 40">)";
    for (const char* icon : icons)
        xml += Format(R"(<Object size="26 40"><Image sprite="{}" size="48"/><Object/><Object/></Object>)", icon);
    xml += "</Row>";
    for (int holder = 0; holder < 9; ++holder)
        xml += R"(<Object anchor="fill"/>)";
    return xml + Format(R"(<Label literal="Level {}" size="180 60" pos="0 -30" outline="#2e1a66"/></Image>)", index);
}

/// An engine that shows 2,000 objects with 400 pictures and 50 labels.
class BusyScreen {
public:
    explicit BusyScreen(std::shared_ptr<IRenderer> renderer)
        : _engine({.DataFolder = _folder.Path(), .Renderer = std::move(renderer)}),
          _root(_engine.Get<World>().AddScene("Bench", _engine.Services()).Root()) {
        for (int index = 0; index < CardCount; ++index)
            Templates::Instantiate(_engine.Get<Templates>().Parse(CardMarkup(index), "card"), _root);
        // First-time work, such as filling caches and growing buffers, falls in these frames
        // rather than in the measured ones. They also leave a finished frame in the renderer,
        // which BareLoop needs.
        for (int warmUp = 0; warmUp < 3; ++warmUp)
            Frame();
    }

    void Frame() {
        _engine.Step(1 / 60.f);
        _engine.Draw();
    }

    void MoveEverything() {
        // The sign flips on each call, so the cards step 1 to the left, then 1 back, and never
        // drift however many iterations run.
        _nudge = -_nudge;
        for (SceneObject* card : _root.Children())
            card->SetAnchoredPosition(card->AnchoredPosition() + Vec2{_nudge, 0});
    }

private:
    // Declared before the engine, so the folder exists when the engine starts and outlives it at
    // destruction.
    TempFolder _folder;
    Engine _engine;
    SceneObject& _root;
    float _nudge = 1;
};

/// Draws nothing, or passes everything on; keeps the draw calls of the last frame.
class RecordingRenderer final : public IRenderer {
public:
    explicit RecordingRenderer(IRenderer* real = nullptr) : _real(real) {}

    PixelRect Screen() const override { return BenchScreen; }
    void Begin(Texture* target, Pixel background) override {
        // Clearing keeps the vector's capacity, so recording a frame no larger than an earlier one
        // doesn't grow it and add to the allocations being counted.
        Calls.clear();
        if (_real)
            _real->Begin(target, background);
    }
    void Draw(const Material& material, std::span<const Quad> quads) override {
        Calls.emplace_back(material, quads);
        if (_real)
            _real->Draw(material, quads);
    }
    Bitmap ReadPixels() override { return {}; }
    // Stays empty even with a real renderer behind it: CompareWithBareLoop presents on that
    // renderer itself, within the timed span.
    void Present() override {}

    // The spans don't own their quads. Their contents may be read only while the engine still
    // holds that frame's quads; the sizes are stored in the spans themselves.
    std::vector<std::pair<Material, std::span<const Quad>>> Calls;

private:
    IRenderer* _real;
};

void EngineWork(benchmark::State& state, bool moving) {
    const auto renderer = std::make_shared<RecordingRenderer>();
    BusyScreen screen(renderer);
    size_t allocations = 0;
    double milliseconds = 0;
    for (auto _ : state) {
        // The count is taken outside the clock readings, so it covers the move as well as the
        // frame.
        const size_t before = AllocationCount();
        const double began = gamebench::ThreadCpuMilliseconds();
        if (moving)
            screen.MoveEverything();
        screen.Frame();
        milliseconds += gamebench::ThreadCpuMilliseconds() - began;
        allocations += AllocationCount() - before;
    }
    const double perFrame = milliseconds / static_cast<double>(state.iterations());
    // A total over all iterations, not an average: a single allocation in any still frame fails
    // that verdict. The moving run reports the figure but isn't judged on it.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel(moving ? gamebench::Verdict(perFrame < 0.5, "under 0.5 ms of the engine's own work")
                          : gamebench::Verdict(perFrame < 0.5 && allocations == 0,
                                               "under 0.5 ms of the engine's own work, and no allocation"));
    state.counters["batches"] = static_cast<double>(renderer->Calls.size());
    for (const auto& [material, quads] : renderer->Calls)
        state.counters["quads"] += static_cast<double>(quads.size());
}

/// Draws a recorded frame with SDL alone.
class BareLoop {
public:
    BareLoop(SDL_Renderer* sdl, GpuRenderer& uploader, const RecordingRenderer& recorded) : _sdl(sdl) {
        for (const auto& [material, quads] : recorded.Calls) {
            Call& call = _calls.emplace_back(uploader.Resolve(*material.Source, material.Variant));
            for (const Quad& quad : quads) {
                // Two triangles per quad, sharing the edge from corner 0 to corner 2. Indices go
                // in before the quad's vertices, so the vertex count is still the quad's base: the
                // second quad of a call gets 4, 5, 6, 4, 6, 7.
                for (const int corner : {0, 1, 2, 0, 2, 3})
                    call.Indices.push_back(static_cast<int>(call.Vertices.size()) + corner);
                // The bit cast compiles only while Vertex and SDL_Vertex have the same size; their
                // fields must also stay in the same order.
                for (const Vertex& vertex : quad)
                    call.Vertices.push_back(std::bit_cast<SDL_Vertex>(vertex));
            }
        }
    }

    void Frame() const {
        SDL_RenderClear(_sdl);
        for (const Call& call : _calls)
            SDL_RenderGeometry(_sdl, call.Source, call.Vertices.data(), static_cast<int>(call.Vertices.size()),
                               call.Indices.data(), static_cast<int>(call.Indices.size()));
    }

private:
    struct Call {
        // Borrowed from the renderer that resolved it; BareLoop never destroys it.
        SDL_Texture* Source;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
    };

    SDL_Renderer* _sdl;
    std::vector<Call> _calls;
};

/// Times the two in turns, so that whatever else the machine is doing weighs on both alike.
void CompareWithBareLoop(benchmark::State& state, SDL_Window* window, GpuRenderer& gpu) {
    const auto recorder = std::make_shared<RecordingRenderer>(&gpu);
    BusyScreen screen(recorder);
    // Copies the last warm-up frame. Nothing moves the cards afterwards, so the copy keeps
    // matching what the engine shows.
    BareLoop bare(SDL_GetRenderer(window), gpu, *recorder);
    // Each presents what it drew, the whole window: the engine through its renderer, which was asked to draw all of
    // it, and the bare loop as a bare SDL program does.
    const auto milliseconds = [&](auto& loop) {
        const auto start = std::chrono::steady_clock::now();
        loop.Frame();
        if constexpr (std::is_same_v<std::decay_t<decltype(loop)>, BareLoop>)
            SDL_RenderPresent(SDL_GetRenderer(window));
        else
            gpu.Present();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The driver compiles its shaders on the first frame that it presents.
    milliseconds(screen);
    milliseconds(bare);
    double engineTotal = 0, bareTotal = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        engineTotal += milliseconds(screen);
        // Read before the bare loop's turn, so only the engine's frame and its present are
        // counted.
        allocations += AllocationCount() - before;
        bareTotal += milliseconds(bare);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // The library divides these totals by the iteration count: 600 ms over 300 iterations is shown
    // as 2.
    state.counters["engine_ms"] = {engineTotal, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineTotal / bareTotal;
    state.SetLabel(gamebench::Verdict(engineTotal <= bareTotal * 1.5, "within 1.5 times the bare loop"));
}

void WholeFrame(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Pairtile bench", 0, 0, BenchScreen.Width, BenchScreen.Height, 0);
    // The renderer lives until the end of this if and else, so it's gone before its window is
    // destroyed. A window that couldn't be created takes the same path as a failed renderer.
    if (const auto gpu = window ? GpuRenderer::Create(window, false) : nullptr)
        CompareWithBareLoop(state, window, *gpu);
    else
        state.SkipWithError("This needs a window with OpenGL; try xvfb-run.");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK_CAPTURE(EngineWork, Still, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineWork, AllMoving, true)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
