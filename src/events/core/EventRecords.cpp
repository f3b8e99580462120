/*
 * Maps EventClaimData's three fields to JSON under their own names.
 */
#include "events/core/EventRecords.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(EventClaimData, Type, Stage, ID)
