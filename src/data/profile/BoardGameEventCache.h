#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// An order of a board: in the tables the amount it asks for, in the saved progress the amount collected.
struct BoardProgressItem {
    /// The order's id within its board.
    int Id = 0;
    int CollectibleId = 0;
    int Amount = 0;

    bool operator==(const BoardProgressItem&) const = default;
    void Map(JsonMapper& m);
};

/// The orders of one board that have collected something.
struct BoardProgress {
    int CurrentLevel = 1;
    std::vector<BoardProgressItem> Items;

    void Map(JsonMapper& m);
};

/// The player's way through the board game. A new occurrence of the event starts it afresh.
struct BoardGameEventCache {
    /// The server's board game record that this progress belongs to.
    int Identifier = 0;
    /// The next roll of the current board's sequence, from 0.
    int RollIndex = 0;
    int TotalRolls = 0;
    /// The current board, from 1.
    int Level = 1;
    bool HypeWasShown = false;
    /// The player has opened the game from its badge.
    bool TutorialShown = false;
    BoardProgress Progress;
    /// The tile that the token stands on, from 0.
    int PlayerCurrentIndex = 0;
    /// How many of the upcoming items the board may still show.
    int Threshold = 0;
    /// Item packs with coins collected on this board; they choose the coin coefficient.
    int CoinPacksCollected = 0;
    bool GiftDataSet = false;
    int GiftRewardStartIndex = 0;
    int GiftRewardsClaimed = 0;
    bool ChestDataSet = false;
    int ChestRewardStartIndex = 0;
    int ChestRewardsClaimed = 0;
    /// For the chest whose item id is k + 1: the Unix second at which it first appeared, 0 until then.
    std::vector<int64_t> ChestAppearTime;
    int LastBoardCompletedTotalRolls = 0;
    int LastBoardRewardClaimed = 0;
    int TotalOutOfRollsTimes = 0;

    void Map(JsonMapper& m);
};
