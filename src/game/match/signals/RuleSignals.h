#pragma once

#include "game/match/records/CardVisualData.h"
#include "game/match/records/MatchItem.h"

#include <cstdint>
#include <vector>

// The rules fire these while they change the level, and never wait for an animation.

// Moves.

/// A card goes to the hand or the special bar.
struct CardMoveSignal {
    TileAddress Source;
    TileAddress Destination;
    CardPositionData DestinationPositionData;
    /// The cards that the move has uncovered.
    std::vector<CardVisualChange> Changes;
};

/// A power-up has reached the special bar, or an object that no target asks for has been uncovered.
struct CardDisappearSignal {
    TileAddress Data;
};

struct CardCollectedSignal {
    TileAddress Source;
    TileAddress Destination;
    std::vector<CardVisualChange> BoardChanges;
};

/// A card has filled the hand without winning the level, or a full hand has refused one.
struct HandFullSignal {
    std::vector<TileData> HandTileDatas;
    TileAddress FromWhere;
};

/// Ends every tap that took a card from the board.
struct TileCollectedSignal {};

// Matches. `MergeCards` are the three addresses as they were before the collapse.

struct CardsMatchSignal {
    std::vector<TileAddress> MergeCards;
    /// Empty for a card target.
    TileAddress Source;
    bool IsMagnet = false;
};

struct GetCoinsForMatchSignal {
    TileAddress Source;
    int64_t CoinAmount = 0;
};

struct MergeItemsCollapseAndMoveToStageTargetSignal {
    std::vector<TileAddress> MergeCards;
    ItemStorageEntry ModifiedState;
    bool IsMagnet = false;
};

struct HandItemsCollapseAndMoveToMergeSignal {
    std::vector<TileAddress> MergeCards;
    BoardCardInitData NewCard;
    /// The cards that the new one covers.
    std::vector<CardVisualChange> ChangedCards;
    bool IsMagnet = false;
};

// Targets.

struct CollectedItemToTargetSignal {
    MatchItem Item;
    ItemStorageEntry ModifiedState;
};

struct HiddenObjectAffectedSignal {
    CardVisualChange VisualChange;
    ::ReduceData ReduceData;
};

struct HiddenObjectCollectedSignal {
    CardVisualChange VisualChange;
    ItemStorageEntry ModifiedState;
};

/// The target at `Target` is complete.
struct StageTargetsReachedSignal {
    std::vector<ItemStorageEntry> Entries;
    TileAddress Target;
    bool IsMagnet = false;
};

struct StageCompleteSignal {
    int Level = 0;
};

/// Follows `StageCompleteSignal`.
struct LevelCompletedSignal {
    int Level = 0;
    int NextLevel = 0;
};

// Boosters.

struct HandItemUndoSignal {
    std::vector<CardVisualChange> VisualChanges;
    CardPositionData TargetPositionOnBoard;
    TileAddress CurrentLocation;
    TileAddress TargetLocation;
};

struct SuperUndoCardsAddedSignal {
    std::vector<TileAddress> RemovedFromHand;
    std::vector<TileAddress> AddedToSuperUndo;
};

struct MagnifierUsedSignal {
    std::vector<TileAddress> CombinedCards;
    std::vector<CardVisualChange> VisualChanges;
};

// Nothing fires these.

struct TargetChangeSignal {
    ItemStorageEntry ModifiedState;
};

struct CollectUnusedItemsSignal {
    std::vector<TileAddress> UnusedCards;
    std::vector<SpecialEffectEntry> UnusedBoosts;
    int CardCoinReward = 0;
    int BoostCoinReward = 0;
};

struct HandItemsCollapseSignal {
    TileAddress FromWhere;
};

struct TilesChangedSignal {
    TileChangeReason Reason = TileChangeReason::None;
    std::vector<int> VisualIndex;
    std::vector<int> StateIndex;
};
