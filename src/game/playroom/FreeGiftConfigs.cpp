/*
 * Maps the daily gift's rewards to JSON and registers their configuration key.
 */
#include "game/playroom/FreeGiftConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(FreeGiftConfig, DailyGiftRewards)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DailyGiftConfig);
