#pragma once

#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "net/sync/IServerCurrencyEdits.h"

#include <cstdint>

class EventQueue;
class Json;
class Library;
class PlayerCurrencyService;
class UpdateEnergyService;
struct Currencies;
struct PlayerCurrency;
class ReturningRewardsHolder;
struct ServerUpdates;

/// Applies what the server did to the wallet while the player was away.
class ServerDataEdits final : public IServerCurrencyEdits {
public:
    bool ApplyCurrencyEdits(const Json& dataEdits, DateTime lastVerified) override;
    void ApplyCurrencyEdits(const ServerUpdates& updates, DateTime lastVerified);

    /// The server counts coins in a smaller unit than the game.
    int64_t GetReducedCoinAmount(int64_t amount) const;
    PlayerCurrency ReduceCoinAmount(const PlayerCurrency& currency) const;

private:
    void ApplyCoins(const Currencies& wallet, int64_t reduced);
    void HoldReturningRewards(const ServerUpdates& updates, DateTime lastVerified);

    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<UpdateEnergyService> _updateEnergyService;
    Inject<ReturningRewardsHolder> _rewardsHolder;
    DateTime _rewardsHeldAt;
};
