/*
 * Keeps one pending entry per currency type: a type already pending grows in place, so energy 10
 * followed by energy 5 leaves a single entry of 15.
 */
#include "game/economy/ReturningRewardsHolder.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(ReturningRewardsHolder);

void ReturningRewardsHolder::SetPendingRewards(const PlayerCurrency& currency) {
    if (currency.Count < 1)
        return;
    if (const auto same = std::ranges::find(PendingRewards, currency.Type, &PlayerCurrency::Type);
        same != PendingRewards.end())
        *same = *same + currency.Count;
    else
        PendingRewards.push_back(currency);
}
