/*
 * Answers what the trade shops offer, what is left in stock and when they restock. Offers come
 * from the dynamic settings, and badges also from a local table. Stock is not stored as a number:
 * it is the configured amount less the purchases listed in GameStats. RestockTime empties those
 * lists in a new week, so it has to be called for sold stock to return.
 */
#include "commerce/trade/TradeShopService.h"

#include "commerce/shop/window/ShopGroupItem.h"

#include "commerce/trade/TradeShopSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonFields.h"

#include <algorithm>

REGISTER_SERVICE(TradeShopService, ITradeShopStock, IToolboxShopTab);

// Null without settings, which Find and AppendAll accept. Any type but Bucks gives the regular
// rows, so methods that take a type from outside check it first. The pointer leads into the
// settings, and the callers copy what they need instead of keeping it.
const std::vector<TradeItemData>* TradeShopService::Rows(TradeShopType type) const {
    const auto config = _library->Get<DynamicConfig>();
    if (!config)
        return nullptr;
    return type == TradeShopType::Bucks ? &config->Get(DynamicConfigKeys::BucksItemsConfig)
                                        : &config->Get(DynamicConfigKeys::TradeItemsConfig);
}

namespace {

std::optional<TradeItemData> Find(const std::vector<TradeItemData>* rows, int id) {
    if (!rows)
        return std::nullopt;
    const auto found = std::ranges::find(*rows, id, &TradeItemData::Identifier);
    return found == rows->end() ? std::nullopt : std::optional(*found);
}

void AppendAll(const std::vector<TradeItemData>* rows, std::vector<TradeCurrency>& tradeCurrencies) {
    if (rows)
        for (const TradeItemData& row : *rows)
            tradeCurrencies.push_back({row.Identifier, row.Purchase, row.Cost, row.Available});
}

} // namespace

std::optional<TradeItemData> TradeShopService::GetSpecificTradeItem(int id) const {
    return Find(Rows(TradeShopType::Regular), id);
}

std::optional<TradeItemData> TradeShopService::GetSpecificBucksItem(int id) const {
    return Find(Rows(TradeShopType::Bucks), id);
}

void TradeShopService::GetAllCurrencyPurchases(std::vector<TradeCurrency>& tradeCurrencies) const {
    AppendAll(Rows(TradeShopType::Regular), tradeCurrencies);
}

// Picks the tab for a player who wants a regular toolbox: the trade tab while the first such row
// is in stock, otherwise the deals. The result holds a ShopTabType, and a caller must cast it to
// exactly that type.
std::any TradeShopService::RegularToolboxTab() const {
    std::vector<TradeCurrency> rows;
    GetAllCurrencyPurchases(rows);
    const auto toolbox = std::ranges::find(rows, CurrencyType::ToolBoxRegular,
                                           [](const TradeCurrency& row) { return row.Purchase.Type; });
    const bool inStock = toolbox != rows.end() && GetAvailableStock(toolbox->ID, TradeShopType::Regular) >= 1;
    return inStock ? ShopTabType::Shop : ShopTabType::Deals;
}

void TradeShopService::GetAllBucksPurchases(std::vector<TradeCurrency>& tradeCurrencies) const {
    AppendAll(Rows(TradeShopType::Bucks), tradeCurrencies);
}

// Server badges replace local ones with the same ID, and the remaining local ones are added.
// Server IDs 3 and 5 with local IDs 1 and 3 give 1, 3 and 5, where 3 is the server's. If the
// server sends no rows, the local table is used alone. The output is cleared even when the result
// is false.
bool TradeShopService::GetAllAvatarPurchases(std::vector<TradeBadge>& tradeAvatars) const {
    tradeAvatars.clear();
    std::vector<TradeData> rows;
    for (const auto& row : _library->GetAll<TradeData>())
        if (row->Purchase.Type == CustomPurchaseType::Avatar)
            rows.push_back(*row);
    const auto config = _library->Get<DynamicConfig>();
    if (config && !config->Get(DynamicConfigKeys::TradeDataConfig).empty()) {
        std::vector<TradeData> merged;
        for (const TradeData& server : config->Get(DynamicConfigKeys::TradeDataConfig))
            if (server.Purchase.Type == CustomPurchaseType::Avatar)
                merged.push_back(server);
        for (const TradeData& local : rows)
            if (std::ranges::none_of(merged, [&](const TradeData& server) { return server.ID == local.ID; }))
                merged.push_back(local);
        rows = std::move(merged);
    }
    if (rows.empty())
        return false;
    for (const TradeData& row : rows)
        tradeAvatars.push_back(
            {row.ID,
             {static_cast<AvatarBadgePurchaseType>(row.Purchase.Target), static_cast<int>(row.Purchase.SubTarget)},
             row.Cost});
    // CreateTradeAvatarShop opens its tiers in the order of this list, so the sorting by ID
    // matters there.
    std::ranges::stable_sort(tradeAvatars, {}, &TradeBadge::ID);
    return true;
}

// Returns -1 for an unknown type or item and 0 for one that is sold out, so callers test for at
// least 1. With 3 available and purchases 7, 7, 9, item 7 has 1 left.
int TradeShopService::GetAvailableStock(int itemId, TradeShopType type) const {
    if (type != TradeShopType::Regular && type != TradeShopType::Bucks)
        return -1;
    const auto row = Find(Rows(type), itemId);
    if (!row)
        return -1;
    const auto stats = _library->Get<GameStats>();
    const std::vector<int>* bought = !stats                         ? nullptr
                                     : type == TradeShopType::Bucks ? &stats->BucksShopPurchasedStock
                                                                    : &stats->TradeShopPurchasedStock;
    if (!bought || bought->empty())
        return row->Available;
    // The limit at 0 matters when the settings lower an amount below what was already bought: 1
    // available after 2 purchases gives 0, not -1, which would mean an unknown item.
    return std::max(0, row->Available - static_cast<int>(std::ranges::count(*bought, itemId)));
}

int TradeShopService::GetPurchasableItemCount(TradeShopType type) const {
    if (type != TradeShopType::Regular && type != TradeShopType::Bucks)
        return 0;
    std::vector<TradeCurrency> rows;
    AppendAll(Rows(type), rows);
    return GetPurchasableItemCount(rows);
}

// Compares each row's cost with the balance of that currency; a balance equal to the cost counts.
int TradeShopService::GetPurchasableItemCount(const std::vector<TradeCurrency>& currencies) const {
    return static_cast<int>(std::ranges::count_if(
        currencies, [&](const TradeCurrency& row) { return row.Cost.Count <= _currency->GetCount(row.Cost.Type); }));
}

// Returns the time left and, on the first call after a new week has begun, also performs the
// restock. The countdown runs from Monday: with a setting of 168 hours, Wednesday noon is 60 hours
// in and leaves 108.
TimeSpan TradeShopService::RestockTime() {
    const DateTime now = ServerTime::Now();
    const DateTime weekStart = DateTimeExtensions::StartOfWeek(now, DayOfWeek::Monday);
    // MinValue means that nothing was bought since the last reset, so there is nothing to clear.
    if (const auto stats = _library->Get<GameStats>(); stats &&
                                                       stats->LastTradeShopPurchaseTime != DateTime::MinValue() &&
                                                       stats->LastTradeShopPurchaseTime < weekStart) {
        // Both lists are emptied before the signal, so a listener that asks for the stock gets the
        // full amounts.
        stats->TradeShopPurchasedStock.clear();
        stats->BucksShopPurchasedStock.clear();
        stats->TradeShopNotification = true;
        _signal->Fire(TradeShopRestockSignal{});
        // Keeps later calls from clearing and signalling again until another purchase sets a new
        // time.
        stats->LastTradeShopPurchaseTime = DateTime::MinValue();
    }
    return TimeSpan::FromHours(_settings->TradeShopRestockHours) - (now - weekStart);
}
