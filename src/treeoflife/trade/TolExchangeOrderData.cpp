/*
 * Ties the order's three members to their JSON keys.
 */
#include "treeoflife/trade/TolExchangeOrderData.h"

#include "engine/json/JsonMapper.h"

void TolExchangeOrderData::Map(JsonMapper& m) {
    m("OrderRow", OrderRow);
    m("TolResource", Resource);
    m("Weight", Weight);
}
