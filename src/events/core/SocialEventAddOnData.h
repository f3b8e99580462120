#pragma once

#include "data/currency/PlayerCurrency.h"

#include <vector>

class Json;

/// The add-on of the social event: the new friends to reach and what each day of the week pays.
struct SocialEventAddOnData {
    int FriendCount = -1;
    std::vector<PlayerCurrency> Rewards;

    bool IsValid() const { return FriendCount != -1 && !Rewards.empty(); }
    static SocialEventAddOnData Deserialize(const Json& json);
};
