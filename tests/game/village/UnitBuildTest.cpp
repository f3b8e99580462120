/*
 * Checks a unit's build effect from start to report, and the pool that hands effects out. A
 * started effect holds the unit's index in Id, tells its listener when it ends, then sets Id back
 * to -1 and switches its object off. The pool relies on that: an effect in use stays with its
 * unit, while one that has ended or never started can go to another.
 */
#include "ui/anim/UnitBuild.h"
#include "engine/scene/SceneObject.h"
#include "game/village/unit/VillageBuildView.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace {

class Finished final : public Owner, public IBuildAnimationFinished {
public:
    void AnimationFinished(int unitIndex) override { Units.push_back(unitIndex); }
    std::vector<int> Units;
};

class UnitBuildTest : public EngineTest {
protected:
    BuildAnimationRequest Request(int unit) { return {.UnitIndex = unit, .Listener = &_listener}; }
    std::vector<int>& Reported() { return _listener.Units; }

private:
    Finished _listener;
};

TEST_F(UnitBuildTest, AnEffectWithNothingLeftToPlayReportsAndFreesItself) {
    Build(R"(<Object><Object id="Effect" with="UnitBuild AnimationHost"/></Object>)");
    auto& effect = Find<UnitBuild>("Effect");
    // A request for unit -1 reports nothing and leaves the effect free. The object is switched on
    // again before unit 3, so that the final check sees that run switch it off.
    effect.StartAnimation(Request(-1));
    EXPECT_EQ(effect.Id, -1);
    effect.Object().SetActive(true);
    effect.StartAnimation(Request(3));
    EXPECT_EQ(Reported(), std::vector{3});
    EXPECT_EQ(effect.Id, -1);
    EXPECT_FALSE(effect.Object().IsActiveSelf());
}

TEST_F(UnitBuildTest, AnEffectWithoutAHostWaitsUntilItsObjectGoesAwayAndEndsWhenItComesBack) {
    Build(R"(<Object><UnitBuild id="Effect"/></Object>)");
    auto& effect = Find<UnitBuild>("Effect");
    effect.StartAnimation(Request(2));
    Frames(3);
    EXPECT_EQ(effect.Id, 2);
    // Hiding the object does not end the effect; the report comes within the call that shows it
    // again, as no frame runs in between.
    effect.Object().SetActive(false);
    Frames(2);
    EXPECT_TRUE(Reported().empty());
    effect.Object().SetActive(true);
    EXPECT_EQ(Reported(), std::vector{2});
    EXPECT_FALSE(effect.Object().IsActiveSelf());
}

TEST_F(UnitBuildTest, ThePoolKeepsOneEffectForEachUnitAndReusesFreeOnes) {
    Build(R"(<Object id="Pool"><UnitBuild id="BuildTemplate" active="false"/></Object>)");
    std::vector<Ref<UnitBuild>> pool;
    const auto& source = Find<UnitBuild>("BuildTemplate");
    UnitBuild& first = VillageBuildView::Claim(pool, source, Find("Pool"), 1);
    first.StartAnimation(Request(1));
    EXPECT_EQ(&VillageBuildView::Claim(pool, source, Find("Pool"), 1), &first);
    UnitBuild& second = VillageBuildView::Claim(pool, source, Find("Pool"), 4);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(pool.size(), 2u);
    // The second was never started, so it is free for the next unit; the first stays with its unit.
    EXPECT_EQ(&VillageBuildView::Claim(pool, source, Find("Pool"), 0), &second);
    first.Object().SetActive(false);
    first.Object().SetActive(true);
    EXPECT_EQ(Reported(), std::vector{1});
    EXPECT_EQ(&VillageBuildView::Claim(pool, source, Find("Pool"), 2), &first);
    EXPECT_EQ(pool.size(), 2u);
}

} // namespace
