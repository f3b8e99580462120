#pragma once

class JsonMapper;

/// How often the purchase multiplier wheel has spun; each spin takes the next row of its result table.
struct PurchaseMultiplierSpin {
    int RewardIndex = 0;

    /// A new profile has not spun yet.
    static PurchaseMultiplierSpin NewPlayer() { return {-1}; }
    void Map(JsonMapper& m);
};
