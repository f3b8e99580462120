/*
 * Names the fields through which the three trade structs map to JSON.
 */
#include "game/collectibles/TradeData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(TradeItemData, Identifier, Available, Purchase, Cost)
JSON_FIELDS(CustomPurchase, Type, Target, SubTarget)
JSON_FIELDS(TradeData, Identifier, OverrideID, Purchase, Cost, Available)
