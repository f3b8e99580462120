/*
 * Lists the fields that travel as JSON between the pyramid machine and the server, from the
 * request with its nested records down to the single results of an answer. A field added to one of
 * these structs must be added to its list here too, or it stays out of the JSON.
 */
#include "events/pyramid/PyramidSpins.h"

#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(PyramidSpinRewards, Mummy3, Cleo3, Mummy2, Mummy1, Spades3, Hearts3, Diamonds3, DiamondHeartSpade,
            BonusRewards)
JSON_FIELDS(PlayerStageData, StageIndex, Progress, CoinsSpent)
JSON_FIELDS(PyramidStageConfig, StageIndex, Target, Probabilities, CoinsToEarn, CoinsToSpend)
JSON_FIELDS(PyramidRequestData, PlayerStageData, ShouldFinish, BetValue, Rewards, StageConfig, PlayerCoinsLeft)
JSON_FIELDS(PyramidRequest, ID, Data)
JSON_FIELDS(SpinResultBonus, Result, BonusIndex, CoinsEarned)
JSON_FIELDS(PyramidSpinData, MissionIndex, Spins)
JSON_FIELDS(PyramidResponse, ID, SpinData)

std::string SpinResultBonus::ToString() const {
    // The reels are written as the numbers of their symbols, in reel order.
    return Format("Spin {} {} {} BonusIndex: {} CoinsEarned: {}", static_cast<int>(Result.First),
                  static_cast<int>(Result.Second), static_cast<int>(Result.Third), BonusIndex, CoinsEarned);
}
