/*
 * Lists the JSON fields of the small-batch rule.
 */
#include "data/records/EventSmallBatchSpinConfig.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(EventSmallBatchSpinConfig, Requirement, Config)
