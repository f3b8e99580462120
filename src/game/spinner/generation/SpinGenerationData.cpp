/*
 * Lists the JSON fields of the four parameter records that `SpinGenerationRequest::Map` turns into
 * text. A field added to one of these records must be added to its list too, or it will be absent
 * from that text.
 */
#include "game/spinner/generation/SpinGenerationData.h"

#include "engine/json/JsonFields.h"

namespace SpinGenerationData {

JSON_FIELDS(CoinsFree, VillageLevel, EnergyRemaining, SpinBetValue, RemainingCoins, SpinRewardSettings, CanInsertShield,
            CanInsertEnergy, RaidBlock, TargetCoinsPerEnergy, TotalCoinsTarget)
JSON_FIELDS(CoinsPaid, RaidBlock, CanInsertEnergy, CanInsertShield, VillageLevel, Rewards, EnergyLeft, SpinBetValue,
            RemainingCoins, EnergyToGive)
JSON_FIELDS(SimpleRandom, Config, EnergyLeft, SpinBetValue, ShieldCount)
JSON_FIELDS(EventPoints, Config, EnergyLeft, SpinBetValue, PointsToEarn, EventRewardPoints, SpinsSinceLastTripleFest)

} // namespace SpinGenerationData
