#pragma once

#include "engine/json/JsonMapper.h"

/// One bonus reward that a chapter's tasks have earned.
struct TaskBonusRewardData {
    int ChapterId = 0;
    int RewardIndex = 0;

    void Map(JsonMapper& m) {
        m("ChapterId", ChapterId);
        m("RewardIndex", RewardIndex);
    }
};
