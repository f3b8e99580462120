#pragma once

#include <cstdint>

/// The wallet's figures that the hub shows other players.
struct HubWalletFigures {
    int64_t Tickets = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
};

/// The wallet answers it; the hub's client knows no currency.
class IHubWallet {
public:
    virtual ~IHubWallet() = default;

    /// As the saved wallet holds them, 0 without one: what a connection opens with.
    virtual HubWalletFigures Saved() const = 0;
    /// As the wallet counts them now: what a stats update sends.
    virtual HubWalletFigures Counted() const = 0;
};
