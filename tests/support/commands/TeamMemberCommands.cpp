/*
 * Sets up team membership on the test server, with the player as the one invited, the owner of a
 * new team or a member of the team that a newcomer asks to join. The work is done in callbacks
 * given to the server's Change, with the player's id read from the Library beforehand.
 * open-team-card only looks up a team's id there and then opens its card.
 */
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "server/world/World.h"
#include "social/teams/TeamsData.h"
#include "social/teams/info/TeamInfoController.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

// Invitations to teams and requests to join them, as the world's scripted players make them, and a team's card.

namespace {

int64_t TeamNamed(server::Backend& backend, const std::string& name) {
    const Json team = backend.Store.QueryOne("SELECT team_id FROM teams WHERE name = ?", {name});
    // A missing team stops the command here, before a null row could be read for its id.
    if (team.IsNull())
        throw std::runtime_error("the world has no team " + name);
    return team["team_id"].TryLong();
}

std::string Player(Scenario& scenario) {
    return scenario.Get<Library>().Get<MeUserData>()->UserId();
}

} // namespace

SCENARIO_COMMAND("team-invites-me TEAM") {
    const std::string me = Player(scenario);
    scenario.Device().Server().Change([&](server::Backend& backend) {
        server::Peers::Make(backend, "", "InviteToTeam",
                            Json::Object({{"For", me}, {"Team", TeamNamed(backend, line.Text(0))}}));
    });
}

SCENARIO_COMMAND("lead-team NAME") {
    const std::string me = Player(scenario);
    scenario.Device().Server().Change([&](server::Backend& backend) {
        server::World::Ensure(backend);
        backend.Store.Query("INSERT INTO teams (name, description, badge, type, tier, region, created_at) "
                            "VALUES (?, 'Puzzles over tea, every evening.', 3, 1, 0, 'GB', ?)",
                            {line.Text(0), backend.Now});
        // The team must be inserted first, as its id is found only by looking the name up again.
        server::World::Join(backend, TeamNamed(backend, line.Text(0)), me, server::World::Role::Owner);
    });
}

SCENARIO_COMMAND("asks-to-join NAME") {
    const std::string me = Player(scenario);
    scenario.Device().Server().Change([&](server::Backend& backend) {
        const std::string loner = server::World::Newcomer(backend, line.Text(0));
        server::Peers::Make(backend, loner, "AskToJoin", Json::Object({{"Team", server::World::TeamOf(backend, me)}}));
    });
}

SCENARIO_COMMAND("open-team-card TEAM") {
    TeamsData team;
    // Change serves here just to reach the backend; the id is written into team by reference and
    // must be there when the window opens.
    scenario.Device().Server().Change(
        [&](server::Backend& backend) { team.TeamId = TeamNamed(backend, line.Text(0)); });
    team.Name = line.Text(0);
    scenario.Get<UiOrchestrator>().Open<TeamInfoController>(team);
    scenario.Seconds(0.4f);
}
