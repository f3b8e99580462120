/*
 * Maps the level table's rows and the player's claimed level to and from JSON.
 */
#include "economy/experience/PlayerExperienceData.h"

#include "data/profile/ProfileParts.h"
#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

void PlayerExperienceData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Level, Experience);
    // Pairs are numbered from 1 and end at the first missing currency: with 1 and 3 present but
    // not 2, only the first is read.
    for (int pair = 1; m.IsReading() && !m.Source()[Format("RewardCurrency_{}", pair)].IsNull(); ++pair) {
        PlayerCurrency& reward = Rewards.emplace_back();
        m(Format("RewardCurrency_{}", pair), reward.Type);
        m(Format("RewardAmount_{}", pair), reward.Count);
    }
}

void PlayerExperienceCache::Map(JsonMapper& m) {
    m("ClaimedLevel", ClaimedLevel);
    // Raises a stored 0 or negative level to 1.
    if (m.IsReading())
        ClaimedLevel = std::max(ClaimedLevel, 1);
}

REGISTER_PROFILE_PART(490, ProfileParts::Record("PlayerExperienceCache", &ProfileData::PlayerExperienceData));
