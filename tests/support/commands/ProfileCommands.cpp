#include "game/altbuilding/fame/windows/FameLevelUpController.h"
#include "social/friends/UserData.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

class UserInfoController;

// Windows of players and of fame that nothing in the game opens by itself.

SCENARIO_COMMAND("open-stranger-profile NAME") {
    const std::string id = scenario.Device().Server().UserIdOf(line.Text(0));
    scenario.Get<UiOrchestrator>().Open<UserInfoController>(
        UserDataOfAStranger{std::make_shared<UserData>(id, line.Text(0))});
    scenario.Seconds(0.4f);
}

SCENARIO_COMMAND("open-fame-level-up PREVIOUS CURRENT") {
    scenario.Get<UiOrchestrator>().Open<FameLevelUpController>(
        FameLevelUpController::FameLevelUpData{static_cast<int>(line.Integer(0)), static_cast<int>(line.Integer(1))});
    scenario.Seconds(0.4f);
}
