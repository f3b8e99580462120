#pragma once

#include "game/match/records/CardVisualData.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

struct PairtileLayoutData;

/// A layout in play: each array has one element for each layout index.
struct PairtileBoard {
    explicit PairtileBoard(const PairtileLayoutData& layout);

    bool Contains(int index) const { return index >= 0 && index < ArrayCount; }
    /// Whether something lies there now.
    bool IsInPlay(int index) const {
        return States[index] == MatchTileState::Gray || States[index] == MatchTileState::Clickable;
    }

    int ArrayCount;
    std::vector<int> X, Y, Z, OffsetX, OffsetY;
    std::vector<BoardEntityType> EntityType;
    std::vector<MatchSpecialType> Specials;
    std::vector<int> SpecialIds;
    std::vector<Size> TileSize;
    /// The item ids. That of a face-down card may change when it is dealt.
    std::vector<int> Visuals;
    std::vector<MatchTileState> States;
};

/// The super-undo slots above the hand.
struct PairtileExtraBoard {
    static constexpr int ExtraTilesRow = 3;

    /// Gives each tile the smallest free key.
    std::vector<TileAddress> Add(std::span<const TileData> tiles);
    std::optional<int> GetBoardIndex(int key) const;

    std::map<int, TileData> ExtraTiles;
};
