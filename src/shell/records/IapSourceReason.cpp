/*
 * Lists the fields under which both purchase-origin records are mapped to JSON.
 */
#include "shell/records/IapSourceReason.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(IapReason, Reason, Target)
JSON_FIELDS(IapSourceReason, Source, Reason)
