#pragma once

#include "game/match/records/CardTypes.h"
#include "game/match/records/TileAddress.h"

#include <vector>

// How the rules describe cards to the views.

/// A grid cell and a layer, of which 0 is the top.
struct CardCoordinate {
    int X = 0;
    int Y = 0;
    int Z = 0;

    bool operator==(const CardCoordinate&) const = default;
    int GetHashCode() const { return Hashing::OfFields(X, Y, Z); }
};

struct CardOffset {
    int X = 0;
    int Y = 0;

    bool operator==(const CardOffset&) const = default;
    int GetHashCode() const { return Hashing::OfFields(X, Y); }
};

struct CardPositionData {
    CardCoordinate Coordinate;
    CardOffset Offset;

    bool operator==(const CardPositionData&) const = default;
};

struct CardVisualData {
    /// The item id, which is the N of the sprite "card_N".
    int VisualId = 0;
    int SpecialId = 0;
    bool Interactable = false;
    /// Face down.
    bool IsCovered = false;
    BoardEntityType Type = BoardEntityType::None;
    MatchSpecialType SpecialType = MatchSpecialType::None;
    /// The footprint as laid out. It means something only for a hidden object.
    int SizeX = 0;
    int SizeY = 0;

    bool operator==(const CardVisualData&) const = default;
};

struct CardVisualChange {
    TileAddress Location;
    CardVisualData Visual;

    bool operator==(const CardVisualChange&) const = default;
};

struct CardPositionChange {
    TileAddress Location;
    CardPositionData Position;
};

struct BoardCardInitData {
    TileAddress Location;
    CardVisualData VisualData;
    CardPositionData PositionData;

    bool operator==(const BoardCardInitData&) const = default;
};

struct BoardCards {
    std::vector<BoardCardInitData> Cards;
};

/// A card that the bomb has thrown.
struct TileMovement {
    CardVisualChange VisualChange;
    CardPositionData EndPosition;
};

/// Blinds have lost rows at their lower end.
struct ReduceData {
    int Index = 0;
    /// The rows that this move has freed.
    int Reduced = 0;

    bool operator==(const ReduceData&) const = default;
};
