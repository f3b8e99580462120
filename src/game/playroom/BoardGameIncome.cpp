#include "game/playroom/BoardGameIncome.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(BoardGameCardData, OverrideID, Rewards)
JSON_FIELDS(BoardGamePackData, OverrideID, IsMystery, Rewards)
JSON_FIELDS(BoardCompleteReward, Level, Rewards)
JSON_FIELDS(BoardGameIncome, BoardGamePassingReward, BoardGameCardConfig, ItemPackDatas, BoardCompleteRewards)
