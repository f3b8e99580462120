/*
 * Implements access by reel index, counting, comparison and text output for a three-reel result.
 * Exact equality and its hash work on the reels in order, while similarity ignores the order by
 * comparing checksums.
 */
#include "economy/records/SpinResult.h"

#include "core/math/Hashing.h"
#include "economy/records/SpinResultExtensions.h"
#include "engine/json/JsonFields.h"

SpinResultType SpinResult::GetByIndex(int index) const {
    switch (index) {
    case 0: return First;
    case 1: return Second;
    case 2: return Third;
    default: return SpinResultType::None;
    }
}

void SpinResult::SetByIndex(int index, SpinResultType value) {
    switch (index) {
    case 0: First = value; break;
    case 1: Second = value; break;
    case 2: Third = value; break;
    default: break;
    }
}

int SpinResult::GetCount(SpinResultType value) const {
    // Each comparison adds 1 if true, so the result runs from 0 to 3.
    return (First == value) + (Second == value) + (Third == value);
}

bool SpinResult::SameAmount(const SpinResult& first, const SpinResult& second, SpinResultType compareUsing) {
    // Position doesn't matter: Raid, Raid, None and None, Raid, Raid both count two raids.
    return first.GetCount(compareUsing) == second.GetCount(compareUsing);
}

bool SpinResult::Similar(const SpinResult& first, const SpinResult& second) {
    return SpinResultExtensions::GetCheckSum(first) == SpinResultExtensions::GetCheckSum(second);
}

int SpinResult::GetHashCode() const {
    return Hashing::OfFields(First, Second, Third);
}

// Adds to the end of `builder` and keeps what it already holds.
void SpinResult::ToShortString(std::string& builder) const {
    builder += std::to_string(static_cast<int>(First));
    builder += '-';
    builder += std::to_string(static_cast<int>(Second));
    builder += '-';
    builder += std::to_string(static_cast<int>(Third));
}

std::string SpinResult::ToString() const {
    // The `::` is needed because this member hides the free function of the same name.
    return ::ToString(First) + ' ' + ::ToString(Second) + ' ' + ::ToString(Third);
}

size_t SpinResultSimilarityComparer::operator()(const SpinResult& result) const {
    // Hashes by the same checksum that `Similar` compares, so results that count as equal also
    // share a hash, as unordered containers require.
    return static_cast<size_t>(SpinResultExtensions::GetCheckSum(result));
}

JSON_FIELDS(SpinResult, First, Second, Third)
