/*
 * Names the wave fields that the JSON mapping covers.
 */
#include "events/frenzy/FrenzyConditionData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(FrenzyConditionData, ID, Condition, Amount, RewardIdStartAt)
