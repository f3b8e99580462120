#pragma once

/// The store, as the start of the game needs it: what was paid for before the game was ready is granted once the
/// store has come up.
class IStartupPurchases {
public:
    virtual ~IStartupPurchases() = default;
    /// Both the billing and the inventory have come up.
    virtual bool StoreReady() const = 0;
    virtual void ResolvePendingTransactions() = 0;
};
