/*
 * Lists the JSON fields of a row of level rewards.
 */
#include "game/match/records/PairtileRewardsData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(PairtileRewardsData, ID, LevelId, Rewards)
