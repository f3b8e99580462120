/*
 * Measures what frames of the game cost and sets up the states they are measured in. A recorder
 * stands in front of the real renderer and keeps what a frame draws, and a window replays that
 * recording with plain SDL calls, so that the game's frame and a bare one can be timed side by
 * side. A rig steps the game on a clock moved by hand, while the durations come from the steady
 * clock and the thread's CPU clock. Allocations are caught as raw stacks in fixed global storage
 * and given names and owners afterwards. The rest starts another program to time its start and
 * read its memory, and prepares a data folder by playing two real sessions with a change to the
 * server's database between them.
 */
#include "bench/GameBenchParts.h"

#include "app/Game.h"
#include "app/GameScenes.h"
#include "bench/Allocations.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Engine.h"
#include "engine/host/GameWindow.h"
#include "engine/input/Input.h"
#include "engine/render/GpuRenderer.h"
#include "engine/scene/World.h"
#include "engine/system/SystemClock.h"
#include "engine/system/TimeSpan.h"
#include "engine/ui/Stage.h"
#include "server/Backend.h"
#include "server/GameServer.h"
#include "server/LocalServer.h"
#include "server/world/World.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/teams/TeamsService.h"
#include "tests/support/TestServer.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <tuple>
#include <unistd.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

extern char** environ;

namespace gamebench {

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The value at the nearest rank, not an interpolation. `values` is a copy because the partial sort
// reorders it. `share` runs from 0 to 1, and an empty list gives 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    // Adding a half before the cut rounds to the nearest index. For 960 values, 0.99 gives 949.41
    // + 0.5, so index 949 with ten values after it, and 0.5 gives 479.5 + 0.5, so index 480.
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

std::string Verdict(bool holds, std::string_view budget) {
    return Format("{}: {}", holds ? "ok" : "OVER", budget);
}

// Follows the link to the running program, so the result does not depend on the working folder.
std::filesystem::path ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// Relies on the program lying two folders below the source tree: /work/build/bench/run gives
// /work. EngineNames reads the engine's headers from there, so the program has to run on a machine
// that has the sources.
std::filesystem::path SourceFolder() {
    return ProgramFolder().parent_path().parent_path();
}

// Files what comes next under the right pass. Beginning the screen closes the list of passes:
// those gathered in `_coming` since the last screen become `Passes`, beside the screen's own
// `Calls`. A target has to be begun before the screen that shows it, or it is counted with the
// next one. `parts` is copied, so it need not outlive the call.
void FrameRecorder::Aim(Texture* target, std::span<const PixelRect> parts, const Start& began) {
    _onScreen = !target;
    if (_onScreen) {
        Calls.clear();
        Parts.assign(parts.begin(), parts.end());
        Began = began;
        // The passes before are kept to be filled again, with all their vectors, so that the recording itself
        // allocates nothing once the frames draw alike: a row that counts the frame's allocations counts the game's.
        // Last first, so that each pass and draw of the next frame gets the vectors of the same one in this, which
        // are large enough for it.
        for (auto pass = Passes.rbegin(); pass != Passes.rend(); ++pass) {
            // The quads are taken out of the calls first, since clearing the calls would destroy
            // the vectors and give their memory back.
            for (auto call = pass->Calls.rbegin(); call != pass->Calls.rend(); ++call)
                _spareQuads.push_back(std::move(call->second));
            pass->Calls.clear();
            _sparePasses.push_back(std::move(*pass));
        }
        Passes.clear();
        // `Passes` was just emptied, so the swap also leaves `_coming` empty but with its storage,
        // ready for the next frame.
        Passes.swap(_coming);
    } else {
        // An empty pass is made only when none is left over, as in the first frame or in one with
        // more targets than the frame before.
        if (_sparePasses.empty())
            _sparePasses.emplace_back();
        _coming.push_back(std::move(_sparePasses.back()));
        _sparePasses.pop_back();
        _coming.back().Target = target;
        _coming.back().Parts.assign(parts.begin(), parts.end());
        _coming.back().Began = began;
    }
}

// A whole begin is recorded as one part that covers the target, so readers of `Parts` need no case
// of their own for it. Without a real renderer behind it the recorder just records.
void FrameRecorder::Begin(Texture* target, Pixel background) {
    const PixelRect all = target ? PixelRect{0, 0, target->Width(), target->Height()} : Screen();
    Aim(target, std::span(&all, 1), {});
    if (_real)
        _real->Begin(target, background);
}

void FrameRecorder::BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) {
    Aim(target, areas, {.How = Start::Filled});
    if (_real)
        _real->BeginPart(target, background, areas);
}

void FrameRecorder::BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel background,
                                  std::span<const PixelRect> areas) {
    Aim(target, areas, {.How = Start::Over, .Picture = &picture, .Placed = placed});
    if (_real)
        _real->BeginPartOver(target, picture, placed, background, areas);
}

void FrameRecorder::ReleaseUndrawn() {
    if (_real)
        _real->ReleaseUndrawn();
}

void FrameRecorder::Anticipate(const Material& material) {
    if (_real)
        _real->Anticipate(material);
}

void FrameRecorder::Ready(const Material& material) {
    if (_real)
        _real->Ready(material);
}

// Keeps the call under whatever Aim chose last, then hands it on. Calls for a target reuse a spare
// vector of quads where there is one, and assigning into it allocates only if it is too small.
void FrameRecorder::Draw(const Material& material, std::span<const Quad> quads) {
    if (_onScreen)
        Calls.emplace_back(material, quads);
    else if (!_coming.empty()) {
        std::vector<Quad> kept;
        if (!_spareQuads.empty()) {
            kept = std::move(_spareQuads.back());
            _spareQuads.pop_back();
        }
        kept.assign(quads.begin(), quads.end());
        _coming.back().Calls.emplace_back(material, std::move(kept));
    }
    if (_real)
        _real->Draw(material, quads);
}

namespace {

/// What a bare GL program on X calls to copy a part of the window's buffer to the window, where the driver offers it.
struct CopyPart {
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    GetDisplay Display = nullptr;
    GetDrawable Drawable = nullptr;
    Copy Part = nullptr;

    // A function that the driver does not offer stays null, and the conversion to bool below then
    // says no.
    CopyPart() {
        Display = reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        Drawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        Part = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }
    // The display is asked for as well as the pointers, because it is null when the current
    // context was not made through GLX, and the copy could not work then.
    explicit operator bool() const { return Display && Drawable && Part && Display(); }
};

} // namespace

namespace {

// One recorded call with its texture already resolved. The quads are a view into the recording,
// which must stay unchanged until the bare frame is drawn.
struct BareCall {
    SDL_Texture* Source;
    PixelRect Clip;
    std::span<const Quad> Quads;
};

/// Begins a target or the screen as the game began it, cleared whole or its parts filled with black or from a
/// picture, and draws the calls as the game's renderer does: each call in each part that it reaches into, with only
/// the quads that reach there when the parts are not `all` of the target. `picture` is the bare loop's upload of the
/// one that the parts began over; with `whole` the target is cleared first and the picture copied where it lies,
/// under what is drawn.
int DrawBareParts(SDL_Renderer* sdl, std::span<const BareCall> calls, std::span<const PixelRect> areas,
                  const PixelRect& all, const FrameRecorder::Start& began, SDL_Texture* picture, bool whole = false) {
    using enum FrameRecorder::Start::Kind;
    // Clears, fills, picture copies and geometry calls each count as one draw.
    int draws = 0;
    // Both lists are static so that their storage is kept from frame to frame, and growing them
    // stops weighing on the bare loop's time once they are large enough.
    static std::vector<int> indices;
    static std::vector<Quad> reaching;
    // Four corners and six indices make a quad, as two triangles. The list only grows: with 12
    // indices there are two quads, so the next corner is 12 / 6 * 4 = 8 and 8, 9, 10, 8, 10, 11
    // are added.
    const auto ensureIndices = [](size_t quads) {
        for (int first = static_cast<int>(indices.size()) / 6 * 4; first < static_cast<int>(quads) * 4; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // The blending that the game draws its shapes with, which it left on the renderer that both share.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(sdl, &blending);
    // Without blending the black replaces what was there, instead of being mixed with it.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    if (began.How == Cleared || whole) {
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderClear(sdl);
        ++draws;
    }
    if (began.How == Over && picture) {
        // The picture's own blending is put aside and set back after the copies, because the same
        // texture may be shown elsewhere with it.
        SDL_BlendMode pictureBlending = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(picture, &pictureBlending);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        const PixelRect placed{began.Placed.X, began.Placed.Y, began.Picture->Width(), began.Picture->Height()};
        const auto width = static_cast<float>(placed.Width), height = static_cast<float>(placed.Height);
        for (const PixelRect& area : areas) {
            // The part of the picture that lies there, copied as it is.
            const PixelRect part = area.Intersection(placed);
            if (part.IsEmpty())
                continue;
            const SDL_Rect rect{part.X, part.Y, part.Width, part.Height};
            SDL_RenderSetClipRect(sdl, &rect);
            constexpr Pixel White{255, 255, 255, 255};
            const auto left = static_cast<float>(part.X), top = static_cast<float>(part.Y);
            const auto right = left + static_cast<float>(part.Width), bottom = top + static_cast<float>(part.Height);
            // Texture coordinates are shares of the picture, not of the part. With the picture
            // placed at X 100 and 400 wide, a part from 200 to 300 runs from u 0.25 to 0.5.
            const float u = static_cast<float>(part.X - placed.X) / width,
                        uEnd = static_cast<float>(part.X + part.Width - placed.X) / width;
            const float v = static_cast<float>(part.Y - placed.Y) / height,
                        vEnd = static_cast<float>(part.Y + part.Height - placed.Y) / height;
            const Quad quad{Vertex{left, top, White, u, v},
                            {right, top, White, uEnd, v},
                            {right, bottom, White, uEnd, vEnd},
                            {left, bottom, White, u, vEnd}};
            ensureIndices(1);
            // The cast needs Vertex to be laid out like SDL_Vertex: two floats of position, four
            // bytes of colour, two floats of texture coordinates. A change to Vertex's fields
            // breaks it without a compile error.
            SDL_RenderGeometry(sdl, picture, reinterpret_cast<const SDL_Vertex*>(quad.data()), 4, indices.data(), 6);
            ++draws;
        }
        SDL_SetTextureBlendMode(picture, pictureBlending);
    } else if (began.How != Cleared && !whole) {
        // Reached for parts begun with a fill, and also for parts begun over a picture when no
        // texture for it could be had.
        for (const PixelRect& area : areas) {
            const SDL_Rect rect{area.X, area.Y, area.Width, area.Height};
            SDL_RenderSetClipRect(sdl, &rect);
            SDL_RenderFillRect(sdl, &rect);
            ++draws;
        }
    }
    // Has to come before the calls: geometry without a texture is blended with the renderer's draw
    // mode, and the game's later frames use the same renderer.
    SDL_SetRenderDrawBlendMode(sdl, blending);
    // A single area equal to the whole target lets the recorded quads go to SDL as they are,
    // without the copying into `reaching`.
    const bool inParts = areas.size() != 1 || areas.front() != all;
    for (const BareCall& call : calls) {
        for (const PixelRect& area : areas) {
            const PixelRect within = call.Clip.Intersection(area);
            if (within.IsEmpty())
                continue;
            std::span<const Quad> drawn = call.Quads;
            if (inParts) {
                reaching.clear();
                for (const Quad& quad : call.Quads) {
                    // The corners may come in any order, as in a turned or mirrored quad, so the
                    // bounds are taken over all four.
                    const auto [left, right] = std::minmax({quad[0].X, quad[1].X, quad[2].X, quad[3].X});
                    const auto [top, bottom] = std::minmax({quad[0].Y, quad[1].Y, quad[2].Y, quad[3].Y});
                    // Strict comparisons leave out a quad that merely touches an edge: with
                    // `within` starting at X 100, a quad from 50 to 100 is not drawn there.
                    if (right > within.X && left < within.X + within.Width && bottom > within.Y &&
                        top < within.Y + within.Height)
                        reaching.push_back(quad);
                }
                drawn = reaching;
            }
            if (drawn.empty())
                continue;
            ensureIndices(drawn.size());
            const SDL_Rect clip{within.X, within.Y, within.Width, within.Height};
            SDL_RenderSetClipRect(sdl, &clip);
            SDL_RenderGeometry(sdl, call.Source, reinterpret_cast<const SDL_Vertex*>(drawn.data()),
                               static_cast<int>(drawn.size()) * 4, indices.data(), static_cast<int>(drawn.size()) * 6);
            ++draws;
        }
    }
    // SDL keeps the clip until it is changed, so the last call's clip would otherwise cut what is
    // drawn next.
    SDL_RenderSetClipRect(sdl, nullptr);
    return draws;
}

} // namespace

struct BenchWindow::Bare {
    /// One of the bare loop's own targets for each of the game's, of its size.
    std::map<std::tuple<const Texture*, int, int>, SDL_Texture*> Targets;
    /// Asked for once the window's GL is up.
    std::optional<CopyPart> Copy;

    // The size is part of the key, so a texture whose size changes, or another made at the same
    // address with another size, gets a new target. Where SDL could not create one, the entry
    // stays null and the next call tries again.
    SDL_Texture* TargetLike(SDL_Renderer* sdl, const Texture& like) {
        SDL_Texture*& target = Targets[{&like, like.Width(), like.Height()}];
        if (!target) {
            target =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, like.Width(), like.Height());
            if (target)
                SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        }
        return target;
    }

    // Needs the renderer that made the targets to be alive still.
    ~Bare() {
        for (const auto& [like, target] : Targets)
            if (target)
                SDL_DestroyTexture(target);
    }
};

// Draws a recorded frame again with plain SDL and times it. Textures are resolved, targets created
// and lists built before the clock starts, so the time covers drawing and bringing the result to
// the window. `inParts` is a wish: without the partial copy or without recorded parts the whole
// window is drawn and presented.
BareFrame BenchWindow::TimeBareFrame(const FrameRecorder& recorded, bool inParts) {
    SDL_Renderer* sdl = Sdl();
    GpuRenderer& uploader = *_gpu;
    if (!_bare->Copy)
        _bare->Copy.emplace();
    const CopyPart& copy = *_bare->Copy;
    // The targets that the frame drew into first, each into one of the bare loop's own, then the screen.
    // What the frame shows of a target it drew into, the bare loop shows of its own, as a program that draws into a
    // target does: the driver then finishes that target before it draws what shows it.
    std::vector<std::pair<SDL_Texture*, std::vector<BareCall>>> passes;
    const auto shown = [&](Texture* texture, const TextureVariant& variant) -> SDL_Texture* {
        // Looks among the passes listed so far, so a pass sees just the targets drawn before it. A
        // target that the bare loop could not create falls through to the texture the game's
        // renderer has.
        for (size_t at = 0; at < passes.size(); ++at)
            if (texture == recorded.Passes[at].Target && passes[at].first)
                return passes[at].first;
        return texture ? uploader.Resolve(*texture, variant) : nullptr;
    };
    const auto pictureOf = [&](const FrameRecorder::Start& began) {
        return began.How == FrameRecorder::Start::Over ? shown(began.Picture, {}) : nullptr;
    };
    for (const FrameRecorder::Pass& pass : recorded.Passes) {
        std::vector<BareCall> calls;
        for (const auto& [material, quads] : pass.Calls)
            calls.push_back({shown(material.Source, material.Variant), material.Clip, quads});
        passes.emplace_back(_bare->TargetLike(sdl, *pass.Target), std::move(calls));
    }
    std::vector<BareCall> calls;
    for (const auto& [material, quads] : recorded.Calls)
        calls.push_back({shown(material.Source, material.Variant), material.Clip, quads});
    PixelRect screen;
    SDL_GetRendererOutputSize(sdl, &screen.Width, &screen.Height);
    // This one choice decides the areas, how the screen begins and how it reaches the window, and
    // these must agree: a buffer drawn only in parts is brought to the window by copying the same
    // parts.
    const bool parts = inParts && copy && !recorded.Parts.empty();
    const std::vector<PixelRect> areas = parts ? recorded.Parts : std::vector<PixelRect>{screen};
    // The whole window is cleared and drawn whole: over the picture of what lies beneath, where the game kept one.
    const FrameRecorder::Start screenBegan =
        parts || recorded.Began.How == FrameRecorder::Start::Over ? recorded.Began : FrameRecorder::Start{};
    // Resolved ahead as well, in the order of `passes`, since resolving may upload a texture and
    // that must stay out of the measured time.
    std::vector<SDL_Texture*> pictures;
    for (const FrameRecorder::Pass& pass : recorded.Passes)
        pictures.push_back(pictureOf(pass.Began));
    SDL_Texture* screenPicture = pictureOf(screenBegan);

    const auto start = SteadyClock::now();
    int draws = 0;
    for (size_t at = 0; at < passes.size(); ++at) {
        // A target that could not be created is skipped, so its draws are missing from the count
        // too.
        if (!passes[at].first)
            continue;
        SDL_SetRenderTarget(sdl, passes[at].first);
        const Texture& target = *recorded.Passes[at].Target;
        draws += DrawBareParts(sdl, passes[at].second, recorded.Passes[at].Parts,
                               {0, 0, target.Width(), target.Height()}, recorded.Passes[at].Began, pictures[at]);
    }
    SDL_SetRenderTarget(sdl, nullptr);
    draws += DrawBareParts(sdl, calls, areas, screen, screenBegan, screenPicture, !parts);
    if (parts) {
        // SDL gathers its draw commands and may not have sent them yet. Without the flush the
        // copies would take the buffer as it was before them.
        SDL_RenderFlush(sdl);
        // GL counts rows from the bottom, the game from the top. In a window 960 high, an area at
        // Y 100 with height 200 is copied from 960 - 100 - 200 = 660.
        for (const PixelRect& area : areas)
            copy.Part(copy.Display(), copy.Drawable(), area.X, screen.Height - area.Y - area.Height, area.Width,
                      area.Height);
    } else {
        SDL_RenderPresent(sdl);
    }
    return {MillisecondsSince(start), draws};
}

// Without a window `_gpu` stays empty. The methods that present or draw bare use both without
// asking, so a caller has to know that they exist first.
BenchWindow::BenchWindow() : _bare(std::make_unique<Bare>()) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    _window = SDL_CreateWindow("Pairtile bench", 0, 0, 540, 960, 0);
    if (_window)
        _gpu = GpuRenderer::Create(_window, false);
}

BenchWindow::~BenchWindow() {
    // The bare loop's targets go first, then the renderer, which takes its textures with it.
    _bare.reset();
    _gpu.reset();
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The renderer that belongs to the window, not one of the bare loop's own. Blending, clip and
// target set on it are therefore seen by the game's drawing too.
SDL_Renderer* BenchWindow::Sdl() const {
    return SDL_GetRenderer(_window);
}

void BenchWindow::DrawAsTheWindowDoes(TimedGame& game) {
    GameWindow::Adopt(game.Rig().TheEngine());
}

// Completes the game's frame time with the present, then times the bare frame. The recording must
// be of the frame just drawn. Gives nothing when the stage did not draw the screen, as there is
// then no frame to set beside a bare one.
std::optional<std::pair<double, double>> BenchWindow::PresentBesideBare(TimedGame& game, double gameMilliseconds,
                                                                        const FrameRecorder& recorded,
                                                                        bool bareInParts) {
    if (!game.Rig().TheEngine().Get<Stage>().DrewScreen())
        return std::nullopt;
    const auto start = SteadyClock::now();
    _gpu->Present();
    const double frame = gameMilliseconds + MillisecondsSince(start);
    // The bare loop draws the same quads on the window's own buffer, over what the game drew there.
    const BareFrame bare = TimeBareFrame(recorded, bareInParts);
    _draws = {_gpu->DrawsPresented(), bare.Draws};
    return std::pair{frame, bare.Milliseconds};
}

// The renderer and the caller's preparation are put in place before the reboot and the launch, so
// the game starts with them. After loading, two more seconds are played before anything is
// measured.
TimedGame::TimedGame(std::shared_ptr<IRenderer> renderer, const std::function<void(GameRig&)>& prepare) {
    _rig.Device().Renderer = std::move(renderer);
    if (prepare)
        prepare(_rig);
    _rig.Reboot();
    _rig.Launch();
    if (!AwaitInRealTime(_rig, [this] { return _rig.IsLoaded(); }))
        Fail("the game did not load");
    _rig.Seconds(2);
}

// Asks before the first frame, so a condition that holds already costs no frame. Gives up after 60
// real seconds, however little game time has passed by then.
bool AwaitInRealTime(TestRig& rig, const std::function<bool()>& condition) {
    // With a renderer, pictures are decoded away from the frame, and take real time.
    for (const auto start = SteadyClock::now(); !condition(); rig.Frames()) {
        if (MillisecondsSince(start) > 60'000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Makes 24 flicks of 40 frames, 960 frames in all: 16 flicks one way, then 8 back.
// `firstDirection` is meant as 1 or -1, since it also scales the finger's path. `afterFrame` runs
// outside the measured time and gets the frame's wall time.
ScrollTimes FlickUpAndDown(TimedGame& game, Vec2 middle, float firstDirection,
                           const std::function<void(double)>& afterFrame) {
    ScrollTimes times;
    Input& input = game.Rig().Get<Input>();
    const auto frame = [&] {
        times.Wall.push_back(game.Frame());
        times.Cpu.push_back(game.CpuMilliseconds());
        if (afterFrame)
            afterFrame(times.Wall.back());
    };
    for (int flick = 0; flick < 24; ++flick) {
        const float direction = flick < 16 ? firstDirection : -firstDirection;
        input.Press(middle - Vec2{0, 300 * direction});
        for (int step = 1; step <= 20; ++step) {
            // The finger goes from 300 before the middle to 300 past it, 30 a frame: step 1 puts
            // it at -270, step 20 at 300. It moves before the frame, so that this frame already
            // answers it.
            input.Move(middle + Vec2{0, (30.0f * step - 300) * direction});
            frame();
        }
        input.Release(middle + Vec2{0, 300 * direction});
        // Twenty frames with the finger up, so that the coasting after a flick is measured as well
        // as the drag.
        for (int step = 0; step < 20; ++step)
            frame();
    }
    return times;
}

// The median and the first p99 are of the thread's CPU time, which other programs on the machine
// disturb less. The wall figure also holds the waiting.
void CountScroll(benchmark::State& state, const ScrollTimes& times, size_t rows) {
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["median_ms"] = Percentile(times.Cpu, 0.5);
    state.counters["p99_ms"] = Percentile(times.Cpu, 0.99);
    state.counters["p99_wall_ms"] = Percentile(times.Wall, 0.99);
}

// The requests go to the server's first player, while the update goes by the id in the rig's own
// data, so the two must be the same player. Requests to that player that were already waiting are
// accepted along with the new ones.
void AddAcceptedFriends(TestRig& rig, int count) {
    TestServer& server = rig.Device().Server();
    const std::string me = rig.Get<Library>().Get<MeUserData>()->UserId();
    for (int index = 0; index < count; ++index)
        server.AskFirstPlayer(server.Newcomer(Format("Friend{}", index + 1)));
    server.Change([&](server::Backend& backend) {
        backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE to_id = ?", {me});
    });
}

// Moves the game's clock by one frame, then times one step and draw. Presenting is not part of it.
// The CPU time is kept for CpuMilliseconds until the next call overwrites it.
double TimedGame::Frame() {
    // The division drops a part of a tick, and the one added keeps the clock from lagging behind
    // the seconds given to Step. With 1000 ticks and 60 frames a second it would be 16 + 1 = 17,
    // where the exact length is 16.67.
    constexpr auto FrameLength = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / TestRig::FramesPerSecond + 1);
    _rig.Device().Clock().Advance(FrameLength);
    const auto start = SteadyClock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    _rig.TheEngine().Step(1.0f / TestRig::FramesPerSecond);
    _rig.TheEngine().Draw();
    _cpuMilliseconds = ThreadCpuMilliseconds() - cpuStart;
    return MillisecondsSince(start);
}

// Counts the calling thread alone, so work on other threads and time spent asleep are not in it.
// Just the difference of two readings on the same thread means something.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Bytes in use from malloc's arenas plus the blocks it mapped on their own, less what SQLite
// holds, so that databases open in this process do not count as the game's heap.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd - sqlite3_memory_used()) / (1 << 20);
}

namespace {

constexpr int MostStacks = 1 << 16;
constexpr int StackDepth = 24;

struct Stack {
    std::array<void*, StackDepth> Frames;
    int Depth;
};

// Made in full at the start, because RecordStack runs inside an allocation and must not cause
// another. These three are shared by all AllocationStacks, so one measurement at a time can run.
std::vector<Stack> stacks(MostStacks);
int stackCount = 0;
int allocationCount = 0;

// Past the last free place the allocation is still counted but its stack is dropped, so Count can
// be larger than the number of stacks that Owners looks at.
void RecordStack() {
    ++allocationCount;
    if (stackCount < MostStacks) {
        Stack& stack = stacks[stackCount++];
        stack.Depth = backtrace(stack.Frames.data(), StackDepth);
    }
}

// Empty where no symbol is known for the address; IsLibrary passes over such a frame. Functions
// that the program does not export to the dynamic linker have no name here. A name that cannot be
// demangled, such as a C function's, is given as it is.
std::string Demangled(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname)
        return {};
    int status = 0;
    char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : info.dli_sname;
    // The demangler hands over memory from malloc, or null on failure, which free accepts.
    std::free(name);
    return result;
}

/// `Class::Method` of a demangled name, without templates, arguments and return type.
std::string Caller(std::string name) {
    // `std::vector<int> Shop::Items<3>(int)` is first cut at the bracket, then loses what stands
    // between angle brackets, leaving `std::vector Shop::Items`, and what follows the last space
    // is `Shop::Items`.
    std::string bare;
    int depth = 0;
    for (const char c : name.substr(0, name.find('('))) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (depth == 0 && c != '>')
            bare += c;
    }
    if (const size_t space = bare.rfind(' '); space != std::string::npos)
        bare = bare.substr(space + 1);
    return bare;
}

// Frames that say nothing about who wanted the memory: the standard library, formatting, the bench
// itself and frames without a name. `operator new` arrives here as `new`, because Caller keeps
// what follows the last space.
bool IsLibrary(const std::string& caller) {
    return caller.empty() || caller.starts_with("std::") || caller.starts_with("__gnu_cxx::") ||
           caller.starts_with("fmt::") || caller == "new" || caller.starts_with("operator") ||
           caller.starts_with("gamebench::") || caller == "Format" || caller == "backtrace";
}

/// The types and namespaces that the engine's headers declare.
const std::set<std::string>& EngineNames() {
    // Built on the first call and kept, as reading and matching the headers is slow. The pattern
    // looks for the keyword and the word after it, so forward declarations and `enum class` names
    // are taken too.
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        const std::regex declaration(R"((?:class|struct|namespace)\s+(\w+))");
        for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src/engine")) {
            if (file.path().extension() != ".h")
                continue;
            std::ifstream stream(file.path());
            const std::string text((std::istreambuf_iterator<char>(stream)), {});
            for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
                found.insert((*match)[1]);
        }
        return found;
    }();
    return names;
}

// Judges by the name just before the last `::`: both `Stage::Draw` and `ui::Stage::Draw` are
// looked up as `Stage`. A free function is looked up by its own name.
bool IsEngine(const std::string& caller) {
    const size_t last = caller.rfind("::");
    if (last == std::string::npos)
        return EngineNames().contains(caller);
    const size_t before = caller.rfind("::", last - 1);
    const std::string owner = caller.substr(before == std::string::npos ? 0 : before + 2,
                                            last - (before == std::string::npos ? 0 : before + 2));
    return EngineNames().contains(owner);
}

// The calls that run a frame. Owners stops its walk here, since what lies further out called the
// frame and not the allocation.
bool IsFrameLoop(const std::string& caller) {
    return caller == "World::Step" || caller == "Stage::Draw" || caller == "World::RunHook" ||
           caller == "Container::Tick";
}

} // namespace

void AllocationStacks::Start() {
    // The first backtrace of a process may load a library and allocate. Doing it before the watch
    // begins keeps that out of the counts and out of the hook.
    std::array<void*, 4> warmUp;
    backtrace(warmUp.data(), 4);
    stackCount = 0;
    allocationCount = 0;
    WatchAllocations(&RecordStack);
}

void AllocationStacks::Stop() {
    WatchAllocations(nullptr);
}

int AllocationStacks::Count() const {
    return allocationCount;
}

// Call it after Stop: the strings and maps built here allocate, and while the watch is on they
// would be added to the very stacks being read. `Kinds` follows the order in which the stacks were
// recorded.
AllocationOwners AllocationStacks::Owners() const {
    AllocationOwners owners;
    std::map<std::string, int> byCaller;
    for (int index = 0; index < stackCount; ++index) {
        const Stack& stack = stacks[index];
        // The nearest caller that is not a library is blamed; the engine only if it did the work on its own, with
        // no caller of the game's between the allocation and the frame.
        std::string caller;
        bool engine = true;
        bool server = false;
        // Frame 0 lies in RecordStack itself. If the walk meets no caller of the game's, also
        // because the stack was cut at its greatest depth, the allocation counts as the engine's.
        for (int frame = 1; frame < stack.Depth; ++frame) {
            const std::string name = Caller(Demangled(stack.Frames[frame]));
            server |= name.starts_with("server::") || name.starts_with("TestServer::");
            if (IsLibrary(name))
                continue;
            if (caller.empty())
                caller = name;
            if (IsFrameLoop(name))
                break;
            if (!IsEngine(name)) {
                engine = false;
                // Replaces an engine caller noted before: when a game method makes the engine
                // allocate, the game method is named.
                caller = name;
                break;
            }
        }
        // The server's handlers run on this thread only in a test.
        owners.Kinds.push_back(server   ? AllocationOwners::OfServer
                               : engine ? AllocationOwners::OfEngine
                                        : AllocationOwners::OfGame);
        ++(server ? owners.Server : engine ? owners.Engine : owners.Game);
        // Allocations of the server are counted but get no line in the summary.
        if (server)
            continue;
        if (std::getenv("PAIRTILE_BENCH_STACKS")) {
            std::string trail = engine ? "engine:" : "game:";
            for (int frame = 1; frame < stack.Depth; ++frame)
                trail += "\n    " + Caller(Demangled(stack.Frames[frame]));
            std::fprintf(stderr, "%s\n", trail.c_str());
        }
        ++byCaller[Format("{} {}", engine ? "engine" : "game", caller.empty() ? "?" : caller)];
    }
    std::vector<std::pair<std::string, int>> sorted(byCaller.begin(), byCaller.end());
    std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    // The five largest at most. Each begins with a comma, so the summary can be put straight after
    // other text.
    for (size_t index = 0; index < std::min<size_t>(sorted.size(), 5); ++index)
        owners.Summary += Format(", {} x{}", sorted[index].first, sorted[index].second);
    return owners;
}

namespace {

// The system gives the figure in kilobytes. A process that has ended has no such line, and the
// result is then 0.
double ResidentMegabytesOf(pid_t process) {
    std::ifstream status(Format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace

// Starts a program, waits until it prints a line containing `ready`, optionally asks it for its
// memory, then ends it. `command[0]` must be a path, as PATH is not searched. Output and errors
// share one pipe, so the line may come on either.
ProcessFigures StartProcess(const std::vector<std::string>& command, std::string_view ready, bool askMemory) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    const auto start = SteadyClock::now();
    pid_t process = 0;
    const int failed = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This side must let go of its writing end, or reading would never report the end after the
    // program has closed its own.
    close(pipeEnds[1]);
    if (failed != 0)
        Fail("{} could not be started", command[0]);

    ProcessFigures figures;
    std::string output;
    bool isReady = false;
    bool asked = false, answered = false;
    // A program that never answers about its memory holds the loop until the 60 seconds are over,
    // but its other figures are still returned. Only a missing `ready` line is a failure.
    while ((!isReady || (askMemory && !answered)) && MillisecondsSince(start) < 60'000) {
        // Not sent before the program is ready: a process that has not yet installed a handler is
        // ended by this signal.
        if (isReady && askMemory && !asked)
            asked = kill(process, SIGUSR1) == 0;
        pollfd wait{pipeEnds[0], POLLIN, 0};
        // Waits a tenth of a second at most, so that the time limit is noticed even when the
        // program prints nothing.
        if (poll(&wait, 1, 100) <= 0)
            continue;
        std::array<char, 4096> buffer{};
        const ssize_t read = ::read(pipeEnds[0], buffer.data(), buffer.size());
        if (read <= 0)
            break;
        output.append(buffer.data(), static_cast<size_t>(read));
        for (size_t line = 0; line < output.size();) {
            const size_t end = output.find('\n', line);
            // A line cut off by the end of a read is left until the rest of it has arrived.
            if (end == std::string::npos)
                break;
            const std::string_view text(output.data() + line, end - line);
            // `MEMORY uploaded WIDTHxHEIGHT|BYTES`: as many textures of that size as the bytes hold.
            if (constexpr std::string_view Uploaded = "MEMORY uploaded "; asked && text.starts_with(Uploaded)) {
                int width = 0, height = 0;
                size_t bytes = 0;
                if (std::sscanf(std::string(text.substr(Uploaded.size())).c_str(), "%dx%d|%zu", &width, &height,
                                &bytes) == 3 &&
                    width > 0 && height > 0)
                    for (size_t count = bytes / (static_cast<size_t>(width) * height * 4); count > 0; --count)
                        figures.Textures.push_back(Format("{} {}", width, height));
            }
            answered |= asked && text.starts_with("MEMORY_END");
            if (const size_t at = text.find(ready); at != std::string_view::npos && !isReady) {
                figures.Milliseconds = MillisecondsSince(start);
                isReady = true;
                const std::string after(text.substr(at + ready.size()));
                // A number right after the mark, with or without a space, is the program's own
                // figure in kilobytes: after the mark, ` 51200` gives 50 megabytes. Otherwise the
                // system is asked while the process still runs.
                figures.ResidentMegabytes = after.find_first_of("0123456789") == 0 ||
                                                    (after.size() > 1 && after[0] == ' ' && std::isdigit(after[1]))
                                                ? std::stod(after) / 1024
                                                : ResidentMegabytesOf(process);
            }
            line = end + 1;
        }
    }
    kill(process, SIGTERM);
    // Keep the pipe drained while the program saves and ends.
    std::thread drain([fd = pipeEnds[0]] {
        std::array<char, 4096> buffer{};
        while (::read(fd, buffer.data(), buffer.size()) > 0) {
        }
    });
    int status = 0;
    // Reaps the process before the drain is joined: the reader ends when the last writing end
    // closes, which the program's exit brings about. Without the drain a full pipe could block the
    // program, and this wait would not return.
    waitpid(process, &status, 0);
    drain.join();
    close(pipeEnds[0]);
    if (!isReady)
        Fail("{} never printed {}:\n{}", command[0], ready, output.substr(0, 2000));
    return figures;
}

namespace {

/// Plays the game in the data folder on the real clock, headless, until `done` holds a few seconds after the main
/// screen is up, then closes it as a player would. `done` is asked of the main scene's services.
void PlayInFolder(const std::filesystem::path& folder, const std::function<bool(Container&)>& done) {
    // Filled by the override below while the engine starts, and used right after Start, so it
    // relies on Start having made the container.
    Container* project = nullptr;
    Owner listener;
    // With the keys where the real program keeps them, so that it can read the secrets of the folder, as it can a
    // returning player's.
    Engine engine({.DataFolder = folder.string()});
    engine.Start(std::make_unique<Game>(GameOptions{.Overrides = [&](Container& made) { project = &made; }}));
    project->Resolve<SignalBus>().Subscribe<LoadCompletedSignal>(&listener,
                                                                 [&] { GameRig::SkipFirstMinutes(*project, true); });
    // The main scene can already exist while the loading scene still covers it, so both are asked
    // about.
    const auto isLoaded = [&] {
        bool main = false, loading = false;
        for (const auto& scene : engine.Get<World>().Scenes()) {
            main |= scene->Name() == GameScenes::Main;
            loading |= scene->Name() == GameScenes::Loading;
        }
        return main && !loading;
    };
    const auto start = SteadyClock::now();
    std::optional<SteadyClock::time_point> loadedAt;
    const auto isDone = [&] {
        const Scene* main = engine.Get<World>().FindScene(GameScenes::Main);
        return main && done(main->Services());
    };
    // The order of the conditions matters: `done` is not asked before three seconds have passed
    // since loading, when the services it reads have had time to fill.
    while (!loadedAt || SteadyClock::now() < *loadedAt + std::chrono::seconds(3) || !isDone()) {
        // The limit covers loading and the wait for `done` together.
        if (MillisecondsSince(start) > 60'000)
            Fail("the returning player's game did not load");
        engine.Step(1 / 60.f);
        if (!loadedAt && isLoaded())
            loadedAt = SteadyClock::now();
        // Real sleep between the steps keeps game time near real time, which a game on the real
        // clock expects.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine.Close();
}

} // namespace

// Three stages that must follow one another: a first session creates the player and the databases,
// the server's records are changed while no game is open, and a second session fetches the changes
// into the local save.
ReturningPlayer::ReturningPlayer() {
    // The process id keeps benches that run at the same time out of each other's folders.
    _folder = std::filesystem::temp_directory_path() / Format("pairtile-bench-{}", getpid()) / "data";
    std::filesystem::create_directories(_folder);
    PlayInFolder(_folder, [](Container&) { return true; });

    // Between two sessions the player joined the world's largest team and made friends.
    {
        // The block ends the server's hold on the database before the next session opens it.
        const SystemClock clock;
        server::GameServer server(server::LocalServer::GameDatabase(_folder.string()), clock);
        server.Change([](server::Backend& backend) {
            server::World::Ensure(backend);
            // The oldest row is taken as the player, which holds because the first session's
            // player is the first that the game's server records.
            const std::string me =
                backend.Store.QueryOne("SELECT user_id FROM players ORDER BY rowid LIMIT 1")["user_id"].TryString();
            const Json team = backend.Store.QueryOne("SELECT team_id FROM teams WHERE name = ?", {Team});
            if (me.empty() || team.IsNull())
                Fail("the returning player has no server record or no team to join");
            server::World::Join(backend, team["team_id"].TryLong(), me);
            for (int friendNumber = 1; friendNumber <= Friends; ++friendNumber)
                backend.Store.Query(
                    "INSERT INTO friend_links (from_id, to_id, since, accepted) VALUES (?, ?, ?, 1)",
                    {server::World::Newcomer(backend, Format("Friend {}", friendNumber)), me, backend.Now});
        });
    }

    // The next session learns of both, and saves them.
    PlayInFolder(_folder, [](Container& project) {
        // The session goes on until both changes have reached the client, since closing earlier
        // would save a player without them.
        return project.Resolve<TeamsService>().GetMyTeamId() > 0 &&
               project.Resolve<TlFriendProvider>().AllFriends().size() >= Friends;
    });
}

ReturningPlayer::~ReturningPlayer() {
    // Removes the folder named after the process, with `data` inside it. The error is taken as a
    // value because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_folder.parent_path(), ignored);
}

} // namespace gamebench
