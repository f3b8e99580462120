#include "competition/trophies/TrophyService.h"
#include "data/records/UserData.h"
#include "game/altbuilding/fame/windows/FameLevelUpController.h"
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

/// Wins trophies of one kind (Gold, Top3, ...) as the claim of a realtime tournament would.
SCENARIO_COMMAND("win-trophy KIND [COUNT]") {
    const auto kind = ParseEnum<TrophyType>(line.Text(0));
    if (!kind || *kind == TrophyType::None)
        Fail("{} is no kind of trophy", line.Text(0));
    for (int64_t i = 0; i < (line.Count() > 1 ? line.Integer(1) : 1); ++i)
        scenario.Get<TrophyService>().AwardTrophy(*kind);
}
