#include "engine/async/Time.h"
#include "engine/host/Lifecycle.h"
#include "tests/support/Scenario.h"

#include <gmock/gmock.h>

SCENARIO_COMMAND("test-cover") {
    scenario.Build("<Dimmer id='Cover'/>");
}

/// As the debug panel's clearing of the player does, once the server has answered, before the game has stopped.
SCENARIO_COMMAND("test-ask-to-quit") {
    scenario.Get<Lifecycle>().Quit();
}

SCENARIO_COMMAND("test-expect-normal-speed") {
    if (Time::Scale() != 1)
        Fail("The game runs at {} times its speed", Time::Scale());
}

namespace {

/// A development build whose panel has put every answer out of reach, and was left on its last page: the next load
/// meets maintenance.
constexpr std::string_view Outage = R"(development-build on
start
tap ShowHideButton/Toggle
wait-window Debug
tap Debug/NextPage
tap Debug/NextPage
tap Debug/BrakeRequests
tap Debug/NextPage
expect-visible Debug/ScenovaPage
tap ShowHideButton/Toggle
wait-no-window Debug
allow-error "Failed response from server"
allow-error "Failed to send some events"
allow-error "Requeuing"
away 60
wait-window MaintenanceRequired
)";

/// A level under way in a game that the panel slowed down to an eighth of its speed: the back key's quit window is
/// still on its way in when the next step comes, and its buttons with it.
constexpr std::string_view SlowBoard = R"(development-build on
start
tap PlayLevel
tap Start
expect-board
tap ShowHideButton/Toggle
wait-window Debug
tap Debug/NextPage
tap Debug/NextPage
tap Debug/SpeedDown
tap Debug/SpeedDown
tap Debug/SpeedDown
tap ShowHideButton/Toggle
wait-no-window Debug
)";

} // namespace

TEST(DebugMonkey, LiftsThePanelsOutageByItsButtonsAndStillMeetsADeadEnd) {
    // Its way back opens the panel, turns back to the outage and lifts it, closes the panel, and waits out the
    // maintenance window; no action comes before that checkpoint.
    EXPECT_EQ(Scenario::Outcome(std::string(Outage) + "monkey 1 0\nexpect-no-window MaintenanceRequired\n"), "passed");
    // A cover that nothing lifts is a dead end, and the panel's button, which the monkey leaves alone on its way
    // back, hides none.
    EXPECT_THAT(Scenario::Outcome("development-build on\nstart\ntest-cover\nmonkey 1 0\n"),
                testing::HasSubstr("a dead end: the play button cannot be reached"));
}

TEST(DebugMonkey, BringsBackTheSpeedThatThePanelChangedOnTheWayBack) {
    // It opens the panel, turns to its tools, speeds the game up to its own pace, closes the panel and plays the
    // level out.
    EXPECT_EQ(Scenario::Outcome(std::string(SlowBoard) + "monkey 1 0\ntest-expect-normal-speed\n"), "passed");
}

TEST(DebugMonkey, StartsAgainAGameThatAskedToQuitOnTheWayBack) {
    // The run of a game that asked to quit ends after that frame, and what it left on screen with it.
    EXPECT_EQ(Scenario::Outcome("development-build on\nstart\ntest-cover\ntest-ask-to-quit\nmonkey 1 0\n"), "passed");
}
