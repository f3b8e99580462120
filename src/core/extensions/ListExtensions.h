#pragma once

#include "core/Saturating.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <functional>
#include <vector>

/// What the standard algorithms lack. A returned pointer is null for "none", and points into the list.
namespace ListExtensions {

template <class List>
auto* GetByIndex(List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A negative index gives the first element.
template <class T>
T GetByIndexOrLast(const std::vector<T>& list, int64_t index) {
    return list.empty() ? T{} : list[std::clamp<int64_t>(index, 0, std::ssize(list) - 1)];
}

template <class T>
T GetLast(const std::vector<T>& list, std::type_identity_t<T> fallback = {}) {
    return list.empty() ? fallback : list.back();
}

/// Removes and returns the last element.
template <class T>
T Pop(std::vector<T>& list, std::type_identity_t<T> fallback = {}) {
    if (list.empty())
        return fallback;
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// Removes and returns the first element.
template <class T>
T Dequeue(std::vector<T>& list, std::type_identity_t<T> fallback = {}) {
    if (list.empty())
        return fallback;
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// `values` must be another list.
template <class T, class Values>
void AddRange(std::vector<T>& list, const Values& values) {
    list.insert(list.end(), std::begin(values), std::end(values));
}

/// The first position of `item`, or -1.
template <class T, class Item>
int IndexOf(const std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
T GetRandom(const std::vector<T>& list, Random& random, std::type_identity_t<T> fallback = {}) {
    return list.empty() ? fallback : list[random.Next(static_cast<int>(list.size()))];
}

template <class T, class Test>
const T* GetRandomWhere(const std::vector<T>& list, Random& random, Test test) {
    std::vector<const T*> passing;
    for (const T& item : list) {
        if (std::invoke(test, item))
            passing.push_back(&item);
    }
    return GetRandom(passing, random);
}

/// The element whose share of the total weight holds `roll`, which lies from 0 to 1. Never one without weight.
template <class T, class WeightOf>
const T* GetByWeight(const std::vector<T>& list, double roll, WeightOf weightOf) {
    const auto weight = [&](const T& item) { return std::max(0.0, static_cast<double>(std::invoke(weightOf, item))); };
    double total = 0;
    for (const T& item : list)
        total += weight(item);
    double reached = 0;
    for (const T& item : list) {
        const double share = weight(item);
        reached += share;
        if (share > 0 && reached >= total * roll)
            return &item;
    }
    return nullptr;
}

template <class T, class WeightOf>
const T* GetRandomWeighted(const std::vector<T>& list, Random& random, WeightOf weightOf) {
    return GetByWeight(list, random.NextDouble(), weightOf);
}

/// Moves one element, keeping the order of the others. False for an index outside the list, or with nothing to pass.
template <class T>
bool SetIndex(std::vector<T>& list, int currentIndex, int desiredIndex) {
    if (list.size() < 2 || !GetByIndex(list, currentIndex) || !GetByIndex(list, desiredIndex))
        return false;
    T item = std::move(list[currentIndex]);
    list.erase(list.begin() + currentIndex);
    list.insert(list.begin() + desiredIndex, std::move(item));
    return true;
}

template <class T, class Item>
bool SetFirst(std::vector<T>& list, const Item& item) {
    return SetIndex(list, IndexOf(list, item), 0);
}

template <class T, class Item>
bool SetLast(std::vector<T>& list, const Item& item) {
    return SetIndex(list, IndexOf(list, item), static_cast<int>(list.size()) - 1);
}

/// Cuts the list down to `count`; it never grows. True when something was removed.
template <class T>
bool SetCount(std::vector<T>& list, int count) {
    const auto kept = std::clamp<int64_t>(count, 0, std::ssize(list));
    const bool shrinks = kept < std::ssize(list);
    list.erase(list.begin() + kept, list.end());
    return shrinks;
}

/// Of equal values the earliest wins.
template <class T, class ValueOf>
const T* GetMax(const std::vector<T>& list, ValueOf valueOf) {
    return list.empty() ? nullptr : &*std::ranges::max_element(list, {}, valueOf);
}

template <class T, class ValueOf>
const T* GetMin(const std::vector<T>& list, ValueOf valueOf) {
    return list.empty() ? nullptr : &*std::ranges::min_element(list, {}, valueOf);
}

/// Sorts by a key that is computed once for each element. Equal keys keep their order.
template <class T, class KeyOf>
void SmartSort(std::vector<T>& list, KeyOf keyOf, bool reverse = false) {
    std::vector<std::pair<std::remove_cvref_t<std::invoke_result_t<KeyOf, const T&>>, size_t>> keys;
    for (const T& item : list)
        keys.emplace_back(std::invoke(keyOf, item), keys.size());
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const auto& a, const auto& b) { return reverse ? b.first < a.first : a.first < b.first; });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(list[key.second]));
    list = std::move(sorted);
}

/// The same for values that count only to the first decimal: 0.31 and 0.35 are equal.
template <class T, class ValueOf>
void SmartSortByTenths(std::vector<T>& list, ValueOf valueOf, bool reverse = false) {
    SmartSort(list, [&](const T& item) { return Saturating::Truncate(std::invoke(valueOf, item) * 10); }, reverse);
}

} // namespace ListExtensions
