#pragma once

#include <cstdint>
#include <string>

// What the popup history asks of the features whose entries it keeps, to know which have gone stale. Each feature
// answers its own part.

class ITournamentHistory {
public:
    virtual ~ITournamentHistory() = default;
    /// The tournament is there and its reward not yet claimed.
    virtual bool HasUnclaimedTournament(int identifier) const = 0;
};

class IRealtimeTournamentHistory {
public:
    virtual ~IRealtimeTournamentHistory() = default;
    virtual bool KnowsTournament(int64_t identifier) const = 0;
};

class IOfferHistory {
public:
    virtual ~IOfferHistory() = default;
    virtual bool WasStartPackSeen() const = 0;
    /// The tiered offer that ends first is this product.
    virtual bool IsShortestTieredOffer(const std::string& productDbId) const = 0;
};

class ITeamHistory {
public:
    virtual ~ITeamHistory() = default;
    /// A team chest runs, and it is not the one of this identifier.
    virtual bool IsAnotherTeamChestRunning(const std::string& identifier) = 0;
    virtual bool JoinTeamRewardRedeemed() const = 0;
};
