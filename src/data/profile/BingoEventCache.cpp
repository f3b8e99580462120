#include "data/profile/BingoEventCache.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(SimpleBingoItem, Id, Amount)
JSON_FIELDS(BingoEventCache, Items, ItemGroupId, MyEventPoints, LastCallTime, LastReminderTime)
