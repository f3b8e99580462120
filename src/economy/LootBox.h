/*
 * Pairs the amount that is drawn with the list that is paid: counts look only at the list, while
 * conversion to a single currency gives only the drawn amount.
 */
#pragma once

#include "economy/QuickCurrencyCollection.h"

#include <cstdint>
#include <optional>
#include <vector>

/// A reward that shows one amount and pays others.
struct LootBox {
    PlayerCurrency Visual;
    std::vector<PlayerCurrency> Currencies;

    std::optional<int64_t> FindCount(CurrencyType type) const {
        return QuickCurrencyCollection{Currencies}.FindCount(type);
    }
    int64_t GetCount(CurrencyType type) const { return FindCount(type).value_or(0); }

    operator PlayerCurrency() const { return Visual; }
    bool operator==(const LootBox&) const = default;
};
