#pragma once

#include "core/math/Hashing.h"

#include <functional>
#include <string>

class JsonMapper;

/// The key of the level, reward, specials and difficulty tables. `Variant` is the sublevel.
struct LevelId {
    int Level = 0;
    int Variant = 0;
    int Difficulty = 0;

    bool operator==(const LevelId&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Level, Variant, Difficulty); }
    void Map(JsonMapper& m);
};

/// The key of the layout table.
struct PairtileId {
    int Level = 0;
    int SubLevel = 0;

    auto operator<=>(const PairtileId&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Level, SubLevel); }
    /// As in "12_2".
    std::string ToString() const { return std::to_string(Level) + "_" + std::to_string(SubLevel); }
    void Map(JsonMapper& m);
};

template <>
struct std::hash<LevelId> : Hashing::ByHashCode {};
template <>
struct std::hash<PairtileId> : Hashing::ByHashCode {};

/// Links the player's level number to the layout that is played for it.
struct LevelSubData {
    int LevelId = 0;
    int DefinedLevel = 0;
    int DefinedSubLevel = 0;
    int PlayerDifficulity = 0;
    int LevelDifficulity = 1;

    PairtileId LayoutKey() const { return {DefinedLevel, DefinedSubLevel}; }
    ::LevelId TableKey() const { return {DefinedLevel, DefinedSubLevel, LevelDifficulity}; }
};
