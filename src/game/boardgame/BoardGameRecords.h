#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/profile/BoardGameEventCache.h"
#include "game/boardgame/BoardGameTypes.h"

#include <string>
#include <vector>

class JsonMapper;

/// One predefined roll of a board, and the item that waits where it lands.
struct BoardGameSpinData {
    int ID = 0;
    BoardSpinDataGetter Info;
    /// The dice's total.
    int Roll = 0;
    BoardTileItemType ItemType = BoardTileItemType::None;
    int ItemId = 0;

    void Map(JsonMapper& m);
};

/// One board: its orders, its budget of items shown at once, and what completing it pays.
struct BoardProgressData {
    int ID = 0;
    int Level = 0;
    int MinThreshold = 0;
    int MaxThreshold = 0;
    /// How far the dice may come to rest from their holders.
    float MinDicePos = 0;
    float MaxDicePos = 0;
    std::vector<BoardProgressItem> Requirements;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// The texts shown with a card's reward.
struct BoardGameCardStoryData {
    int ID = 0;
    /// For a card of several rewards.
    bool Jackpot = false;
    /// For a card that pays this currency.
    CurrencyType Type = CurrencyType::None;
    /// Text keys, of which one is drawn.
    std::vector<std::string> Story;

    void Map(JsonMapper& m);
};

/// The coin factor of the n-th coin pack collected on a board, as a percentage.
struct ItemCoinPackCoeffData {
    int ID = 0;
    int Coeff = 100;

    void Map(JsonMapper& m);
};
