#pragma once

#include "data/currency/PlayerCurrency.h"

#include <vector>

/// The board game's tuning. Nobody spins in the shipped game, so its spin thresholds are 0.
struct BoardGameEventSettings {
    /// The stars without which the board game's event does not run.
    int TicketsRequired = 30;
    /// The board game is locked while the player has made fewer spins.
    int SpinsRequired = 0;
    /// The event configuration's unlock spins for the board game's event.
    int SpinsUnlocked = 0;
    int PointerDuringRolls = 10;
    int RollsNeededToAutoroll = 3;
    /// In the "board_game" group: the unlock spins of the attack, raid and pelican post events.
    int ABBoardEventRequiredRolls = 20;
    int ABBoardOfferShowRequiredRolls = 54;
    /// The gifts without gift add-on data.
    std::vector<PlayerCurrency> DefaultGiftEventReward = {PlayerCurrency::Coins(500'000), PlayerCurrency::Rolls(5)};
    /// The chests without chest add-on data, outside and inside the "board_game" group.
    std::vector<PlayerCurrency> DefaultChestEventReward = {PlayerCurrency::Coins(1'000'000),
                                                           PlayerCurrency::Energy(10)};
    std::vector<PlayerCurrency> DefaultBoardSetupChestEventReward = {PlayerCurrency::Coins(1'000'000),
                                                                     PlayerCurrency::Rolls(10)};
};
