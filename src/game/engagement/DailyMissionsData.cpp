/*
 * Lists the JSON fields of the daily missions and registers their config with a repair function,
 * which passes the mission rows to TakeOverrideIds.
 */
#include "game/engagement/DailyMissionsData.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(DailyMissionsData, OverrideID, MissionType, DifficultyType, Target, PrizeAmount, PrizeCurrency)
JSON_FIELDS(DailyMissionsConfig, StaticMissions)

namespace {

void RepairDailyMissions(DailyMissionsConfig& config) {
    TakeOverrideIds(config.StaticMissions);
}

} // namespace

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DailyMissionConfig, &RepairDailyMissions);
