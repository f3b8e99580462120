#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/system/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Random;

/// What a roll puts on the tile where it lands.
NAMED_ENUM(BoardTileItemType, None = 0, Collectible = 1, ItemPack = 2, Card = 3, Gift = 4, Chest = 5, LargePrize = 6,
           Attack = 7, Raid = 8);

/// The phase of one roll. A new roll starts only in `None`.
NAMED_ENUM(BoardGameState, None = 0, RollingDice = 1, MovingPiece = 2, OrderAnimation = 3, Reward = 4);

/// What a tile of the board is, as the board's model says.
NAMED_ENUM(BoardTileKind, Blank = 0, Common = 1, Home = 2, Card = 3, LargePrize = 4);

/// The answer of the completion test: `Last` is the last board's orders done, in the "board_game" group.
NAMED_ENUM(BoardCompleteType, None = 0, Full = 1, Last = 2);

/// The animation that a tile plays at its next render.
NAMED_ENUM(BoardPieceAnimation, Idle = 0, Appear = 1, Collect = 2, Disappear = 3, Landed = 4);

/// The key of a predefined roll: its board, and its place in that board's sequence.
struct BoardSpinDataGetter {
    int BoardId = 0;
    int RollId = 0;

    bool operator==(const BoardSpinDataGetter&) const = default;
};

template <>
struct std::hash<BoardSpinDataGetter> {
    size_t operator()(const BoardSpinDataGetter& key) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(key.BoardId) * 397u ^ static_cast<uint32_t>(key.RollId));
    }
};

/// An item kind as the key of its picture.
struct BoardItem {
    int Id = 0;
    BoardTileItemType ItemType = BoardTileItemType::None;

    bool operator==(const BoardItem&) const = default;
};

template <>
struct std::hash<BoardItem> {
    size_t operator()(const BoardItem& item) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(item.ItemType) ^ static_cast<uint32_t>(item.Id) * 397u);
    }
};

/// A board's picture on the board map, open or locked.
struct BoardMapAsset {
    int Level = 0;
    bool Locked = false;

    bool operator==(const BoardMapAsset&) const = default;
};

template <>
struct std::hash<BoardMapAsset> {
    size_t operator()(const BoardMapAsset& asset) const noexcept {
        return static_cast<size_t>((asset.Locked ? 1u : 0u) ^ static_cast<uint32_t>(asset.Level) * 397u);
    }
};

/// One tile as the board reports it.
struct BoardPieceData {
    Vec3 Position;
    BoardTileKind PieceType = BoardTileKind::Blank;
};

/// The two faces that show a roll's total.
struct DiceValues {
    int DiceOne = 0;
    int DiceTwo = 0;

    bool operator==(const DiceValues&) const = default;

    /// Any pair of faces from 1 to 6 that adds up to `total`, drawn alike.
    static DiceValues Generate(int total, Random& random);
};

/// One item waiting on a tile of the current board.
struct BoardItemPlacementData {
    BoardTileItemType Type = BoardTileItemType::None;
    /// A collectible's, pack's or roll's id; 1 for a gift; a chest's number from 1.
    int ItemId = 0;
    /// For packs and the large prize, the currency shown.
    CurrencyType CurrencyType = CurrencyType::None;
    /// The tile's index + 1.
    int TileId = 0;
    /// The roll whose landing collects it.
    int RollId = 0;
    /// It may show once the roll index has reached this.
    int CanAppearAfterRoll = 0;
    /// For chests, the seconds that it stays once it has shown up.
    int ChestAppearLength = 0;

    bool operator==(const BoardItemPlacementData&) const = default;
};

struct BoardChestInfoViewData;

/// One tile of the loaded board, which the scene, its views and the board game's service share.
struct BoardPieceViewData {
    BoardPieceData Data;
    /// 0: no item.
    int ItemId = 0;
    int ImageId = 0;
    bool IsMystery = false;
    BoardPieceAnimation AnimationType = BoardPieceAnimation::Idle;
    BoardTileItemType ItemType = BoardTileItemType::None;
    int64_t Amount = 0;
    /// No chest timer while empty.
    DateTime ChestEndTime;
    std::shared_ptr<BoardChestInfoViewData> ChestInfoView;
    /// The coins that passing or landing on the tile gave.
    int64_t PassingReward = 0;
    bool Disabled = false;
    Event<> Dirtied;
    /// Shows `PassingReward`.
    Event<> UpdateState;
};

using BoardPieces = std::vector<std::shared_ptr<BoardPieceViewData>>;
