#pragma once

#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <optional>
#include <span>

/// Questions about somebody else's list of amounts, which must outlive this view.
struct QuickCurrencyCollection {
    std::span<const PlayerCurrency> Currencies;

    /// The sum of the entries of the type, or nothing when there is no such entry.
    std::optional<int64_t> FindCount(CurrencyType type) const;
    int64_t GetCount(CurrencyType type) const { return FindCount(type).value_or(0); }
    bool HasChest() const;
};
