/*
 * Binds the fields of the team tournament records to their JSON keys; the player's own state is
 * listed by hand and leaves out JustFinished, so that flag is false again in a freshly loaded
 * record.
 */
#include "social/teams/tournament/TeamTournamentData.h"

#include "engine/json/JsonFields.h"
#include "engine/json/JsonMapper.h"

JSON_FIELDS(TeamTournamentOpponentData, Id, Name, Badge, Points)
JSON_FIELDS(TeamTournamentInfo, Id, ValidFrom, ValidUntil, Opponents, RewardListConfig, CurrentPoints)
JSON_FIELDS(TeamTournamentConfigData, Identifier, Opponents, Rewards)
JSON_FIELDS(TeamTournamentConfig, Tournaments)

void TeamTournamentData::Map(JsonMapper& m) {
    m("Id", Id);
    m("ValidFrom", ValidFrom);
    m("ValidUntil", ValidUntil);
    m("EnergyUsed", EnergyUsed);
    m("Claimed", Claimed);
    m("Activated", Activated);
    m("SeenLeaderboard", SeenLeaderboard);
    m("Terminated", Terminated);
    m("AfterClaimBadgeTime", AfterClaimBadgeTime);
    m("MyChips", MyChips);
}
