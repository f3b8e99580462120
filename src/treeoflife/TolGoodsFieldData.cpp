/*
 * Maps a weighted table row to JSON, without its ID.
 */
#include "treeoflife/TolGoodsFieldData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(TolGoodsFieldData, TolResource, Amount, Weight)
