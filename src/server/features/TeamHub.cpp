#include "server/Feature.h"
#include "server/world/World.h"

// The hub's methods that carry a team's talk: chat lines and pleas for lives reach the other members as pushes, and
// the world's scripted mates answer a plea. Who may do what in a team, and what a donation gives, are the teams' own
// rules.

namespace server {
namespace {

/// The game's error code for a player without a team.
constexpr int64_t NotInATeam = 1704;

void RequireTeam(Backend& backend, const HubCaller& caller) {
    if (World::TeamOf(backend, caller.Player.UserId) == 0)
        throw HubRefusal(NotInATeam, "User is not in a team");
}

Json SendChat(Backend& backend, const HubCaller& caller, const Json& request) {
    RequireTeam(backend, caller);
    const int64_t id = World::Say(backend, caller.Player.UserId, request["Message"].TryString(),
                                  request["Details"].TryString(), request["Type"].TryLong());
    return Json::Object({{"MessageId", id}});
}

Json Plead(Backend& backend, const HubCaller& caller, const Json& request) {
    RequireTeam(backend, caller);
    return Json::Object({{"PleadId", World::Plead(backend, caller.Player.UserId, request["TargetAmount"].TryLong())}});
}

/// The answer to the hub's ping, and the player's figures for the others: both are only heard.
Json Acknowledge(Backend&, const HubCaller&, const Json&) {
    return nullptr;
}

} // namespace

REGISTER_SERVER_FEATURE(.HubMethods = {{"SendChat", SendChat},
                                       {"Plead", Plead},
                                       {"Pong", Acknowledge},
                                       {"UpdateStats", Acknowledge}});

} // namespace server
