/*
 * Generic helpers over lists, sequences and maps. They build new results and leave their input as
 * it was, except `AddAll`, which writes into its target. Several rest on one another: `Select`
 * runs on `SelectIndexed`, while `None` and `All` are both phrased through `Any`.
 */
#pragma once

#include "engine/base/Format.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace CollectionExtensions {

// The element type without const and reference, so that results can store elements by value.
template <class Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template <class Sequence>
std::vector<ElementOf<Sequence>> AsList(const Sequence& sequence) {
    return {std::begin(sequence), std::end(sequence)};
}

template <class List>
ElementOf<List> TryGet(const List& list, int64_t index, ElementOf<List> fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

/// Starts over at the end of the list. A negative index gives the fallback.
template <class List>
ElementOf<List> GetAtModulo(const List& list, int64_t index, ElementOf<List> fallback = {}) {
    // With 3 elements, index 7 gives element 1. The empty check has to come before the modulo,
    // which would otherwise divide by zero.
    return index < 0 || std::empty(list) ? fallback : list[index % std::ssize(list)];
}

/// Every chunk has exactly `size` elements: an incomplete last one is padded with default values, or left out.
template <class Sequence>
auto Chunked(const Sequence& sequence, int size, bool includeIncomplete = true) {
    std::vector<std::vector<ElementOf<Sequence>>> chunks;
    // This also keeps the modulo below from dividing by zero.
    if (size <= 0)
        return chunks;
    // The next free slot in the last chunk; 0 means that a new chunk is due. Elements 1 to 5 in
    // chunks of 2 give {1, 2}, {3, 4} and {5, 0}, and `filled` ends at 1, which marks the last
    // chunk as incomplete.
    int filled = 0;
    for (const auto& element : sequence) {
        if (filled == 0)
            chunks.emplace_back(size);
        chunks.back()[filled] = element;
        filled = (filled + 1) % size;
    }
    if (filled > 0 && !includeIncomplete)
        chunks.pop_back();
    return chunks;
}

// `std::type_identity_t` keeps `element` out of the deduction, so `T` follows from the list alone
// and the element converts to it.
template <class T>
std::vector<T> Concat(std::vector<T> list, std::type_identity_t<T> element) {
    list.push_back(std::move(element));
    return list;
}

template <class Sequences>
auto Flatten(const Sequences& sequences) {
    std::vector<ElementOf<ElementOf<Sequences>>> elements;
    for (const auto& inner : sequences)
        elements.insert(elements.end(), std::begin(inner), std::end(inner));
    return elements;
}

/// The results of `block(element, index)`.
template <class Sequence, class Block>
auto SelectIndexed(const Sequence& sequence, Block block) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Block, const ElementOf<Sequence>&, int>>> results;
    for (const auto& element : sequence)
        results.push_back(block(element, static_cast<int>(results.size())));
    return results;
}

template <class Sequence, class Block>
auto Select(const Sequence& sequence, Block block) {
    // `std::invoke` lets `block` be a pointer to a member as well as a function.
    return SelectIndexed(sequence, [&](const auto& element, int) { return std::invoke(block, element); });
}

/// Whether `test(element, index)` passes for some element.
template <class Sequence, class Test>
bool Any(const Sequence& sequence, Test test) {
    for (int index = 0; const auto& element : sequence) {
        if (test(element, index++))
            return true;
    }
    return false;
}

template <class Sequence, class Test>
bool None(const Sequence& sequence, Test test) {
    return !Any(sequence, test);
}

template <class Sequence, class Test>
bool All(const Sequence& sequence, Test test) {
    // Passes when no element fails, so an empty sequence passes too. `test` gets the element and
    // its index, as in `Any`.
    return None(sequence, std::not_fn(test));
}

template <class Sequence, class TextOf = std::identity>
std::string JoinToString(const Sequence& sequence, std::string_view separator, TextOf textOf = {}) {
    std::string text;
    // `before` is empty for the first element and the separator from then on, so no separator
    // leads or trails.
    for (std::string_view before; const auto& element : sequence)
        text += Format("{}{}", std::exchange(before, separator), std::invoke(textOf, element));
    return text;
}

/// The values of `other` replace those under the same keys.
template <class Map, class Other>
void AddAll(Map& target, const Other& other) {
    for (const auto& [key, value] : other)
        target.insert_or_assign(key, value);
}

/// The last element for each key.
template <class Sequence, class KeyOf>
auto Deduplicate(const Sequence& sequence, KeyOf keyOf) {
    using Element = ElementOf<Sequence>;
    // The result is sorted by key and does not keep the order of the sequence.
    std::map<std::remove_cvref_t<std::invoke_result_t<KeyOf, const Element&>>, Element> elements;
    for (const auto& element : sequence)
        elements.insert_or_assign(std::invoke(keyOf, element), element);
    return elements;
}

} // namespace CollectionExtensions
