#pragma once

#include "game/match/records/CardTypes.h"
#include "game/match/records/LevelId.h"
#include "game/match/records/MatchItem.h"

#include <vector>

// The rows of the tables in resources/Pairtile, which authoring/levels writes.

/// Each array has one element for each card, bottom first: only a higher index covers.
struct PairtileLayoutData {
    int ID = 0;
    PairtileId Info;
    std::vector<int> X, Y, Z, OffsetX, OffsetY, ItemId;
    std::vector<BoardEntityType> EntityType;
    std::vector<MatchSpecialType> Specials;
    std::vector<int> SpecialId;
    std::vector<Size> TileSize;

    /// Whether the arrays are equally long.
    bool IsWellFormed() const;
    bool operator==(const PairtileLayoutData&) const = default;
    void Map(JsonMapper& m);
};

struct PairtileLevelData {
    int ID = 0;
    ::LevelId LevelId;
    std::vector<MatchItemCount> Targets;

    void Map(JsonMapper& m);
};

struct PairtileSpecialsData {
    int ID = 0;
    ::LevelId LevelId;
    std::vector<SpecialTypeCount> Specials;

    void Map(JsonMapper& m);
};

struct MatchLevelDiffData {
    int ID = 0;
    ::LevelId LevelId;
    DifficultyType Difficulty = DifficultyType::Easy;
    /// Steering begins when at most this many cards are still face down.
    int Target = 0;

    void Map(JsonMapper& m);
};

/// A recipe: three `From` merge into one `To`.
struct PairtileCardRelationshipData {
    int ID = 0;
    int From = 0;
    int To = 0;

    void Map(JsonMapper& m);
};

struct PairtileDifficultyOverrideData {
    int Level = 0;
    int Difficulty = 0;
};
