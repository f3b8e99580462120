#include "game/engagement/DailyMissionsData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(DailyMissionsData, OverrideID, MissionType, DifficultyType, Target, PrizeAmount, PrizeCurrency)
