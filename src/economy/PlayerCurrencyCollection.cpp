/*
 * Works out the new total of a type first and then puts it in place of the type's old entries,
 * which is how repeated entries merge.
 */
#include "economy/PlayerCurrencyCollection.h"

#include "core/Saturating.h"

#include <utility>

bool PlayerCurrencyCollection::Add(const PlayerCurrency& currency) {
    return Replace({currency.Type, Saturating::Add(GetCount(currency.Type), currency.Count)});
}

bool PlayerCurrencyCollection::Remove(const PlayerCurrency& currency) {
    return Replace({currency.Type, Saturating::Subtract(GetCount(currency.Type), currency.Count)});
}

// Erases all entries of the type, not just the first: with 5 and 3 coins listed, adding 2 leaves a
// single entry of 10.
bool PlayerCurrencyCollection::Replace(PlayerCurrency total) {
    const auto removed = std::erase_if(Currencies, [&](const auto& entry) { return entry.Type == total.Type; });
    Currencies.push_back(std::move(total));
    return removed > 0;
}

PlayerCurrencyCollection PlayerCurrencyCollection::Compare(const PlayerCurrencyCollection& first,
                                                           const PlayerCurrencyCollection& second) {
    PlayerCurrencyCollection difference;
    for (CurrencyType type : CurrencyTypes::Values) {
        // A type missing from one side counts as 0 there, so 3 against 5 gives -2.
        if (const int64_t count = Saturating::Subtract(first.GetCount(type), second.GetCount(type)); count != 0)
            difference.Add({type, count});
    }
    return difference;
}
