#pragma once

#include "game/match/records/CardVisualData.h"
#include "game/match/records/MatchItem.h"

#include <vector>

/// The special has been armed or disarmed.
struct SpecialTypeToggledSignal {
    MatchSpecialType Type = MatchSpecialType::None;
};

struct SpecialTypeUsedSignal {
    MatchSpecialType Type = MatchSpecialType::None;
};

/// The signal of the match follows it. Only `UsesLeft`, `CombinedCards` and `VisualChanges` are filled.
struct SpecialMagnetSignal {
    int EpicenterIndex = 0;
    int UsesLeft = 0;
    std::vector<TileAddress> CombinedCards;
    BoardCardInitData NewCard;
    std::vector<CardVisualChange> VisualChanges;
    std::vector<CardVisualChange> CombinedCardVisualChanges;
    std::vector<CardPositionChange> PositionChanges;
};

struct SpecialBombSignal {
    int EpicenterIndex = 0;
    std::vector<TileMovement> MovedTiles;
    int UsesLeft = 0;
    /// The cards that stay where they are, and that the thrown ones have uncovered.
    std::vector<CardVisualChange> VisualChanges;
};

struct SpecialProgressData {
    MatchSpecialType Type = MatchSpecialType::None;
    int OldValue = 0;
    int Change = 0;
    int MaxValue = 0;
    TileAddress Source;
    /// The uses that the special has now.
    int SpecialAmount = 0;
};

/// A card that carries a special has been taken.
struct SpecialProgressSignal {
    using Data = SpecialProgressData;
    Data Input;
};

/// A power-up card has been taken.
struct SpecialAlternativeProgressSignal {
    using Data = SpecialProgressData;
    Data Input;
};

struct SpecialProgressResetSignal {
    MatchSpecialType Type = MatchSpecialType::None;
    int MaxValue = 0;
};

/// A gold or carpet tile has been counted.
struct TargetSpecialProgressSignal {
    struct Data {
        MatchSpecialType Type = MatchSpecialType::None;
        TileAddress Source;
        ItemStorageEntry ModifiedState;
    };

    Data Input;
};

/// Three bird tiles have matched.
struct TargetSpecialMatchedSignal {
    struct Data {
        MatchSpecialType Type = MatchSpecialType::None;
        TileAddress Source;
        ItemStorageEntry ModifiedState;
        std::vector<TileAddress> MergeCards;
    };

    Data Input;
};

/// Not declared on the bus.
struct SpecialCollectedSignal {
    SpecialTypeCount Requirement;
    int CountNow = 0;
    bool Finished = false;
};
