/*
 * Defines the JSON mapping of a trophy over its three fields.
 */
#include "data/records/Trophy.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(Trophy, Type, Count, New)
