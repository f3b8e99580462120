/*
 * Maps the VIP table's rows and the claimed level to JSON fields, and registers the latter as a
 * profile part.
 */
#include "commerce/vip/VipRecords.h"

#include "data/profile/ProfileParts.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

#include <algorithm>

void VipExperienceData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Level, Experience, VisualFrame);
    // Pairs are numbered from 1 and read up to the first gap: with 1, 2 and 4 present, only 1 and
    // 2 count.
    for (int pair = 1; m.IsReading() && !m.Source()[Format("RewardCurrency_{}", pair)].IsNull(); ++pair) {
        PlayerCurrency& reward = Rewards.emplace_back();
        m(Format("RewardCurrency_{}", pair), reward.Type);
        m(Format("RewardAmount_{}", pair), reward.Count);
    }
}

void VipCache::Map(JsonMapper& m) {
    m("ClaimedVipLevel", ClaimedVipLevel);
}

REGISTER_PROFILE_PART(420, ProfileParts::Record<VipCache>("VipCache"));
