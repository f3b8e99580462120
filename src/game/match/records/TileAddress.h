#pragma once

#include "core/math/Hashing.h"
#include "engine/base/Enum.h"

#include <functional>
#include <string>

NAMED_ENUM(TileLocation, None = 0, Board, Hand, SuperUndo, Target, PowerUp);

/// Any place where a card can be.
struct TileAddress {
    TileLocation Location = TileLocation::None;
    /// The layout index, hand slot, super-undo key or target's index; in the special bar, the special type's number.
    int Index = 0;

    static TileAddress Board(int index) { return {TileLocation::Board, index}; }
    static TileAddress Hand(int index) { return {TileLocation::Hand, index}; }
    static TileAddress SuperUndo(int index) { return {TileLocation::SuperUndo, index}; }
    static TileAddress Target(int index) { return {TileLocation::Target, index}; }
    static TileAddress PowerUp(int index) { return {TileLocation::PowerUp, index}; }

    auto operator<=>(const TileAddress&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Location, Index); }
    std::string ToString() const { return "Location: " + ::ToString(Location) + " Index: " + std::to_string(Index); }
};

template <>
struct std::hash<TileAddress> : Hashing::ByHashCode {};

/// Super-undo slots first, then the hand, then the board.
inline bool OrderByHandAddresses(TileAddress a, TileAddress b) {
    return a.Location > b.Location;
}

/// The item at an address.
struct TileId {
    TileAddress Address;
    int Value = 0;
};

/// A card in the hand or in a super-undo slot.
struct TileData {
    int ItemId = 0;
    /// The layout index that it came from.
    int BoardIndex = 0;

    bool operator==(const TileData&) const = default;
};
