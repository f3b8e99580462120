#pragma once

#include "data/records/TolResources.h"

/// Kept for the goods' currency path, which changes the wallet itself.
class TolCurrenciesDataService {
public:
    bool UpdateCurrency(TolResources type, int amount) { return true; }
};
