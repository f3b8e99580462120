#include "engine/host/Lifecycle.h"
#include "engine/scene/Templates.h"
#include "tests/support/EnglishTexts.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("include FILE") {
    scenario.Include(line.File.parent_path() / line.Text(0));
}

SCENARIO_COMMAND("show TEMPLATE") {
    EnglishTexts::BindIn(scenario.Services());

    struct Shown {
        Ref<SceneObject> Root;
    };
    Ref<SceneObject>& shown = scenario.State<Shown>().Root;
    if (shown)
        shown->Destroy();
    shown = scenario.Get<Templates>().Instantiate(line.Text(0), scenario.Root());
    scenario.Frames();
}

SCENARIO_COMMAND("wait SECONDS") {
    scenario.Seconds(line.Decimal(0));
}

SCENARIO_COMMAND("wait-frames COUNT") {
    scenario.Frames(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("skip AMOUNT UNIT") {
    scenario.Device().Clock().Advance(line.Duration(0));
    scenario.Frames();
}

SCENARIO_COMMAND("minimise") {
    scenario.TheEngine().SetFocus(false);
}

SCENARIO_COMMAND("restore") {
    scenario.TheEngine().SetFocus(true);
    scenario.Frames();
}

SCENARIO_COMMAND("low-memory") {
    scenario.Get<Lifecycle>().LowMemory.Invoke();
}

SCENARIO_COMMAND("expect-error TEXT") {
    scenario.Logged().Expect(line.Text(0));
}

SCENARIO_COMMAND("allow-error TEXT") {
    scenario.Logged().Allow(line.Text(0));
}
