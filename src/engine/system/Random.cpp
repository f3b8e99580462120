/*
 * Each draw advances one 64-bit state by a fixed step and mixes the result, so the seed and the
 * order of calls decide every number.
 */
#include "engine/system/Random.h"

#include "engine/base/Format.h"

#include <random>

Random::Random() {
    std::random_device device;
    _state = uint64_t{device()} << 32 | device();
}

uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int64_t Random::Range(int64_t min, int64_t max) {
    if (max <= min)
        return min;
    // Subtracted unsigned, since the distance from a negative `min` can exceed an `int64_t`.
    const uint64_t count = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    // The draws below this would make the smallest results a little more likely than the rest.
    const uint64_t firstFair = -count % count;
    uint64_t bits = NextBits();
    // For a count of 10, 2^64 leaves 6 over: draws 0 to 5 are thrown back.
    while (bits < firstFair)
        bits = NextBits();
    return static_cast<int64_t>(static_cast<uint64_t>(min) + bits % count);
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

std::string Random::NewGuid() {
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    // The fixed 4 is the version; 0x8000 sets the variant above 14 random bits.
    return Format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                  0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}
