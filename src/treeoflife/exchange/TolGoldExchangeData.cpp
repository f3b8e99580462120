/*
 * Maps a pack's row to and from JSON; reading also derives the ID, Type 0 giving 1.
 */
#include "treeoflife/exchange/TolGoldExchangeData.h"

#include "engine/json/JsonMapper.h"

void TolGoldExchangeData::Map(JsonMapper& m) {
    m("TypeForIcon", Type);
    m("GoldBars", GoldBars);
    m("Coins", Coins);
    m("AvailableAmount", AvailableAmount);
    if (m.IsReading())
        ID = Type + 1;
}
