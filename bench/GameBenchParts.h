#pragma once

#include "engine/base/Math.h"
#include "engine/render/IRenderer.h"
#include "tests/support/GameRig.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GpuRenderer;
struct SDL_Renderer;
struct SDL_Window;

namespace benchmark {
class State;
}

namespace gamebench {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start);
/// `share` from 0 to 1; 0.5 is the median.
double Percentile(std::vector<double> values, double share);
/// "ok: " or "OVER: " before the budget. A row whose label says OVER fails the bench.
std::string Verdict(bool holds, std::string_view budget);

/// Where the programs were built, and the checkout that they were built from.
std::filesystem::path ProgramFolder();
std::filesystem::path SourceFolder();

/// Passes the draw calls on to a real renderer, if given one, and keeps those of the last frame.
class FrameRecorder final : public IRenderer {
public:
    explicit FrameRecorder(IRenderer* real = nullptr) : _real(real) {}

    PixelRect Screen() const override { return _real ? _real->Screen() : PixelRect{0, 0, 540, 960}; }
    void Begin(Texture* target, Pixel background) override;
    /// As the real renderer does: one that keeps its screen is drawn again only where the frame changed.
    bool KeepsScreen() const override { return _real && _real->KeepsScreen(); }
    bool KeepsLastFrame() const override { return _real && _real->KeepsLastFrame(); }
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override;
    void BeginPartOver(Texture* target, Texture& picture, const PixelRect& placed, Pixel background,
                       std::span<const PixelRect> areas) override;
    void Anticipate(const Material& material) override;
    void Draw(const Material& material, std::span<const Quad> quads) override;
    void Ready(const Material& material) override;
    Bitmap ReadPixels() override { return {}; }
    void Present() override {}
    void ReleaseUndrawn() override;

    /// How a target or the screen was begun: cleared whole, its parts filled with the background, or its parts filled
    /// from a picture that lies at `Placed`.
    struct Start {
        enum Kind { Cleared, Filled, Over } How = Cleared;
        Texture* Picture = nullptr;
        PixelRect Placed;
    };

    /// Those of the screen; whatever went to other targets is left out.
    std::vector<std::pair<Material, std::span<const Quad>>> Calls;
    /// Where the last frame drew on the screen: its parts, or the whole screen, and how it began there.
    std::vector<PixelRect> Parts;
    Start Began;

    /// What the last frame drew into a target before the screen (a camera's picture, a backdrop): where, how it
    /// began there, and with which quads, kept as they were.
    struct Pass {
        Texture* Target = nullptr;
        std::vector<PixelRect> Parts;
        Start Began;
        std::vector<std::pair<Material, std::vector<Quad>>> Calls;
    };
    std::vector<Pass> Passes;

private:
    void Aim(Texture* target, std::span<const PixelRect> parts, const Start& began);

    IRenderer* _real;
    bool _onScreen = true;
    /// The passes of the frame being drawn, until its screen begins.
    std::vector<Pass> _coming;
    /// What the passes of the frames before held, to be filled again.
    std::vector<Pass> _sparePasses;
    std::vector<std::vector<Quad>> _spareQuads;
};

struct BareFrame {
    double Milliseconds = 0;
    /// The draws, clears among them, that it handed to the driver.
    int Draws = 0;
};

/// A window of the bench's screen with the game's own renderer, for the rows that are held against a bare SDL loop.
class TimedGame;

class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    /// Null without a display that has OpenGL.
    const std::shared_ptr<GpuRenderer>& Gpu() const { return _gpu; }
    SDL_Renderer* Sdl() const;
    /// Draws the game as its window does: a frame in which nothing changed is not drawn again, and one in which
    /// something did only where it did; the ambient motions follow what is in sight, and the decorative loops step
    /// at the window's rate.
    static void DrawAsTheWindowDoes(TimedGame& game);
    /// Presents the frame that the game drew, and draws and presents the same quads with SDL alone, where the game
    /// drew (`bareInParts`) or in the whole window: milliseconds of the game's frame, with `gameMilliseconds` of its
    /// own before the present, and of the bare one. Nothing if the game drew nothing.
    std::optional<std::pair<double, double>> PresentBesideBare(TimedGame& game, double gameMilliseconds,
                                                               const FrameRecorder& recorded, bool bareInParts = true);
    /// The draws that the last frame and its bare loop handed to the driver, clears among them.
    std::pair<int, int> Draws() const { return _draws; }

private:
    /// Draws the recorder's last frame with SDL alone, and presents it: with `inParts`, only within the parts that
    /// the game drew, each begun as the game began it and drawn with the quads that reach into it, and copied to the
    /// window, as the game does; else the whole window, cleared, drawn over the picture of what lies beneath where
    /// the game kept one, and presented. What the frame drew into its
    /// targets goes into targets of the bare loop's own, one for each of the game's, which its screen shows.
    BareFrame TimeBareFrame(const FrameRecorder& recorded, bool inParts);

    /// The bare loop's targets and its way to the window, which go before the renderer that they belong to.
    struct Bare;
    std::pair<int, int> _draws;
    SDL_Window* _window = nullptr;
    std::shared_ptr<GpuRenderer> _gpu;
    std::unique_ptr<Bare> _bare;
};

/// Runs frames until the condition holds; false if it still does not after a minute.
bool AwaitInRealTime(TestRig& rig, const std::function<bool()>& condition);

/// The whole game on a virtual clock, on its main screen, drawing through the renderer.
class TimedGame {
public:
    /// `prepare` may set the game's options and the server's handouts before the game starts.
    explicit TimedGame(std::shared_ptr<IRenderer> renderer, const std::function<void(GameRig&)>& prepare = {});

    GameRig& Rig() { return _rig; }
    /// One frame, stepped and drawn but not presented, in milliseconds.
    double Frame();
    /// What the last frame took of this thread's processor time: the game's own work, however busy the machine is.
    double CpuMilliseconds() const { return _cpuMilliseconds; }

private:
    GameRig _rig;
    double _cpuMilliseconds = 0;
};

/// What the frames of a scroll took: of this thread's processor time, and of the wall clock.
struct ScrollTimes {
    std::vector<double> Cpu;
    std::vector<double> Wall;
};

/// Flicks a list down and back from the middle point, each flick over a third of a second, and times every frame.
/// A list that starts at its end, as a chat does, is flicked up first with `firstDirection` -1. `afterFrame` hears
/// each frame's milliseconds of the wall clock.
ScrollTimes FlickUpAndDown(TimedGame& game, Vec2 middle, float firstDirection = 1,
                           const std::function<void(double)>& afterFrame = {});

/// The counters of a timed scroll: "rows", "median_ms" and "p99_ms" of processor time, and "p99_wall_ms".
void CountScroll(benchmark::State& state, const ScrollTimes& times, size_t rows);

/// `count` newcomers, "Friend1" on, who asked the player to be friends and were accepted, on the server alone.
void AddAcceptedFriends(TestRig& rig, int count);

/// The processor time of this thread so far.
double ThreadCpuMilliseconds();

/// The game's heap, without the test server's database, which lives on another machine outside a test.
double HeapMegabytes();

struct AllocationOwners {
    enum Kind { OfEngine, OfGame, OfServer };
    /// Those of the recorded allocations in turn.
    std::vector<Kind> Kinds;
    int Engine = 0;
    int Game = 0;
    int Server = 0;
    /// The callers that allocate most, after a comma; the server's handlers aside.
    std::string Summary;
};

/// Records where `operator new` is called from on this thread, between `Start` and `Stop`.
class AllocationStacks {
public:
    void Start();
    void Stop();
    int Count() const;
    /// Blames each allocation on its nearest caller that is neither the standard library nor a formatter, or on the
    /// first caller of the game's below that, up to the frame's own loop.
    AllocationOwners Owners() const;
};

struct ProcessFigures {
    double Milliseconds = 0;
    double ResidentMegabytes = 0;
    /// With `askMemory`: the sizes, `WIDTH HEIGHT`, of the textures that the game had uploaded once ready.
    std::vector<std::string> Textures;
};

/// Starts a program and times it until it prints a line that begins with `ready`. Then takes its resident memory,
/// from the line itself if it carries a number after the marker, with `askMemory` asks the game for its figures,
/// and ends it.
ProcessFigures StartProcess(const std::vector<std::string>& command, std::string_view ready, bool askMemory = false);

/// A data folder, with the server's database beside it, of a player who is past the intro levels and the tutorial,
/// belongs to a team and has 100 friends.
class ReturningPlayer {
public:
    static constexpr int Friends = 100;
    static constexpr const char* Team = "Tile Tamers";

    ReturningPlayer();
    ~ReturningPlayer();
    std::string Folder() const { return _folder.string(); }

private:
    std::filesystem::path _folder;
};

} // namespace gamebench
