/*
 * Maps a tournament's prizes to JSON, each field under its own name.
 */
#include "competition/TournamentReward.h"

#include "engine/json/JsonMapper.h"

void TournamentReward::Map(JsonMapper& m) {
    m("Coins", Coins);
    m("Energy", Energy);
    m("Experience", Experience);
    m("Toolbox", Toolbox);
    m.Declared("Chest", Chest);
    m("TeamToken", TeamToken);
    m("Rolls", Rolls);
}
