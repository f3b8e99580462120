#pragma once

#include <cstdint>

class JsonMapper;

/// How long the player has gone without a shield and without a festival triple.
struct SpinResultHistory {
    int64_t EnergySinceLastShield = 200;
    int SpinsSinceTripleEvent = 0;

    /// What statistics that were saved without a history count as.
    static SpinResultHistory Unsaved() { return {.SpinsSinceTripleEvent = 15}; }

    void EnergySpent(int64_t energy, int64_t referenceEnergy);
    void ClearEnergy(int64_t amount, int64_t referenceEnergy);
    bool EnergyMoreThan(int64_t reference) const { return EnergySinceLastShield >= reference; }

    void Map(JsonMapper& m);
};
