#pragma once

#include "economy/QuickCurrencyCollection.h"

#include <cstdint>
#include <optional>
#include <vector>

/// A list of amounts that merges by type: a shop bundle, or a snapshot of the wallet.
struct PlayerCurrencyCollection {
    std::vector<PlayerCurrency> Currencies;

    std::optional<int64_t> FindCount(CurrencyType type) const {
        return QuickCurrencyCollection{Currencies}.FindCount(type);
    }
    int64_t GetCount(CurrencyType type) const { return FindCount(type).value_or(0); }

    /// Both leave one entry of the type, at the end and without `ID` or contents, even when it is zero or negative.
    /// They answer whether the type was there before.
    bool Add(const PlayerCurrency& currency);
    bool Remove(const PlayerCurrency& currency);

    /// `first` minus `second`: one entry for each of `CurrencyTypes::Values` in which they differ.
    static PlayerCurrencyCollection Compare(const PlayerCurrencyCollection& first,
                                            const PlayerCurrencyCollection& second);

private:
    bool Replace(PlayerCurrency total);
};
