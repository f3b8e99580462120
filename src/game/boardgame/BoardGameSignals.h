#pragma once

#include "economy/signals/SpinSignals.h"
#include "game/boardgame/BoardGameTypes.h"

/// The phase of the roll has changed.
struct BoardGameStateChangedSignal {
    BoardGameState NewState = BoardGameState::None;
};

/// A collected collectible has flown to its order.
struct BoardGameProgressItemUpdatedSignal {
    int CollectibleId = 0;
};

/// The board scene is loading a board, or has loaded it.
struct BoardLoadStateChanged {
    bool Loading = false;
};

/// The player moves on to another board.
struct BoardLevelSwitching {
    int Level = 0;
};

/// The player has run out of rolls.
struct BoardGameOutOfDiceSignal {};
