/*
 * Steers a scenario through the tutorials: one command waits for a step, another taps where the
 * hand points, and two start the scripted tutorial or fire its button signal directly. The pointed
 * tap first checks the labels and the blocker, so a touch is sent only once the screen around it
 * has passed.
 */
#include "economy/signals/TutorialSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputRouter.h"
#include "game/tutorial/AltTutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "tests/support/Scenario.h"
#include "tests/support/Sight.h"

namespace {

/// Throws unless the blocker takes every touch outside its hole.
void CheckBlockerAround(Scenario& scenario, const Rect& hole) {
    constexpr float Step = 60;
    const SceneObject& blocker = scenario.Find("AltTutorial/Plain/Blocker");
    // Tries a grid of points at 1, 61, 121 and so on both ways; the inner loop moves X, so each
    // new row must set it back to 1.
    for (Vec2 point{1, 1}; point.Y < CanvasSize.Y; point = {1, point.Y + Step}) {
        for (; point.X < CanvasSize.X; point.X += Step) {
            const SceneObject* hit = scenario.Get<InputRouter>().ObjectAt(point);
            if (!hole.Contains(point) && !(hit && hit->IsInside(blocker)))
                Fail("a touch at {} {} gets past the blocker", point.X, point.Y);
        }
    }
}

} // namespace

SCENARIO_COMMAND("wait-step KEY") {
    const auto isShowing = [&] {
        const TutorialStep* step = scenario.Get<AltTutorial>().GetCurrentStep();
        return step && step->StepKey == line.Text(0) && scenario.Find("AltTutorial/Overlay").IsActiveSelf();
    };
    scenario.Await(isShowing, Format("the step {} did not show", line.Text(0)));
    scenario.Seconds(1);
}

SCENARIO_COMMAND("tap-pointed TARGET") {
    const Sight sight(scenario);
    sight.CheckLabels();
    const SceneObject& pointer = scenario.Find("AltTutorial/Plain/Pointer");
    if (!pointer.IsActiveInHierarchy())
        Fail("the tutorial points at nothing");
    const Vec2 fingertip = pointer.WorldRect().Center();
    const Rect hole = scenario.Find("AltTutorial/Plain/Hole").WorldRect();
    CheckBlockerAround(scenario, hole);

    const SceneObject* hit = scenario.Get<InputRouter>().ObjectAt(fingertip);
    // Several shown objects may match TARGET; the one that counts holds whatever would take a
    // touch at the fingertip.
    for (const SceneObject* target : sight.VisibleMatches(line.At(0))) {
        if (!hit || !hit->IsInside(*target))
            continue;
        // Two opposite corners inside the hole put the whole rectangle inside it.
        const Rect control = target->WorldRect();
        if (!hole.Contains(control.Min) || !hole.Contains(control.Max))
            Fail("the hole cuts through {}, at {} {} to {} {}", target->Path(), control.Min.X, control.Min.Y,
                 control.Max.X, control.Max.Y);
        // Taps the hand's own spot, not the target's middle, and ends the command; the failure
        // below is for a hand that met no match.
        return scenario.Tap(fingertip);
    }
    Fail("the hand points at {}", hit ? hit->Path() : "nothing");
}

SCENARIO_COMMAND("play-tutorial-script") {
    scenario.Get<Tutorial>().LoadTutorialData();
}

SCENARIO_COMMAND("press-tutorial-button NAME") {
    scenario.Get<SignalBus>().Fire(PressedButtonSignal{line.Text(0)});
}
