#include "tests/support/Scenario.h"

SCENARIO_COMMAND("development-build on|off") {
    if (line.Text(0) != "on" && line.Text(0) != "off")
        Fail("usage: development-build on|off");
    scenario.Options.Build.IsDevelopment = line.Text(0) == "on";
}
