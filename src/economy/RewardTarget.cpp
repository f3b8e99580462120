/*
 * Defines the JSON mapping of a reward key, over the four fields that equality compares.
 */
#include "economy/RewardTarget.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(RewardTarget, Type, SubType, Target, SubTarget)
