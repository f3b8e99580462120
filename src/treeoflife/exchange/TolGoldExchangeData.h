#pragma once

class JsonMapper;

/// A pack of the gold exchange: it takes gold bars and pays its row of the reward table.
struct TolGoldExchangeData {
    /// `Type` + 1.
    int ID = 0;
    /// The pack's position, from 0.
    int Type = 0;
    int GoldBars = 0;
    /// Shown on the pack only.
    int Coins = 0;
    /// Takes between refreshes; 0 for no limit.
    int AvailableAmount = 0;

    bool operator==(const TolGoldExchangeData&) const = default;
    void Map(JsonMapper& m);
};
