/*
 * Declares the invite rewards that the dynamic settings may carry, one currency list per friend,
 * and their typed key.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <optional>
#include <vector>

class JsonMapper;

struct SuperInviteDynamicRewards {
    std::vector<PlayerCurrency> FirstFriend;
    std::vector<PlayerCurrency> SecondFriend;

    void Map(JsonMapper& m);
};

/// The invites' block of the dynamic settings.
namespace DynamicConfigKeys {
// Optional, so readers must handle a missing block as well as empty lists.
inline constexpr DynamicConfigKey<std::optional<SuperInviteDynamicRewards>> InviteRewards{"InviteRewards"};
} // namespace DynamicConfigKeys
