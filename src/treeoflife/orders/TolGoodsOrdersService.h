#pragma once

#include "engine/di/Inject.h"
#include "treeoflife/orders/TolGoodsOrdersData.h"

#include <memory>
#include <vector>

class EventQueue;
class Library;
struct TolCache;

/// The orders of collected fields: each is claimable once its count of collections is reached, and the claims clear
/// on a long timer. The claims are read from the profile each time, so a load needs no bookkeeping.
class TolGoodsOrdersService {
public:
    static constexpr int RefreshHours = 48;

    int CurrentAmount() const;
    /// Counts one collected field.
    void GoodsCollected();
    /// True for an order beyond the claim list.
    bool IsClaimed(int index) const;
    bool CanClaim(const TolGoodsOrdersData& order) const;
    /// Claims the order at that position of the table.
    bool CollectReward(int index);
    /// Clears the claims once their timer has run out.
    void TryRefreshGoodsOrders();
    int UnclaimedOrders() const;
    std::vector<TolGoodsOrderType> UnclaimedOrderList() const;
    std::vector<TolGoodsOrdersData> GetGoodsOrderList() const;

private:
    std::shared_ptr<TolCache> Cache() const;

    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
};
