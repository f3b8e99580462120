/*
 * Defines the JSON mapping of a reward row: its key and its payout.
 */
#include "economy/RewardData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(RewardData, Target, Product)
