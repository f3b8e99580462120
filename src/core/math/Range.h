#pragma once

/// A run of integers, which a `for` loop can walk.
struct Range {
    int First = 0;
    int Length = 0;

    Range() = default;
    explicit Range(int length) : Length(length) {}
    Range(int start, int length) : First(start), Length(length) {}
    static Range From(int start) { return {start, 0}; }

    int Last() const { return First + Length - 1; }
    bool operator==(const Range&) const = default;

    struct Iterator {
        int Value;

        int operator*() const { return Value; }
        void operator++() { ++Value; }
        /// The end is read afresh at every step, so the range may change during the loop.
        bool operator==(const Range* range) const { return Value > range->Last(); }
    };
    Iterator begin() const { return {First}; }
    const Range* end() const { return this; }
};
