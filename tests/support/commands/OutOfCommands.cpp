#include "commerce/actions/GameAction.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <map>

SCENARIO_COMMAND("open-out-of WINDOW ACTION") {
    static const std::map<std::string, GameAction, std::less<>> Actions{
        {"spin", GameAction::Spinner::Spin()},      {"coin", GameAction::Spinner::Coin()},
        {"shield", GameAction::Shield::OpenUI()},   {"golden", GameAction::Puzzles::UseGolden()},
        {"wanted", GameAction::Wanted::Mark()},     {"tornado", GameAction::Tol::TornadoRefresh()}};
    const auto window = ParseEnum<UiBlueprintType>(line.Text(0));
    const auto action = Actions.find(line.Text(1));
    if (!window || action == Actions.end())
        Fail("there is no such window or action");
    scenario.Get<UiOrchestrator>().Open(*window, action->second);
    scenario.Seconds(1);
}

SCENARIO_COMMAND("server-offer JSON") {
    scenario.Device().Server().Handout("SpecialOffers").Add(Json::Parse(line.Text(0)));
}
