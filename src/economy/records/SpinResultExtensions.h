#pragma once

#include "economy/records/SpinResult.h"

#include <cstdint>

class Random;

/// A random source as the spin generation shared with a server would draw from it. The game itself uses `Random`.
class IRand {
public:
    virtual ~IRand() = default;

    /// From `minVal` up to, but not including, `maxVal`.
    virtual int Next(int minVal, int maxVal) = 0;
    virtual int Next(int maxVal) = 0;
    virtual double Next(double minVal, double maxVal) = 0;
    virtual double Next() = 0;
};

/// Questions about one result. None of them changes it.
namespace SpinResultExtensions {

inline SpinResultType GetByIndex(const SpinResult& result, int index) {
    return result.GetByIndex(index);
}

/// A sum that counts each symbol in a digit of base 4 of its own, so that it does not depend on the order of the
/// reels. Symbols from 17 on wrap onto the digits of 1 to 4 (`Mummy` counts as `SmallCoins`), and three `Spade`
/// overflow the 32 bits in which the sum is taken.
int64_t GetCheckSum(const SpinResult& result);

inline bool IsSimilar(const SpinResult& result, const SpinResult& other) {
    return SpinResult::Similar(result, other);
}
inline bool SameCount(const SpinResult& first, const SpinResult& other, SpinResultType compareUsing) {
    return SpinResult::SameAmount(first, other, compareUsing);
}

inline bool IsTriple(const SpinResult& result, SpinResultType type) {
    return result == SpinResult::Triple(type);
}
inline bool IsAttack(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Attack);
}
inline bool IsDoubleAttack(const SpinResult& result) {
    return IsTriple(result, SpinResultType::DoubleAttack);
}
inline bool IsRaid(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Raid);
}
inline bool IsDoubleRaid(const SpinResult& result) {
    return IsTriple(result, SpinResultType::DoubleRaid);
}
inline bool IsAnyRaid(const SpinResult& result) {
    return IsRaid(result) || IsDoubleRaid(result);
}
inline bool IsShield(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Shields);
}
inline bool IsEnergy(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Energy);
}
inline bool IsCleo(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Cleo);
}
inline bool IsBonusWheel(const SpinResult& result) {
    return IsTriple(result, SpinResultType::BonusWheel);
}
/// There is no sphinx symbol: three mummies are the sphinx.
inline bool IsTripleMummy(const SpinResult& result) {
    return IsTriple(result, SpinResultType::Mummy);
}
inline bool IsSphinx(const SpinResult& result) {
    return IsTripleMummy(result);
}

/// Swaps each reel in turn with one drawn from all three. Not every order is equally likely, which the batches'
/// odds were tuned with, so keep it.
SpinResult Shuffle(const SpinResult& input, Random& random);
SpinResult Shuffle(const SpinResult& input, IRand& random);

} // namespace SpinResultExtensions
