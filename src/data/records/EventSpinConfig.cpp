/*
 * Lists the JSON fields of the random-batch rule and its sizes.
 */
#include "data/records/EventSpinConfig.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(EventSpinConfig::ConfigData, MinBatchSize, MaxBatchSize)
JSON_FIELDS(EventSpinConfig, Requirement, Config)
