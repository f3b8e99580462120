#pragma once

#include <vector>

class JsonMapper;

/// A row of the table "PMResults": the sector that the purchase multiplier wheel lands on, for each spin in turn.
struct PurchaseMultiplierResult {
    int ID = 0;
    int ResultIndex = 0;

    void Map(JsonMapper& m);
};

/// The wheel's sectors, in order.
struct PurchaseMultiplierSettings {
    std::vector<int> Multipliers = {2, 3, 2, 5, 2, 3, 2, 10};

    float DegreesPerSector() const { return Multipliers.empty() ? 0 : 360.f / static_cast<float>(Multipliers.size()); }
};

/// A multiplier has been bought.
struct PurchaseMultiplierSignal {
    bool Success = false;
};
