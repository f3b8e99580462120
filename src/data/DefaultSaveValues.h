#pragma once

#include <cstdint>

class JsonMapper;

/// What a new player starts with.
struct DefaultSaveValues {
    int64_t Coins = 0;
    int64_t Energy = 0;
    int64_t Gems = 0;
    int SpinTokens = 0;
    int Rolls = 0;
    /// The rolls of players whose main game is the board game.
    int AltRolls = 0;
    int BuildTokens = 0;
    int SuperUndo = 0;
    int Undo = 0;
    int Magnifier = 0;
    int WildCard = 0;
    int64_t GoldenPieces = 0;

    void Map(JsonMapper& m);
};
