#pragma once

#include "core/math/Hashing.h"
#include "engine/base/Enum.h"

#include <functional>

class JsonMapper;

/// What a level's targets ask for.
struct MatchItem {
    NESTED_ENUM(Type, None = 0, Recipe, Card, HiddenObject, Curtain, ObjectTile, Blinds);

    /// The ids of object tiles. Birds count three at a time, when they match; the others when they are taken.
    static constexpr int GoldTile = 1, CarpetTile = 2, BirdTile = 3;

    Type ItemType = Type::None;
    int ID = 0;

    static MatchItem Card(int id) { return {Type::Card, id}; }
    static MatchItem Recipe(int id) { return {Type::Recipe, id}; }
    static MatchItem HiddenObject(int id) { return {Type::HiddenObject, id}; }
    static MatchItem Curtains(int id) { return {Type::Curtain, id}; }
    static MatchItem ObjectTile(int id) { return {Type::ObjectTile, id}; }
    static MatchItem Blinds(int id) { return {Type::Blinds, id}; }

    auto operator<=>(const MatchItem&) const = default;
    int GetHashCode() const { return Hashing::OfFields(ItemType, ID); }
    void Map(JsonMapper& m);
};

template <>
struct std::hash<MatchItem> : Hashing::ByHashCode {};

struct MatchItemCount {
    MatchItem Target;
    int Count = 0;

    bool operator==(const MatchItemCount&) const = default;
    void Map(JsonMapper& m);
};

/// One target of the level in play, and how far it has come.
struct ItemStorageEntry {
    MatchItemCount TargetCount;
    /// Its place among the level's targets.
    int Index = 0;
    int CurrentCount = 0;

    int LeftToCollect() const { return TargetCount.Count - CurrentCount; }
    bool operator==(const ItemStorageEntry&) const = default;
};
