/*
 * Runs short scripts and looks for the expected words within each outcome. The two commands
 * registered first let a script build interface from XML and log an error on demand.
 */
#include "tests/support/Scenario.h"

#include <gmock/gmock.h>

SCENARIO_COMMAND("test-build XML") {
    scenario.Build(line.Text(0));
}

SCENARIO_COMMAND("test-log-error") {
    Log::Error("out of cheese");
}

TEST(Scenario, ItFailsForWhatAPlayerWouldNotice) {
    const std::string button = "test-build \"<Button id='Go' literal='Go on'/>\"\n";
    const std::pair<std::string, const char*> cases[] = {
        {button + "tap Go # by id\nrepeat 2\n  repeat 2 tap \"Go on\"\nend\nexpect-text Go \"Go on\"", "passed"},
        {button + "test-build \"<Dimmer id='Cover'/>\"\n\ntap Go", "test.scenario:4: tap Go\nFAILED: cannot tap Go"},
        {button + "test-build \"<Dimmer id='Cover'/>\"\ntap \"Go on\"", "Cover would take the tap"},
        {"test-build \"<Button id='Go' interactable='false'/>\"\ntap Go", "is switched off"},
        {button + "wait-gone Go 1", "Go did not go within 1 seconds"},
        {button + "expect-hidden \"Go on\"", "is visible"},
        {button + "expect-text Go \"Go\"", "Go shows \"Go on\""},
        {"test-build \"<Label literal='Far too long for this' size='40'/>\"\nshot x", "overflows"},
        {"test-build \"<Label text='NoSuchKey'/>\"\nshot x", "shows the text key"},
        {"test-log-error", "the game logged [error] out of cheese"},
        {"expect-error cheese\ntest-log-error", "passed"},
        {"expect-error cheese", "never came"},
        {"wait 1 2", "usage: wait SECONDS"},
        {"include test.scenario", "includes itself"},
    };
    for (const auto& [script, outcome] : cases)
        EXPECT_THAT(Scenario::Outcome(script), testing::HasSubstr(outcome)) << script;
}
