/*
 * Tracks the energy spent since the last shield, capped at a reference amount, and maps the
 * history to JSON.
 */
#include "data/profile/SpinResultHistory.h"

#include "core/Saturating.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

void SpinResultHistory::EnergySpent(int64_t energy, int64_t referenceEnergy) {
    // The saturating sum cannot wrap before the cap applies: 180 plus 50 with a reference of 200
    // gives 200, which is enough for EnergyMoreThan(200).
    EnergySinceLastShield = std::min(referenceEnergy, Saturating::Add(EnergySinceLastShield, energy));
}

void SpinResultHistory::ClearEnergy(int64_t amount, int64_t referenceEnergy) {
    // Clearing more than was gathered stops at 0.
    EnergySinceLastShield =
        std::min(referenceEnergy, std::max<int64_t>(0, Saturating::Subtract(EnergySinceLastShield, amount)));
}

void SpinResultHistory::Map(JsonMapper& m) {
    // Resets before reading, so fields absent from the JSON take the unsaved values, 200 and 15,
    // and not what the object held before.
    if (m.IsReading())
        *this = Unsaved();
    m("AccumulatedEnergy", EnergySinceLastShield);
    m("SpinsSinceTripleEvent", SpinsSinceTripleEvent);
}
