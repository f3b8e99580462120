#pragma once

class JsonMapper;

/// The points that an event awards for what a spin shows.
struct Points {
    int Attack = 0;
    int DoubleAttack = 0;
    int Raid = 0;
    /// A festival triple that the point-target batches trade in.
    int NormalSpin = 0;
    /// Spins with one, two or three festival symbols.
    int OneSymbol = 0;
    int TwoSymbol = 0;
    int ThreeSymbol = 0;

    bool operator==(const Points&) const = default;
    void Map(JsonMapper& m);
};
