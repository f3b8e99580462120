#include "game/spinner/TokenWheelData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(TokenWheelData, Position, Jackpot, Rewards)
