#pragma once

#include "authoring/levels/Source.h"
#include "game/match/rules/PairtileState.h"

class Random;

namespace levels {

/// Gives a built board its items, marks and targets. Both sublevels come from one dealer, and so look alike.
class Dealer {
public:
    Dealer(const Source& source, const LevelPlan& plan, PairtileLayoutData board, Random& random);

    /// At `pressure` 0 the cards of a triple are uncovered one after another, and towards 1 ever further apart.
    /// Below 0 and above 1 the board has fewer or more kinds than planned.
    LevelSetup Deal(DifficultyType steering, double pressure, Random& random) const;

    static constexpr double MinPressure = -1, MaxPressure = 2.5;

private:
    void PlacePowerUps(Feature feature, MatchSpecialType type, Random& random);
    void PlaceFrames(Feature feature, int id, Random& random);
    void ChooseFaces(Random& random);
    /// The plain cards that lie face up, and carry no mark yet.
    std::vector<int> UnmarkedCards() const;
    std::vector<int> RandomOrderOfTaps(Random& random) const;
    std::vector<int> Triples(int count, int kinds, Random& random) const;
    void MarkBirds(PairtileLayoutData& layout, const std::vector<int>& order) const;
    std::vector<MatchItemCount> Targets(const PairtileLayoutData& layout) const;

    const Source& _source;
    const LevelPlan& _plan;
    PairtileLayoutData _board;
    MatchBoardLogicalState _tree;
    /// The most distinct first. The first is the recipe's base, if there is a recipe.
    std::vector<int> _faces;
    std::optional<MatchItemCount> _recipe;
    int _recipeTriples = 0;
};

} // namespace levels
