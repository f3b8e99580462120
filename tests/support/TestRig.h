#pragma once

#include "engine/host/Engine.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

protected:
    /// The scene that `Services` and `Root` speak of.
    virtual Scene& CurrentScene() const;
    /// For a subclass that has something which must outlast the engine.
    void ShutDown() { _engine.reset(); }

private:
    TestDevice _device;
    std::unique_ptr<Engine> _engine;
    Ref<Scene> _scene;
};
