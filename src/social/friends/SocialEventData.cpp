/*
 * Maps the friends' event record to and from the profile, and registers it there as "SocialEvent"
 * with its new-player values.
 */
#include "social/friends/SocialEventData.h"

#include "data/profile/ProfileParts.h"
#include "engine/json/JsonMapper.h"

void SocialEventData::Map(JsonMapper& m) {
    m("StartedAt", EventStartTime);
    m("CompletedAt", EventCompleteTime);
    m("ClaimedAt", EventDailyClaimTime);
    m("Identifier", Identifier);
    m("FriendCount", FriendCount);
    m("Currency", Rewards);
    // Empty rewards are dropped on reading only, so writing leaves the list untouched.
    if (m.IsReading())
        std::erase(Rewards, PlayerCurrency::Empty());
}

REGISTER_PROFILE_PART(410, ProfileParts::Record<SocialEventData>("SocialEvent", &SocialEventData::NewPlayer));
