/*
 * Gives points to the team's events from two sides. mates-score changes the server's data, so that
 * a scripted mate of the player scores, while chest-score goes through the client's
 * TeamEventService as progress of the team chest.
 */
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/chest/TeamEventService.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// The team chest, whose points come from the team bingo alone, and the team bingo itself.

SCENARIO_COMMAND("mates-score POINTS") {
    const std::string me = scenario.Get<Library>().Get<MeUserData>()->UserId();
    scenario.Device().Server().Change([&](server::Backend& backend) {
        const int64_t team = server::World::TeamOf(backend, me);
        const auto mates = server::World::ScriptedMembers(backend, team);
        const int64_t chest = server::World::RunningTeamChest(backend);
        const int64_t bingo = server::World::RunningTeamBingo(backend);
        // An id of 0 stands for no team or no running event. One of the two events is enough: the
        // loop below skips the other, and gives the same mate the full points in each that runs.
        if (team == 0 || mates.empty() || (chest == 0 && bingo == 0))
            Fail("the player has no team with scripted mates and a running chest or bingo");
        for (const int64_t event : {chest, bingo})
            if (event != 0)
                server::World::Score(backend, team, event, mates.front(), line.Integer(0));
    });
}

SCENARIO_COMMAND("chest-score POINTS") {
    scenario.Get<TeamEventService>().ProgressTeamEvent(TlEventType::TeamChest, static_cast<int>(line.Integer(0)));
}
