/*
 * Turns the telemetry records of the paid and free strategies into a short text line and JSON,
 * working out the free strategy's real rate on the way.
 */
#include "game/spinner/generation/DynamicSpinState.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

std::string DynamicSpinState::ToShortString() const {
    return Format("start-coins: {} start-energy: {} remaining-coins: {} remaining-energy: {} ", StartCoins, StartEnergy,
                  RemainingCoins, RemainingEnergy);
}

JSON_FIELDS(DynamicSpinState, StartCoins, StartEnergy, RemainingCoins, RemainingEnergy, EnergyGiven, EnergyToGive,
            Spins, Strategy, BetSize)

void FreeDynamicSpinState::Map(JsonMapper& m) {
    // Only writing works the rate out; reading keeps the stored one. With 1000 coins for 300
    // energy, 3.33 is truncated to 3.
    if (!m.IsReading())
        RealCoinsPerEnergy =
            EnergySpent == 0
                ? 0
                : Saturating::Truncate(static_cast<double>(TotalEarnedCoins) / static_cast<double>(EnergySpent));
    MAP_FIELDS(m, CoinsLeftToEarn, TotalCoinsTarget, TotalEarnedCoins, EnergySpent, TargetCoinsPerEnergy,
               RealCoinsPerEnergy, LastTimeGaveEnergy, Spins, Strategy, BetSize);
}
