/*
 * Ties every field but ID to its JSON key; VillageLevel is kept under "Destination", and both
 * currencies are mapped by name.
 */
#include "economy/CurrencyConversionEntry.h"

#include "engine/json/JsonMapper.h"

void CurrencyConversionEntry::Map(JsonMapper& m) {
    m("Destination", VillageLevel);
    m.ByName("BaseCurrency", Base);
    m("BaseCurrencyFrom", BaseFrom);
    m("BaseCurrencyTo", BaseTo);
    m.ByName("TargetCurrency", Target);
    m("TargetCurrencyFrom", TargetFrom);
    m("TargetCurrencyTo", TargetTo);
}
