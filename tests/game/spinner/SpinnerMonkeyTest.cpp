#include "tests/support/Scenario.h"
#include "ui/windows/InteractionMutex.h"

#include <gmock/gmock.h>

/// As a spin whose attack never starts keeps it: the interface's lock is never let go.
SCENARIO_COMMAND("test-hold-the-lock-forever") {
    scenario.Get<InteractionMutex>().Acquire("test", 1e9f);
}

namespace {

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
        EXPECT_EQ(Scenario::Outcome(start + "monkey 1 0\n"), "passed");
        EXPECT_THAT(Scenario::Outcome(start + "test-hold-the-lock-forever\nmonkey 1 0\n"),
                    testing::HasSubstr(std::string("a dead end: the ") + name + " does not answer its own button"));
    }
}

} // namespace
