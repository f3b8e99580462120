/*
 * Runs an engine frame by frame on a virtual clock and plays a user's input into it. Without a
 * window, input goes straight to the Input service; with one, it goes through xdotool and comes
 * back as window events. Either way an input method runs the frames in which the game hears it.
 * Frames is the centre of it all: it advances the clock, pumps the hub and steps the engine, and
 * the waiting methods are built on it. Reboot replaces the engine and the test's scene, so
 * references into the old ones must not be kept across it.
 */
#include "tests/support/TestRig.h"

#include "engine/base/Format.h"
#include "engine/host/GameWindow.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/ui/Stage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestServer.h"
#include "tests/support/ThreadTime.h"

#include <cmath>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Rounds up to whole frames: 0.01 seconds give one frame and 0.25 give 15. The small amount taken
// off keeps a float error just above a whole number from adding a frame.
int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds * TestRig::FramesPerSecond - 0.001f));
}

std::string Words(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

/// The names that xdotool gives the keys that the game knows.
std::string KeyName(Key key) {
    switch (key) {
    case Key::Escape: return "Escape";
    case Key::Enter: return "Return";
    case Key::Backspace: return "BackSpace";
    case Key::Delete: return "Delete";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::F5: return "F5";
    default: Fail("the display has no key {}", ToString(key));
    }
}

} // namespace

TestRig::TestRig(int screenWidth) {
    // Set before Reboot, which reads it through NextOptions.
    _device.ScreenWidth = screenWidth;
    Reboot();
}

TestRig::~TestRig() = default;

void TestRig::Reboot() {
    // The old engine must be gone before the new one opens the same data folder, and before the
    // window makes another renderer.
    _engine.reset();
    if (_window)
        _device.Renderer = _window->CreateRenderer();
    _engine = std::make_unique<Engine>(_device.NextOptions());
    if (_window) {
        // The device lets go of the renderer once the options have carried it over; the next
        // Reboot makes another.
        _device.Renderer.reset();
        GameWindow::Adopt(*_engine);
    }
    // The scene belongs to the new engine's World, so it is made again each time.
    _scene = _engine->Get<World>().AddScene("TestRig", _engine->Services());
    _scene->CreateContainer();
}

void TestRig::OpenWindow() {
    if (_window)
        return;
    _engine.reset();
    // The engine that drew nothing yet gives its place, and its seed, to one that draws in the window: the same
    // scenario draws the same numbers with a screen and without.
    --_device.Seed;
    _window = std::make_unique<GameWindow>("Pairtile");
    // Away from the window, where its moves are heard by nobody: the first move into it is always heard.
    ChildProcess({"xdotool", "mousemove", "0", "0"}).Wait(5);
    // Matches the move above, so that PointTo can tell a real move from none.
    _pointer = {0, 0};
    Reboot();
}

// Services, Get and Root all go through here, so an override redirects the three of them together.
Scene& TestRig::CurrentScene() const {
    return *_scene;
}

Container& TestRig::Services() const {
    return CurrentScene().Services();
}

SceneObject& TestRig::Root() const {
    return CurrentScene().Root();
}

SceneObject& TestRig::Build(std::string_view xml) {
    return Templates::Instantiate(Get<Templates>().Parse(xml, "inline"), Root());
}

SceneObject& TestRig::Show(std::string_view path) {
    return Get<Templates>().Instantiate(path, Root());
}

SceneObject& TestRig::Find(std::string_view path) const {
    for (const auto& scene : Get<World>().Scenes())
        if (SceneObject* found = scene->Root().FindDeep(path))
            return *found;
    Fail("there is no object {}", path);
}

void TestRig::Frames(int count) {
    // Rounded up, so that a second's frames never leave the clock a tick short of that second.
    constexpr auto FrameLength = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / FramesPerSecond + 1);
    for (int frame = 0; frame < count; ++frame) {
        // The clock and the hub go first, so the step already sees the new time and what the
        // server has sent. Both move on even when the game has no focus.
        _device.Clock().Advance(FrameLength);
        _device.Server().PumpHub();
        if (_window) {
            // The frame waits for the real time that it shows, as the window's own loop does. While the GPU opens on
            // a thread of its own, the display is asked nothing.
            const IRenderer& renderer = _engine->Get<IRenderer>();
            // Input is delivered ahead of the step, so this same frame can act on it.
            if (!renderer.IsOpening())
                _window->Deliver(*_engine);
            if (_engine->Get<Lifecycle>().HasFocus()) {
                _engine->Step(1.0f / FramesPerSecond);
                _engine->Draw();
                if (_engine->Get<Stage>().DrewScreen())
                    _engine->Get<IRenderer>().Present();
            }
            std::this_thread::sleep_until(_nextFrame);
            // Frames that come late may catch up, but by no more than 100 milliseconds. After a
            // stall of a second, about six frames run without a wait and then the pace is even
            // again.
            _nextFrame = std::max(_nextFrame, SteadyClock::now() - std::chrono::milliseconds(100)) +
                         std::chrono::microseconds(1'000'000 / FramesPerSecond);
            continue;
        }
        if (!_engine->Get<Lifecycle>().HasFocus())
            continue;
        if (!FrameWatch) {
            _engine->Step(1.0f / FramesPerSecond);
            continue;
        }
        // The game's own server answers on a thread of its own; this one answers on the game's, at once.
        const double began = ThreadMilliseconds();
        const double served = _device.Server().HandlingMilliseconds();
        _engine->Step(1.0f / FramesPerSecond);
        _engine->Draw();
        // The server's share of the thread's time is taken off: 5 milliseconds in all with 2 spent
        // answering are reported as 3.
        FrameWatch(ThreadMilliseconds() - began - (_device.Server().HandlingMilliseconds() - served));
    }
}

void TestRig::Seconds(float seconds) {
    Frames(FramesIn(seconds));
}

bool TestRig::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is asked before any frame, so one that already holds costs no time. A timeout
    // of 10 seconds gives at most 600 frames, and the condition is asked once more after the last.
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left <= 0)
            return false;
        Frames();
    }
    return true;
}

void TestRig::Press(Vec2 point) {
    if (_window) {
        PointTo(point);
        return ThroughDisplay({"mousedown", "1"}, [this] { return _window->HeardSoFar().Presses; });
    }
    Get<Input>().Press(point);
    Frames();
}

void TestRig::MoveTo(Vec2 point) {
    if (!_window)
        Get<Input>().Move(point);
    // A point on the same pixel moves nothing on the display, but a frame runs all the same, so
    // that Drag keeps its pace.
    if (!_window || !PointTo(point))
        Frames();
}

void TestRig::Release() {
    if (_window)
        return ThroughDisplay({"mouseup", "1"}, [this] { return _window->HeardSoFar().Releases; });
    Get<Input>().Release(Get<Input>().PointerPosition());
    Frames();
}

void TestRig::Tap(Vec2 point) {
    // Press runs its frame before Release begins, so the game sees the two in different frames.
    Press(point);
    Release();
}

void TestRig::Tap(std::string_view path) {
    // Pending layout could still move the object, so it is settled before the rectangle is read.
    Get<LayoutQueue>().Flush();
    Tap(Find(path).WorldRect().Center());
}

void TestRig::Drag(Vec2 from, Vec2 to, float seconds, float rest) {
    Press(from);
    // Even a drag of no time makes one move, which lands on `to`. A quarter of a second gives 15
    // steps, so 150 units are covered 10 at a time.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    // A rest of 0 runs no frames, and the release follows the last move directly.
    Seconds(rest);
    Release();
}

void TestRig::Wheel(Vec2 point, float notches) {
    if (_window) {
        // The display's wheel turns by whole notches.
        PointTo(point);
        // Half notches round away from zero and small ones become one click, so 2.5 gives 3 clicks
        // and 0.2 gives 1. Button 4 turns up and button 5 down.
        const int clicks = std::max(static_cast<int>(std::lround(std::abs(notches))), 1);
        return ThroughDisplay(
            {"click", "--repeat", std::to_string(clicks), "--delay", "1", notches > 0 ? "4" : "5"},
            [this] { return _window->HeardSoFar().Wheels; }, clicks);
    }
    Get<Input>().TurnWheel(point, {0, notches});
    Frames();
}

void TestRig::Type(std::string text) {
    // Counts bytes, not characters, so a letter of two UTF-8 bytes is waited for as two. The "--"
    // lets a text begin with a dash.
    if (_window)
        return ThroughDisplay(
            {"type", "--delay", "1", "--", text}, [this] { return _window->HeardSoFar().TypedBytes; }, text.size());
    Get<Input>().Type(std::move(text));
    Frames();
}

void TestRig::PressKey(Key key) {
    if (_window)
        return ThroughDisplay({"key", KeyName(key)}, [this] { return _window->HeardSoFar().Keys; });
    Get<Input>().PressKey(key);
    Frames();
}

void TestRig::ResizeWindow(int width, int height) {
    if (!_window)
        Fail("only a real window can be resized (--window)");
    // The name must equal the title that OpenWindow gives the window, and %1 is the first window
    // that the search found.
    const std::vector<std::string> arguments{
        "xdotool", "search", "--name", "^Pairtile$", "windowsize", "%1", std::to_string(width), std::to_string(height)};
    ChildProcess xdotool(arguments);
    if (xdotool.Wait(5) != 0)
        Fail("{} failed: {}", Words(arguments), xdotool.Output());
    constexpr auto Patience = std::chrono::seconds(5);
    // Patience is real time, not the virtual clock's. Frames must run in the loop, as they deliver
    // the window's events.
    for (const auto sent = SteadyClock::now(); _window->Size() != std::pair{width, height};) {
        if (SteadyClock::now() - sent > Patience)
            Fail("the window did not become {}x{}, it is {}x{}", width, height, _window->Size().first,
                 _window->Size().second);
        Frames();
    }
}

std::string TestRig::WindowOnDisplay() {
    if (!_window)
        Fail("only a real window is on the display (--window)");
    ChildProcess search({"xdotool", "search", "--name", "^Pairtile$"});
    const std::optional<std::string> id = search.ReadLine(5);
    if (search.Wait(5) != 0 || !id)
        Fail("the window is not on the display: {}", search.Output());
    const auto file = _device.Folder() / "window-on-display.png";
    ChildProcess import({"import", "-window", *id, file.string()});
    if (import.Wait(10) != 0)
        Fail("the window could not be captured: {}", import.Output());
    // Read from the real disk, where `import` wrote it, whatever file system the device gives its
    // engines.
    return DiskFileSystem().Read(file.string());
}

bool TestRig::PointTo(Vec2 point) {
    const std::pair<int, int> pixel = _window->OnDisplay(point);
    // A pointer set where it already stands causes no motion event, and waiting for one would run
    // into the time limit.
    if (pixel == _pointer)
        return false;
    _pointer = pixel;
    ThroughDisplay({"mousemove", std::to_string(pixel.first), std::to_string(pixel.second)},
                   [this] { return _window->HeardSoFar().Moves; });
    return true;
}

void TestRig::ThroughDisplay(std::vector<std::string> arguments, const std::function<size_t()>& heard, size_t count) {
    constexpr auto Patience = std::chrono::seconds(5);
    // Counted before the command starts, so that no event it causes can be mistaken for an earlier
    // one.
    const size_t before = heard();
    // Put into the list itself, so the failure messages show the whole command.
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess xdotool(arguments);
    if (xdotool.Wait(5) != 0)
        Fail("{} failed: {}", Words(arguments), xdotool.Output());
    for (const auto sent = SteadyClock::now(); heard() < before + count;) {
        if (SteadyClock::now() - sent > Patience)
            Fail("the window did not hear {}", Words(arguments));
        Frames();
    }
}
