#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/system/DateTime.h"

/// The player's part in the event that rewards new friends.
struct SocialEventData {
    DateTime EventStartTime;
    /// The end of the week of daily rewards.
    DateTime EventCompleteTime;
    DateTime EventDailyClaimTime;
    int Identifier = -1;
    /// The new friends to reach.
    int FriendCount = 2;
    std::vector<PlayerCurrency> Rewards;

    static SocialEventData NewPlayer() { return {.Identifier = 0, .FriendCount = 0}; }
    void Map(JsonMapper& m);
};

struct SocialEventUpdatedSignal {};
