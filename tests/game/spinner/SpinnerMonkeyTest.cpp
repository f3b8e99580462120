#include "tests/support/Scenario.h"
#include "ui/windows/InteractionMutex.h"

#include <fstream>

#include <gmock/gmock.h>

/// As a spin whose attack never starts keeps it: the interface's lock is never let go.
SCENARIO_COMMAND("test-hold-the-lock-forever") {
    scenario.Get<InteractionMutex>().Acquire("test", 1e9f);
}

namespace {

std::string OutcomeOfScenario(const std::string& script) {
    Scenario scenario;
    const auto file = scenario.Device().Folder() / "monkey.scenario";
    std::ofstream(file) << script;
    return scenario.Play(file).value_or("passed");
}

TEST(SpinnerMonkey, CountsAMachineThatStopsAnsweringItsButtonAsADeadEnd) {
    const struct {
        const char* Mechanic;
        const char* Name;
    } mechanics[] = {{"Spinner", "slot machine"}, {"Cards", "card dealer"}};
    for (const auto& [mechanic, name] : mechanics) {
        SCOPED_TRACE(mechanic);
        const std::string start = std::string("main-mechanic ") + mechanic + "\nserver-in-data-folder\nstart\nopen " +
                                  mechanic + "\ngo-section 2\nwait 1\n";
        // The checkpoint alone: the monkey goes home, and taps the machine's own button.
        EXPECT_EQ(OutcomeOfScenario(start + "monkey 1 0\n"), "passed");
        EXPECT_THAT(OutcomeOfScenario(start + "test-hold-the-lock-forever\nmonkey 1 0\n"),
                    testing::HasSubstr(std::string("a dead end: the ") + name + " does not answer its own button"));
    }
}

} // namespace
