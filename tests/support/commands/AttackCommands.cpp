#include "engine/scene/SceneObject.h"
#include "game/attack/screen/AltAttackController.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <cstddef>
#include <iterator>
#include <utility>

SCENARIO_COMMAND("open-double-attack") {
    // The attack of two balls, which the board game of this build never starts.
    scenario.Get<UiOrchestrator>().Open<AltAttackController>(true);
}

SCENARIO_COMMAND("expect-small-syncs COUNT") {
    // The small syncs among the profile's requests since the last `forget-requests`.
    size_t count = 0;
    for (const auto& request : scenario.Device().Server().Requests("GET", "/profiles"))
        count += request.Header("X-Spinner-RequestType") == "2";
    if (std::cmp_not_equal(count, line.Integer(0)))
        Fail("{} small sync(s) were sent", count);
}

SCENARIO_COMMAND("tap-raid-case INDEX") {
    // The pick button of the raid screen's character at that place, from the left, which share one id.
    const auto characters = scenario.Find("AltRaid/Characters").Children();
    const int64_t index = line.Integer(0);
    if (index < 0 || index >= std::ssize(characters))
        Fail("the raid shows {} characters", characters.size());
    const SceneObject* pick = characters[static_cast<size_t>(index)]->FindDeep("Select");
    if (!pick)
        Fail("that character has no pick button");
    scenario.Tap(pick->WorldRect().Center());
}
