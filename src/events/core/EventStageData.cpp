/*
 * Names the stage row's fields that the JSON mapping covers.
 */
#include "events/core/EventStageData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(EventStageData, ID, Type, Amounts, MinAmounts, Joined)
