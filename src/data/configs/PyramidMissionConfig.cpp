#include "data/configs/PyramidMissionConfig.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(PyramidMissionTarget, MissionType, NumericValue)
JSON_FIELDS(PyramidSpinProb, Mummy3, Cleo3, Mummy2, Mummy1, Spades3, Hearts3, Diamonds3, DiamondHeartSpade, BonusWheel,
            Bonus, Empty, Steps)
JSON_FIELDS(PyramidMissionConfig, MissionIndex, MissionTarget, Probabilities, BetValues)

bool PyramidMissionConfig::IsValid() const {
    return MissionIndex > 0 && !BetValues.empty() && MissionTarget.MissionType != PyramidMissionType::None &&
           MissionTarget.NumericValue > 0 && Probabilities.Steps != 0;
}
