#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

/// A tier that is reached at some count, such as a number of spins.
template <class T>
concept IConditionIndex = requires(const T& tier) {
    { tier.Condition } -> std::convertible_to<int>;
};

namespace IConditionIndexListExtensions {

/// The first tier, in the list's order, that is passed on the way from `minValue` up to `condition`; or null.
template <IConditionIndex T>
const T* ClosestItem(const std::vector<T>& tiers, int64_t condition, int64_t minValue) {
    for (const T& tier : tiers) {
        if (tier.Condition > minValue && tier.Condition <= condition)
            return &tier;
    }
    return nullptr;
}

/// The first tier that is reached at exactly `condition`, or null.
template <IConditionIndex T>
const T* CurrentItem(const std::vector<T>& tiers, int condition) {
    return ClosestItem(tiers, condition, int64_t{condition} - 1);
}

} // namespace IConditionIndexListExtensions
