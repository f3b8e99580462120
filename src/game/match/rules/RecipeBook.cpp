/*
 * Keeps merge recipes in two maps, one for each direction, that change together in Add. As no item
 * has two sources or two results, following the reverse map gives a single chain, and refusing
 * circles lets that walk end.
 */
#include "game/match/rules/RecipeBook.h"

bool RecipeBook::Add(int from, int to) {
    // The front of the chain is its base item. After 1 to 2 and 2 to 3, adding 3 to 1 finds base 1
    // and is refused, as is a recipe from an item to itself.
    if (_recipes.contains(from) || _reverseRecipes.contains(to) || GetFullRecipe(from, true).front() == to)
        return false;
    _recipes[from] = to;
    _reverseRecipes[to] = from;
    return true;
}

std::optional<int> RecipeBook::ResultOf(int itemId) const {
    const auto found = _recipes.find(itemId);
    return found == _recipes.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> RecipeBook::GetFullRecipe(int targetId, bool includeSelf) const {
    std::vector<int> chain;
    if (includeSelf)
        chain.push_back(targetId);
    for (auto step = _reverseRecipes.find(targetId); step != _reverseRecipes.end();
         step = _reverseRecipes.find(step->second))
        chain.insert(chain.begin(), step->second);
    return chain;
}
