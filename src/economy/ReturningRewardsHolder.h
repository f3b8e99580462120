#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/di/Inject.h"

class Library;

/// Saved on the device along with the profile, since the server sends each reward only once.
struct ReturningRewardsCache {
    std::vector<PlayerCurrency> PendingRewards;

    void Map(JsonMapper& m);
};

/// The rewards that the server left for a returning player, until the popup pays them.
class ReturningRewardsHolder {
public:
    std::vector<PlayerCurrency>& PendingRewards() const;
    /// Adds to the pending amount of the same type. Less than 1 is ignored.
    void SetPendingRewards(const PlayerCurrency& currency);
    void Clear() { PendingRewards().clear(); }

private:
    Inject<Library> _library;
};
