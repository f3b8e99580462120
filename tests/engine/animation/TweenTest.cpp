#include "engine/animation/Tween.h"

#include "tests/support/EngineTest.h"

class TweenTest : public EngineTest {
protected:
    Tween Sequence(const Owner* owner) {
        return Tween(owner, Motion::Move(Box, {100, 0}, 1, Ease::Linear))
            .Join(Motion::Scale(Box, 2, 0.5f))
            .AppendCallback([this] { Calls += "middle "; })
            .AppendInterval(0.5f)
            .Append(Motion::Move(Box, {100, 50}, 1, Ease::Linear))
            .OnComplete([this] { Calls += "end "; });
    }

    Async<> Await(Tween tween) {
        co_await tween;
        Calls += "awaited";
    }

    SceneObject& Box = Root().CreateChild("Box");
    std::string Calls;
};

TEST_F(TweenTest, RunsItsStepsInTurn) {
    Await(Sequence(this));
    Seconds(2);
    EXPECT_EQ(Box.AnchoredPosition().X, 100);
    EXPECT_NEAR(Box.AnchoredPosition().Y, 25, 0.1);
    EXPECT_EQ(Box.Scale().X, 2);
    Seconds(0.6f);
    EXPECT_EQ(Calls, "middle end awaited");
}

TEST_F(TweenTest, KillingStopsOrCompletesIt) {
    const Tween killed = Sequence(this);
    Await(killed);
    Seconds(0.5f);
    killed.Kill();
    killed.Kill(true);
    Seconds(3);
    EXPECT_NEAR(Box.AnchoredPosition().X, 50, 0.1);
    EXPECT_EQ(std::exchange(Calls, ""), "awaited");

    Sequence(this).Kill(true);
    EXPECT_EQ(Box.AnchoredPosition(), (Vec2{100, 50}));
    Seconds(3);
    EXPECT_EQ(std::exchange(Calls, ""), "middle end ");

    // From inside its own steps.
    Tween itself;
    itself = Sequence(this).AppendCallback([&] { itself.Kill(true); }).AppendInterval(1).AppendCallback([&] {
        Calls += "rest ";
    });
    Await(itself);
    Seconds(3);
    EXPECT_EQ(std::exchange(Calls, ""), "middle rest end awaited");
    itself = Sequence(this).Insert(0.2f, Motion::Value(0, 1, 1, [&](float) { itself.Kill(); }));
    Seconds(3);
    EXPECT_EQ(Calls, "");
}

TEST_F(TweenTest, EndsWithItsOwnerAndOutlivesItsTarget) {
    auto owner = std::make_unique<Owner>();
    const Tween orphan = Tween(owner.get()).AppendCallback([&] { owner.reset(); }).AppendCallback([] { FAIL(); });
    Sequence(this);
    Seconds(0.2f);
    Box.Destroy();
    Seconds(3);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(Calls, "middle end ");
}
