#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

/// Random numbers (SplitMix64). One seed gives the same results on every platform, which the standard library's
/// distributions and `std::shuffle` do not promise. Not for secrets.
class Random {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(uint64_t seed) : _state(seed) {}

    void Seed(uint64_t seed) { _state = seed; }

    uint64_t NextBits();
    /// From `min` up to, but not including, `max`. An empty range gives `min`.
    int Range(int min, int max) { return static_cast<int>(Range(int64_t{min}, int64_t{max})); }
    int64_t Range(int64_t min, int64_t max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to, but not including, `count`.
    int Next(int count) { return Range(0, count); }
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to, but not including, 1.
    double NextDouble();
    /// A version 4 UUID in lower case, with hyphens.
    std::string NewGuid();

    template <class List>
    void Shuffle(List& list) {
        for (auto n = static_cast<int>(std::size(list)); n > 1; --n) {
            using std::swap;
            swap(list[Next(n)], list[n - 1]);
        }
    }

private:
    uint64_t _state;
};

/// A second generator, for picks from lists and their shuffles, so that those leave the draws of the first alone.
class ListRandom : public Random {
public:
    using Random::Random;
};
