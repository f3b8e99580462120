/*
 * Maps the pyramid quest's progress to JSON, under keys that partly differ from the field names.
 */
#include "data/profile/PyramidData.h"

#include "engine/json/JsonMapper.h"

void PyramidData::Map(JsonMapper& m) {
    m("SpinBet", SpinBetIndex);
    m("SpinIndex", SpinIndex);
    m("FreeReceived", FreeReceived);
    // The mission is stored as "RewardId"; renaming the key would lose the saved mission.
    m("RewardId", MissionId);
    m("Progress", MissionProgress);
    m("ShownOffer", HasShownOffer);
    m("TotalTimesOutOfSpins", TotalTimesOutOfSpins);
}
