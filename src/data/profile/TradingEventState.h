#pragma once

#include <vector>

class JsonMapper;

/// One chest of the trading event, by its position among the configured chests.
struct TradingEventChests {
    int ID = 0;
    /// Traded in the current event.
    bool Claimed = false;

    void Map(JsonMapper& m);
};

/// The chests traded in the running trading event, saved under "EventTrading". Entry i belongs to the i-th
/// configured chest.
struct TradingEventState {
    int ID = 0;
    std::vector<TradingEventChests> ChestsClaimed;

    void Map(JsonMapper& m);
};
