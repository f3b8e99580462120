#pragma once

#include <map>
#include <optional>
#include <vector>

/// What three of an item merge into.
class RecipeBook {
public:
    /// Refuses a recipe that repeats a `from` or a `to`, or that would close a circle.
    bool Add(int from, int to);
    std::optional<int> ResultOf(int itemId) const;
    /// The chain that leads to `targetId`, base item first.
    std::vector<int> GetFullRecipe(int targetId, bool includeSelf) const;

private:
    std::map<int, int> _recipes;
    std::map<int, int> _reverseRecipes;
};
