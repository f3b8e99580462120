/*
 * Answers by walking the list anew each time, so nothing here goes stale.
 */
#include "economy/QuickCurrencyCollection.h"

#include "core/Saturating.h"

#include <algorithm>

std::optional<int64_t> QuickCurrencyCollection::FindCount(CurrencyType type) const {
    // Empty until the first match: 5 and -5 coins give 0, not nothing.
    std::optional<int64_t> sum;
    for (const PlayerCurrency& currency : Currencies) {
        if (currency.Type == type)
            sum = Saturating::Add(sum.value_or(0), currency.Count);
    }
    return sum;
}

bool QuickCurrencyCollection::HasChest() const {
    return std::ranges::any_of(Currencies, &PlayerCurrency::IsChest);
}
