/*
 * Maps a wheel sector to JSON and registers the wheel's key.
 */
#include "game/spinner/TokenWheelData.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(TokenWheelData, Position, Jackpot, Rewards)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::TokenWheelConfig);
