/*
 * Maps an order's row to and from JSON; reading also derives the ID, FirstOrder giving 1.
 */
#include "treeoflife/orders/TolGoodsOrdersData.h"

#include "engine/json/JsonMapper.h"

void TolGoodsOrdersData::Map(JsonMapper& m) {
    m("Type", Type);
    m("Amount", Amount);
    m("RubyReward", RubyReward);
    if (m.IsReading())
        ID = static_cast<int>(Type) + 1;
}
