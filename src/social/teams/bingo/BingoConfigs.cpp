/*
 * Maps a reward's fields to JSON and registers the rewards key.
 */
#include "social/teams/bingo/BingoConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(BingoEventReward, Chapter, Coins)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BingoRewards);
