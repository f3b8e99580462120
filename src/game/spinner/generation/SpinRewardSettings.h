#pragma once

#include <cstdint>

class JsonMapper;

/// What the results of one batch pay: coins for one to three reels of small and of large coins (the large on top of
/// the small), and the coin value of the offensive triples.
struct SpinRewardSettings {
    int64_t S1 = 0;
    int64_t S2 = 0;
    int64_t S3 = 0;
    int64_t L1 = 0;
    int64_t L2 = 0;
    int64_t L3 = 0;
    int64_t Attack = 0;
    int64_t DoubleAttack = 0;
    int64_t Raid = 0;
    int64_t DoubleRaid = 0;
    /// The victim of an attack has a shield.
    bool IsShielded = false;

    bool operator==(const SpinRewardSettings&) const = default;

    /// Each product is truncated toward zero.
    SpinRewardSettings operator*(double factor) const;
    /// These wrap, as 64-bit products do.
    SpinRewardSettings operator*(int64_t factor) const;
    SpinRewardSettings operator*(int factor) const { return *this * int64_t{factor}; }

    void Map(JsonMapper& m);
};
