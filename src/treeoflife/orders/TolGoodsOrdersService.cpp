/*
 * Counts collected fields in the tree's saved record and lets the player claim orders against that
 * count. GoodsCollected adds to it, CanClaim compares it with an order's Amount, and CollectReward
 * spends that Amount and marks the claim. TryRefreshGoodsOrders clears the marks but leaves the
 * count as it is.
 */
#include "treeoflife/orders/TolGoodsOrdersService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrencyOperationContext.h"
#include "engine/di/Service.h"
#include "net/telemetry/EventQueue.h"
#include "treeoflife/TolCache.h"

REGISTER_SERVICE(TolGoodsOrdersService);

std::shared_ptr<TolCache> TolGoodsOrdersService::Cache() const {
    return _data->Get<TolCache>();
}

std::vector<TolGoodsOrdersData> TolGoodsOrdersService::GetGoodsOrderList() const {
    std::vector<TolGoodsOrdersData> rows;
    for (const auto& row : _data->GetAll<TolGoodsOrdersData>())
        rows.push_back(*row);
    return rows;
}

int TolGoodsOrdersService::CurrentAmount() const {
    const auto cache = Cache();
    return cache ? cache->GoodsOrders.GoodsAccumulated : 0;
}

void TolGoodsOrdersService::GoodsCollected() {
    if (const auto cache = Cache())
        ++cache->GoodsOrders.GoodsAccumulated;
}

bool TolGoodsOrdersService::IsClaimed(int index) const {
    const auto cache = Cache();
    // A missing record or an index outside the list reads as claimed, so CanClaim refuses it
    // without a check of its own.
    if (!cache || index < 0 || index >= static_cast<int>(cache->GoodsOrders.Claimed.size()))
        return true;
    return cache->GoodsOrders.Claimed[index];
}

bool TolGoodsOrdersService::CanClaim(const TolGoodsOrdersData& order) const {
    return !IsClaimed(static_cast<int>(order.Type)) && CurrentAmount() >= order.Amount;
}

bool TolGoodsOrdersService::CollectReward(int index) {
    const std::vector<TolGoodsOrdersData> orders = GetGoodsOrderList();
    const auto cache = Cache();
    if (!cache || index < 0 || index >= static_cast<int>(orders.size()))
        return false;
    // The index is a table position, while CanClaim looks the claim up by Type, so the rows must
    // stand in the order of their types.
    const TolGoodsOrdersData& order = orders[index];
    if (!CanClaim(order))
        return false;
    // Fields are used up by a claim: with 25 collected, an order of 10 leaves 15, and an order of
    // 20 is then out of reach.
    cache->GoodsOrders.GoodsAccumulated -= order.Amount;
    if (index < static_cast<int>(cache->GoodsOrders.Claimed.size()))
        cache->GoodsOrders.Claimed[index] = true;
    // The wallet has no rubies: the order is reported, and pays nothing.
    _eventQueue->Enqueue("TolCollectRubies", order.RubyReward);
    return true;
}

void TolGoodsOrdersService::TryRefreshGoodsOrders() {
    const auto cache = Cache();
    if (!cache)
        return;
    const DateTime now = ServerTime::Now();
    // The stored time is moved past now, so two clearings lie twice the interval apart.
    if (cache->GoodsOrders.LastRefresh + TimeSpan::FromHours(RefreshHours) >= now)
        return;
    // Cleared at hour 0, the stored time is hour 48, and the next clearing comes after hour 96.
    cache->GoodsOrders.LastRefresh = now + TimeSpan::FromHours(RefreshHours);
    std::fill(cache->GoodsOrders.Claimed.begin(), cache->GoodsOrders.Claimed.end(), false);
}

int TolGoodsOrdersService::UnclaimedOrders() const {
    return static_cast<int>(UnclaimedOrderList().size());
}

// Lists the orders that can be claimed now, not those merely unclaimed. Each is tested against the
// whole count, so claiming one may rule out another in the list.
std::vector<TolGoodsOrderType> TolGoodsOrdersService::UnclaimedOrderList() const {
    std::vector<TolGoodsOrderType> types;
    for (const TolGoodsOrdersData& order : GetGoodsOrderList())
        if (CanClaim(order))
            types.push_back(order.Type);
    return types;
}
