#pragma once

#include "engine/host/Engine.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestDevice.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameWindow;
class Scene;

/// A headless engine on a test device, and a player's hands. Unit tests and scenarios both stand on it.
class TestRig {
public:
    static constexpr int FramesPerSecond = 60;

    /// The width of screenshots, in pixels.
    explicit TestRig(int screenWidth = 540);
    virtual ~TestRig();

    TestDevice& Device() { return _device; }
    Engine& TheEngine() const { return *_engine; }
    /// Ends the engine without warning, as a crash would, and makes a fresh one on the same device.
    void Reboot();
    /// From now on the engines show their frames in a real window on the display, at most `FramesPerSecond` of them
    /// in a second of real time, while the clock stays the device's; and the hands below act through the display, so
    /// that what they do reaches the game as a player's input does. Throws where there is no display.
    void OpenWindow();
    bool HasWindow() const { return _window != nullptr; }

    /// The container of the test's own scene, a child of the engine's. Bind here what its components inject.
    Container& Services() const;
    template <class T>
    T& Get() const {
        return Services().Resolve<T>();
    }
    /// The root of the test's own scene.
    SceneObject& Root() const;
    /// Instantiates inline XML under `Root`.
    SceneObject& Build(std::string_view xml);
    /// Instantiates a template of the game under `Root`.
    SceneObject& Show(std::string_view path);
    /// The object with this id or path in any scene, active or not. Throws if there is none.
    SceneObject& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).RequireComponent<T>();
    }

    /// While the game is minimised only the clock moves.
    void Frames(int count = 1);
    /// While set, each frame is drawn as well, and this hears what the step and the drawing took of this thread's
    /// processor time, in milliseconds, leaving out what the server took to answer. For the bench.
    std::function<void(double)> FrameWatch;
    void Seconds(float seconds);
    /// Runs frames until the condition holds. False if it still does not after `timeout` seconds.
    bool RunUntil(const std::function<bool()>& condition, float timeout = 10);

    // Each of these runs the frames in which it is delivered.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps the middle of an object, whatever may lie over it.
    void Tap(std::string_view path);
    /// Lets go while still moving, unless `rest` gives the finger some seconds to stand still first.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f, float rest = 0);
    /// Positive notches scroll toward the top.
    void Wheel(Vec2 point, float notches);
    void Type(std::string text);
    void PressKey(Key key);

    /// Makes the real window this size through the display, as a player who drags its border does, and runs frames
    /// until the game has heard it.
    void ResizeWindow(int width, int height);
    /// What the display shows of the real window, as a PNG file's bytes.
    std::string WindowOnDisplay();

protected:
    /// The scene that `Services` and `Root` speak of.
    virtual Scene& CurrentScene() const;
    /// For a subclass that has something which must outlast the engine.
    void ShutDown() { _engine.reset(); }

private:
    /// Puts the display's pointer on a point of the canvas, and runs frames until the window has heard it move. False
    /// if it was there already.
    bool PointTo(Vec2 point);
    /// Runs `xdotool` with these arguments, then frames until the window has heard `count` more of that kind.
    void ThroughDisplay(std::vector<std::string> arguments, const std::function<size_t()>& heard, size_t count = 1);

    TestDevice _device;
    /// Outlives every engine that draws in it.
    std::unique_ptr<GameWindow> _window;
    std::optional<std::pair<int, int>> _pointer;
    std::chrono::steady_clock::time_point _nextFrame;
    std::unique_ptr<Engine> _engine;
    Ref<Scene> _scene;
};
