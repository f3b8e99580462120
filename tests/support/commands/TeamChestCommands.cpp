#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/chest/TeamEventService.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// The team chest, whose points come from the team bingo alone.

SCENARIO_COMMAND("mates-score POINTS") {
    const std::string me = scenario.Get<Library>().Get<MeUserData>()->UserId();
    scenario.Device().Server().Change([&](server::Backend& backend) {
        const int64_t team = server::World::TeamOf(backend, me);
        const auto mates = server::World::ScriptedMembers(backend, team);
        const int64_t chest = server::World::RunningTeamChest(backend);
        if (team == 0 || mates.empty() || chest == 0)
            Fail("the player has no team with scripted mates and a running chest");
        server::World::Score(backend, team, chest, mates.front(), line.Integer(0));
    });
}

SCENARIO_COMMAND("chest-score POINTS") {
    scenario.Get<TeamEventService>().ProgressTeamEvent(TlEventType::TeamChest, static_cast<int>(line.Integer(0)));
}
