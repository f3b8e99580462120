#pragma once

#include "engine/base/Enum.h"
#include "game/match/rules/MatchBoardLogicalState.h"
#include "game/match/rules/RecipeBook.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levels {

constexpr int FirstRecipeItem = 31;
constexpr int BirdItem = 50;
/// The largest X or Y of a card's corner.
constexpr int LastCell = 12;

/// Cards that do not overlap.
using Layer = std::vector<CellRect>;

struct Face {
    int Item = 0;
    std::string Colour;
    std::string Outline;
};

NAMED_ENUM(Tier, Breather, Normal, Hard, Super);
NAMED_ENUM(Feature, Stacked, Decks, Hidden, Curtains, Blinds, Gold, Carpet, Bird, Magnet, Bomb, Merge, Chain);

/// A line of levels.txt.
struct LevelPlan {
    int Number = 0;
    Layer Shape;
    int Cards = 0;
    int Kinds = 0;
    levels::Tier Tier = Tier::Normal;
    std::map<Feature, int> Features;

    int CountOf(Feature feature) const { return Features.contains(feature) ? Features.at(feature) : 0; }
    /// What the player is told: 1 ordinary, 2 hard, 3 super hard.
    int DifficultyVisual() const { return std::max(1, static_cast<int>(Tier)); }
};

/// The files of the folder "source".
struct Source {
    explicit Source(const std::filesystem::path& folder);

    uint64_t Seed = 0;
    std::vector<LevelPlan> Levels;
    std::map<int, Face> Faces;
    /// The item that each recipe begins with. The next two ids follow from it.
    std::vector<int> RecipeBases;
    RecipeBook Recipes;
};

} // namespace levels
