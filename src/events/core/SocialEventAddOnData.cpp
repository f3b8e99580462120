/*
 * Reads the add-on of the social event. A missing friend count becomes -1, which IsValid rejects,
 * as it does an empty reward list.
 */
#include "events/core/SocialEventAddOnData.h"

#include "economy/RewardLists.h"
#include "engine/json/Json.h"

SocialEventAddOnData SocialEventAddOnData::Deserialize(const Json& json) {
    return {.FriendCount = json["FriendCount"].TryInt(-1),
            .Rewards = RewardLists::Read(json["Reward"], {.NeedsType = true, .NeedsAmount = true})};
}
