/*
 * Maps trade offers to and from JSON and registers the settings blocks that carry them. Badge rows
 * are read in two layouts, told apart by a top-level CostType, and written only in the nested one.
 */
#include "commerce/trade/TradeData.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(TradeItemData, Identifier, Available, Purchase, Cost)
JSON_FIELDS(CustomPurchase, Type, Target, SubTarget)
void TradeData::Map(JsonMapper& m) {
    // The local badge table is flat; the server's rows nest their purchase and cost.
    if (m.IsReading() && m.Source().Has("CostType")) {
        // In a flat row this key holds just the purchase type. OverrideID is not read from such a
        // row.
        m.ByName("Purchase", Purchase.Type);
        m("Target", Purchase.Target);
        m("SubTarget", Purchase.SubTarget);
        m.ByName("CostType", Cost.Type);
        m("CostAmount", Cost.Count);
        MAP_FIELDS(m, Identifier, Available);
        return;
    }
    MAP_FIELDS(m, Identifier, OverrideID, Purchase, Cost, Available);
}

namespace {

// Edits the rows in place; those that remain keep their order.
void RepairTradeData(std::vector<TradeData>& rows) {
    TakeOverrideIds(rows);
    std::erase_if(rows, [](const TradeData& row) { return row.Purchase.Type == CustomPurchaseType::None; });
}

} // namespace

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::TradeItemsConfig);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BucksItemsConfig);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::TradeDataConfig, &RepairTradeData);
