#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

class JsonMapper;

/// `Merge` is a slot that waits for a merged item; a `PowerUp` goes to the special bar instead of the hand.
NAMED_ENUM(BoardEntityType, None = 0, Card, Merge, HiddenObject, PowerUp, Train);
NAMED_ENUM(MatchTileState, Gray = 0, Clickable, Collected, Unassigned);
/// `TargetTile` is a gold, carpet or bird tile; `Oscar` is a plain hidden object.
NAMED_ENUM(MatchSpecialType, None = 0, Magnet, Bomb, TargetTile, Oscar, Curtain, Blinds);
/// Whether face-down cards are dealt towards the hand or away from it.
NAMED_ENUM(DifficultyType, Easy = 0, Hard);
NAMED_ENUM(TileChangeReason, None = 0, TapOnCard, Undo, Shuffle, Magnet);

/// A footprint in grid cells, which are half a card wide and half a card high.
struct Size {
    uint8_t SizeX = 2;
    uint8_t SizeY = 2;

    bool operator==(const Size&) const = default;
    void Map(JsonMapper& m);
};

/// As a goal: how many cards of the type earn one use.
struct SpecialTypeCount {
    MatchSpecialType Type = MatchSpecialType::None;
    int Count = 0;

    bool operator==(const SpecialTypeCount&) const = default;
    void Map(JsonMapper& m);
};

/// One special of the level in play.
struct SpecialEffectEntry {
    SpecialTypeCount Goal;
    int CountCurrent = 0;
    /// Uses that are earned and not yet spent.
    int Actives = 0;
    bool Selected = false;
};
