/*
 * Builds generated spins and compares, hashes and converts spin records. The reward checks in the
 * header and AreAll share one tally, Count, which scans the reels.
 */
#include "game/spinner/SpinData.h"

#include "core/math/Hashing.h"

#include <algorithm>

SpinData SpinData::Generated(const SpinResult& result, int animationType) {
    return {.Reels = {result.First, result.Second, result.Third}, .AnimationType = animationType};
}

bool SpinData::AreAll(SpinResultType type) const {
    // Without the size test, four reels with three matches would pass as well.
    return Reels.size() == 3 && Count(type) == 3;
}

bool SpinData::operator==(const SpinData& other) const {
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() == other.IsEmpty();
    return Reels == other.Reels && AnimationType == other.AnimationType && ID == other.ID;
}

int SpinData::GetHashCode() const {
    int reels = 0;
    for (const SpinResultType reel : Reels)
        reels = Hashing::MultiplyXor(reels, 397, static_cast<int>(reel));
    return Hashing::OfFields(reels, AnimationType, ID);
}

SpinData::operator SpinResult() const {
    // The index is checked against the reel count, so a two-reel spin converts to its two symbols
    // and None instead of reading past the vector.
    const auto reel = [this](size_t index) { return index < Reels.size() ? Reels[index] : SpinResultType::None; };
    return {reel(0), reel(1), reel(2)};
}

int SpinData::Count(SpinResultType type) const {
    return static_cast<int>(std::ranges::count(Reels, type));
}
