#pragma once

#include "data/currency/PlayerCurrency.h"

#include <vector>

class Json;

/// The add-on of the board game's gift event: gifts placed some rolls apart.
struct BoardGameGiftEventAddOnData {
    struct Gift {
        int RollOffset = 0;
        std::vector<PlayerCurrency> Rewards;
    };

    std::vector<Gift> Gifts;

    static BoardGameGiftEventAddOnData Deserialize(const Json& json);
};

/// The add-on of the board game's chest event: timed chests placed some rolls apart.
struct BoardGameChestEventAddOnData {
    struct Chest {
        /// How long the chest stays once it has shown up.
        int LengthInSec = 0;
        int RollOffset = 0;
        std::vector<PlayerCurrency> Rewards;
        /// The chest's picture.
        int ImageId = 1;
        /// Its place in `Chests`, from 1; set by the board's layout.
        int ItemId = 0;
    };

    std::vector<Chest> Chests;

    static BoardGameChestEventAddOnData Deserialize(const Json& json);
};
