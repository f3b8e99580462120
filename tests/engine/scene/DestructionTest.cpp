/*
 * Has an object destroy itself from inside a coroutine, a tween callback, a signal handler or its
 * update, and checks that none of its work goes on after that. The test parameter picks the
 * moment, which is stored while the object is still inactive because waking reads it to decide
 * what to start. What happens is recorded in a shared trace, compared after four frames with the
 * name of the moment and one "destroy". A component on another object awaits a tween of the doomed
 * one, so the end of outside waiting is checked too.
 */
#include "engine/animation/Tween.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "tests/engine/scene/WorldFixture.h"

namespace {

struct Ping {};

enum class Moment { Coroutine, Tween, Signal, Update };

/// Destroys its own object from inside one kind of its own work, and tries to go on working after that.
class SelfDestroyer : public Component {
public:
    Moment When = Moment::Update;

private:
    void Awake() override {
        _signal->Subscribe<Ping>(this, [this] {
            if (When == Moment::Signal)
                DestroyAndRecord("signal");
        });
        // In the signal case the handler above has already asked for destruction, yet this one
        // must still hear the same signal: the object goes only with the frame, and no later
        // signal finds it.
        _signal->Subscribe<Ping>(this, [this] { _trace->push_back("heard"); });
        if (When == Moment::Coroutine)
            Work();
        if (When == Moment::Tween)
            Tween(this, Motion::Scale(Object(), 2, 1))
                .Insert(0.15f, Motion::Value(0, 1, 1, [this](float) { DestroyAndRecord("tween"); }))
                .AppendCallback([this] { _trace->push_back("tween went on"); });
    }

    void Update() override {
        if (When == Moment::Update)
            DestroyAndRecord("update");
    }

    Async<> Work() {
        co_await NextFrame();
        DestroyAndRecord("coroutine");
        co_await NextFrame();
        _trace->push_back("coroutine went on");
    }

    // Work that is started while the object goes must end with it too.
    void OnDestroy() override {
        _trace->push_back("destroy");
        Tween(this, Motion::Scale(Object(), 3, 1)).OnComplete([this] { _trace->push_back("late tween"); });
        Late();
    }

    Async<> Late() {
        co_await NextFrame();
        _trace->push_back("late coroutine");
    }

    // The name is recorded the first time only, while `Destroy` is called each time, so asking
    // again for an object that is already going must do no harm.
    void DestroyAndRecord(const char* moment) {
        if (!Object().IsBeingDestroyed())
            _trace->push_back(moment);
        Object().Destroy();
    }

    Inject<SignalBus> _signal;
    Inject<std::vector<std::string>> _trace;
};

/// Waits on a tween of the object that is going, and ends with it.
class Watcher : public Component {
public:
    // The tween dies with its target instead of completing, so the coroutine must end without
    // being resumed: no "watched" may show in the trace, though the test finds it done.
    Async<> Watch(Tween tween) {
        co_await tween;
        _trace->push_back("watched");
    }

private:
    Inject<std::vector<std::string>> _trace;
};

class DestructionTest : public WorldFixture, public testing::WithParamInterface<std::pair<Moment, const char*>> {
protected:
    DestructionTest() {
        Services.BindExisting(Signals);
        Signals.Declare<Ping>();
    }

    SignalBus Signals;
};

TEST_P(DestructionTest, AnObjectThatDestroysItselfInTheMiddleOfItsOwnWorkStopsCleanly) {
    const auto [moment, name] = GetParam();
    SceneObject& doomed = Root.CreateChild("Doomed");
    doomed.SetActive(false);
    SelfDestroyer& destroyer = doomed.AddComponent<SelfDestroyer>();
    destroyer.When = moment;
    SceneObject& inside = doomed.CreateChild("Inside");
    const Ref<SceneObject> insideRef = inside;
    const Async<> watching =
        Root.CreateChild("Watcher").AddComponent<Watcher>().Watch(Tween(&destroyer, Motion::Move(inside, {9, 9}, 5)));
    const Ref<SelfDestroyer> ref = destroyer;
    doomed.SetActive(true);

    // The signal goes out before the frame, so even an object that destroys itself in the first
    // frame has heard one. The later rounds fire at nobody and give leftover work time to show
    // itself.
    for (int frame = 0; frame < 4; ++frame) {
        Signals.Fire(Ping{});
        Frames(1);
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(insideRef);
    EXPECT_EQ(Root.ChildCount(), 1);
    // It hears every signal until it is gone, and none after.
    Trace trace = Take();
    const auto destroyed = std::ranges::find(trace, "destroy");
    EXPECT_EQ(std::find(destroyed, trace.end(), "heard"), trace.end());
    EXPECT_NE(std::ranges::find(trace, "heard"), trace.end());
    // How often it is heard depends on the moment of destruction, so these entries are dropped
    // before the exact comparison.
    std::erase(trace, "heard");
    EXPECT_EQ(trace, (Trace{name, "destroy"}));
    EXPECT_TRUE(watching.IsDone());
}

INSTANTIATE_TEST_SUITE_P(Moments, DestructionTest,
                         testing::Values(std::pair{Moment::Coroutine, "coroutine"}, std::pair{Moment::Tween, "tween"},
                                         std::pair{Moment::Signal, "signal"}, std::pair{Moment::Update, "update"}));

} // namespace
