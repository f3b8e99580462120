/*
 * Registers the team gift's rewards as a dynamic setting.
 */
#include "social/teams/TeamConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::TeamGiftRewards);
