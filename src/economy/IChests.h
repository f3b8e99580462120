#pragma once

#include "data/kinds/ChestType.h"

#include <functional>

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
    /// Pays a chest that the player has earned and opens its claim window. `alongside` changes the profile in the
    /// same save as the chest's contents, so that a crash keeps both or neither.
    virtual void ClaimEarnedChest(ChestType type, const std::function<void()>& alongside) = 0;
};
