/*
 * Maps the request's one field, the user ids, to JSON.
 */
#include "social/friends/OpponentDisplayRequest.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(OpponentDisplayRequest, UserIds)
