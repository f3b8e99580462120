/*
 * Maps achievement rows and their stages between JSON and memory.
 */
#include "competition/achievements/AchievementsData.h"

#include "engine/json/JsonMapper.h"

void AchievementStage::Map(JsonMapper& m) {
    m("Amount", Amount);
    m("CoinReward", CoinReward);
    m("EnergyReward", EnergyReward);
    m("ShieldReward", ShieldReward);
}

void AchievementsData::Map(JsonMapper& m) {
    m("Type", Type);
    m("Stages", Stages);
    // ID is not stored, so reading derives it: type 0 becomes 1.
    if (m.IsReading())
        ID = Type + 1;
}
