#include "tests/support/TestRig.h"

#include "engine/base/Format.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/TestServer.h"
#include "tests/support/ThreadTime.h"

#include <cmath>

namespace {

int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds * TestRig::FramesPerSecond - 0.001f));
}

} // namespace

TestRig::TestRig(int screenWidth) {
    _device.ScreenWidth = screenWidth;
    Reboot();
}

TestRig::~TestRig() = default;

void TestRig::Reboot() {
    _engine.reset();
    _engine = std::make_unique<Engine>(_device.NextOptions());
    _scene = _engine->Get<World>().AddScene("TestRig", _engine->Services());
    _scene->CreateContainer();
}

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
        _device.Clock().Advance(FrameLength);
        _device.Server().PumpHub();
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
        FrameWatch(ThreadMilliseconds() - began - (_device.Server().HandlingMilliseconds() - served));
    }
}

void TestRig::Seconds(float seconds) {
    Frames(FramesIn(seconds));
}

bool TestRig::RunUntil(const std::function<bool()>& condition, float timeout) {
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left <= 0)
            return false;
        Frames();
    }
    return true;
}

void TestRig::Press(Vec2 point) {
    Get<Input>().Press(point);
    Frames();
}

void TestRig::MoveTo(Vec2 point) {
    Get<Input>().Move(point);
    Frames();
}

void TestRig::Release() {
    Get<Input>().Release(Get<Input>().PointerPosition());
    Frames();
}

void TestRig::Tap(Vec2 point) {
    Press(point);
    Release();
}

void TestRig::Tap(std::string_view path) {
    Get<LayoutQueue>().Flush();
    Tap(Find(path).WorldRect().Center());
}

void TestRig::Drag(Vec2 from, Vec2 to, float seconds, float rest) {
    Press(from);
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Seconds(rest);
    Release();
}

void TestRig::Wheel(Vec2 point, float notches) {
    Get<Input>().TurnWheel(point, {0, notches});
    Frames();
}

void TestRig::Type(std::string text) {
    Get<Input>().Type(std::move(text));
    Frames();
}

void TestRig::PressKey(Key key) {
    Get<Input>().PressKey(key);
    Frames();
}
