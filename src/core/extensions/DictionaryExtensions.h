/*
 * Look-ups that report absence through a null pointer, a fallback or an empty optional, so callers
 * need no check beforehand.
 */
#pragma once

#include <optional>
#include <utility>

namespace DictionaryExtensions {

/// Null for a missing key. Unlike `operator[]` it never inserts.
template <class Map, class Key>
auto* TryGetValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    // Points at the value inside the map, so writing through it changes the entry.
    return found == map.end() ? nullptr : &found->second;
}

template <class Map, class Key>
typename Map::mapped_type TryGet(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto* value = TryGetValue(map, key);
    return value ? *value : std::move(fallback);
}

} // namespace DictionaryExtensions

namespace StackExtensions {

template <class Stack>
std::optional<typename Stack::value_type> TryPop(Stack& stack) {
    if (stack.empty())
        return std::nullopt;
    // Moved out first, because `pop` destroys the element and returns nothing.
    auto top = std::move(stack.top());
    stack.pop();
    return top;
}

} // namespace StackExtensions
