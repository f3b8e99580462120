/*
 * Plays the part of the player's hand and keyboard, and checks whether the interface is held.
 * Targets are aimed at in two ways: AimAt waits until a tap would work and the target is nearly
 * still, for tap, double-tap and hold, while MiddleOf waits just until it is visible, for
 * tap-over, drags and the wheel. Both give up after HandPatience seconds, and both return a point,
 * so a target that moves afterwards is not followed.
 */
#include "engine/input/InputRouter.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Scenario.h"
#include "tests/support/Sight.h"
#include "ui/windows/InteractionMutex.h"

namespace {

constexpr float HandPatience = 5;

/// The first of the target's matches that a tap would work; otherwise null, and the reason.
SceneObject* FindTappable(const Scenario& scenario, const Sight::Target& target, std::string& reason) {
    const Sight sight(scenario);
    reason.clear();
    // A quoted target is narrowed to its visible matches beforehand; for others WhyUntappable
    // alone decides. The first obstacle met is the one kept for the report.
    for (SceneObject* match : target.Quoted ? sight.VisibleMatches(target) : sight.Matches(target)) {
        const std::string obstacle = sight.WhyUntappable(*match);
        if (obstacle.empty())
            return match;
        if (reason.empty())
            reason = obstacle;
    }
    if (reason.empty())
        reason = "it is not on screen";
    return nullptr;
}

/// Waits until the target can be tapped and is nearly still, and answers where.
Vec2 AimAt(Scenario& scenario, const Sight::Target& target) {
    constexpr float NearlyStill = 4;
    std::optional<Vec2> aim;
    std::string reason;
    const auto isReady = [&] {
        // The last centre moves into `before` and `aim` is emptied, so a look that finds nothing
        // starts the comparison afresh. The first look can never succeed, having nothing to
        // compare with.
        const std::optional<Vec2> before = std::exchange(aim, std::nullopt);
        const SceneObject* object = FindTappable(scenario, target, reason);
        if (!object)
            return false;
        aim = object->WorldRect().Center();
        const auto obstacle = scenario.TapObstacle ? scenario.TapObstacle() : std::nullopt;
        // Set even when the look is about to succeed, so that a timeout has a reason to report.
        reason = obstacle.value_or("it keeps moving");
        // A centre that went from (100, 200) to (103, 200) moved 3 and passes; a move of exactly 4
        // does not.
        return !obstacle && before && (*aim - *before).Length() < NearlyStill;
    };
    if (!scenario.RunUntil(isReady, HandPatience)) {
        scenario.Logged().RejectOtherErrors();
        Fail("cannot tap {}: {}", target.Text, reason);
    }
    return *aim;
}

Vec2 MiddleOf(Scenario& scenario, const Sight::Target& target) {
    scenario.Await([&] { return Sight(scenario).Sees(target); }, Format("{} did not appear", target.Text),
                   HandPatience);
    // Taking the front relies on the wait above having just seen the target, with no frame run in
    // between.
    return Sight(scenario).VisibleMatches(target).front()->WorldRect().Center();
}

Vec2 PointArgument(const ScenarioLine& line, size_t index) {
    return {line.Decimal(index), line.Decimal(index + 1)};
}

} // namespace

/// An animation that holds the interface (a tournament badge's new place, say) makes the game ignore taps meanwhile.
SCENARIO_COMMAND("wait-unlocked [SECONDS]") {
    scenario.Await([&] { return !scenario.Get<InteractionMutex>().IsLocked(); }, "the interface stays held",
                   line.Count() > 0 ? line.Decimal(0) : HandPatience);
}

SCENARIO_COMMAND("expect-locked") {
    if (!scenario.Get<InteractionMutex>().IsLocked())
        Fail("nothing holds the interface");
}

SCENARIO_COMMAND("expect-unlocked") {
    if (scenario.Get<InteractionMutex>().IsLocked())
        Fail("the interface is held");
}

SCENARIO_COMMAND("tap TARGET") {
    const Vec2 point = AimAt(scenario, line.At(0));
    Sight(scenario).CheckLabels();
    scenario.Tap(point);
}

/// Two taps on one spot a tenth of a second apart, as a double click gives them.
SCENARIO_COMMAND("double-tap TARGET") {
    const Vec2 point = AimAt(scenario, line.At(0));
    scenario.Tap(point);
    scenario.Seconds(0.1f);
    scenario.Tap(point);
}

SCENARIO_COMMAND("tap-over TARGET") {
    scenario.Tap(MiddleOf(scenario, line.At(0)));
}

SCENARIO_COMMAND("tap-at X Y") {
    scenario.Tap(PointArgument(line, 0));
}

SCENARIO_COMMAND("hold TARGET SECONDS") {
    scenario.Press(AimAt(scenario, line.At(0)));
    scenario.Seconds(line.Decimal(1));
    scenario.Release();
}

SCENARIO_COMMAND("drag TARGET DX DY [SECONDS]") {
    const Vec2 from = MiddleOf(scenario, line.At(0));
    // SECONDS is the fourth argument and falls back to 0.3; the final 0.4 is a rest, which flick
    // leaves out along with its shorter time.
    scenario.Drag(from, from + PointArgument(line, 1), line.Decimal(3, 0.3f), 0.4f);
}

SCENARIO_COMMAND("flick TARGET DX DY") {
    const Vec2 from = MiddleOf(scenario, line.At(0));
    scenario.Drag(from, from + PointArgument(line, 1), 0.15f);
}

SCENARIO_COMMAND("wheel TARGET NOTCHES") {
    scenario.Wheel(MiddleOf(scenario, line.At(0)), line.Decimal(1));
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("scroll-to TARGET") {
    // Matches is used rather than VisibleMatches, since the target may still be scrolled out of
    // view. Matches outside a ScrollView are skipped.
    for (const SceneObject* match : Sight(scenario).Matches(line.At(0))) {
        if (auto* list = match->GetComponentInParent<ScrollView>()) {
            list->Reveal(*match);
            return scenario.Frames();
        }
    }
    Fail("no scroll view holds {}", line.Text(0));
}

SCENARIO_COMMAND("type TEXT") {
    if (!scenario.Get<InputRouter>().CurrentKeyboardTarget())
        Fail("no field has the keyboard; tap one first");
    scenario.Type(line.Text(0));
}

SCENARIO_COMMAND("key KEY") {
    const auto key = ParseEnum<Key>(line.Text(0), true);
    if (!key)
        Fail("there is no key {}", line.Text(0));
    scenario.PressKey(*key);
}

SCENARIO_COMMAND("escape") {
    scenario.PressKey(Key::Escape);
}
