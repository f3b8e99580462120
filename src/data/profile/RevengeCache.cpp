/*
 * Binds the list of avenged players to its JSON field.
 */
#include "data/profile/RevengeCache.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(RevengeCache, Avenged)
