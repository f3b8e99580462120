/*
 * Maps the invite records to and from JSON and supplies the invite rewards that are fixed in code.
 * The bonus row has a mapping of its own because its rewards lie in numbered columns, not in a
 * list.
 */
#include "social/friends/invites/InviteRecords.h"

#include "data/profile/ProfileParts.h"
#include "economy/RewardData.h"
#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

void InviteFriendsRewardData::Map(JsonMapper& m) {
    MAP_FIELDS(m, FirstBonusRewardClaimed, SecondBonusRewardClaimed, ValidUntil);
}

void SuperInviteRewardData::Map(JsonMapper& m) {
    m("FriendState", FriendsState);
    m("AvailableForInMins", AvailableForInMins);
    // Rewards are read but not written: a row that is written out ends after the two fields above.
    if (!m.IsReading())
        return;
    // The first absent column ends the list, while a blank one is passed over: Type1 filled, Type2
    // blank and Type3 filled give two rewards.
    for (int pair = 1; m.Source().Has(Format("Type{}", pair)); ++pair) {
        // A row with fewer rewards than the table has columns leaves the rest blank.
        if (m.Source()[Format("Type{}", pair)].ToPlainText().empty())
            continue;
        PlayerCurrency& reward = Rewards.emplace_back();
        m(Format("Type{}", pair), reward.Type);
        m(Format("Amount{}", pair), reward.Count);
    }
}

std::vector<PlayerCurrency> InviteRewardData::Bot() {
    return {{CurrencyType::Coins, 250'000}};
}

std::vector<PlayerCurrency> InviteRewardData::Reward(const RewardData& row) {
    return row.Product;
}

std::vector<PlayerCurrency> InviteRewardData::Default() {
    return {};
}

JSON_FIELDS(InviteFriendsInfo::InvitedFriendInfo, FbId)
JSON_FIELDS(InviteFriendsInfo, FbId, Reason, Invites)

REGISTER_PROFILE_PART(220, ProfileParts::Record<InviteFriendsRewardData>("InviteFriendsReward"));
