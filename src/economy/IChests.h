#pragma once

#include "data/kinds/ChestType.h"

struct CurrencyOperationContext;

/// What the shop and the tournaments ask of the chests: to buy one, and to keep a won one for its claim window. The
/// chest service implements it.
class IChests {
public:
    virtual ~IChests() = default;
    /// Pays the price and opens the chest. The caller checks first that the price can be paid.
    virtual void BuyChest(ChestType type) = 0;
    /// Queues one bought kind of chest under the caller's context; other kinds do nothing.
    virtual void AddUnclaimedChest(const CurrencyOperationContext& context, ChestType type) = 0;
    /// Opens the oldest chest that was won; false when none waits.
    virtual bool ShowUnclaimedChests() = 0;
};
