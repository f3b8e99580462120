#pragma once

#include <vector>

class JsonMapper;

/// A row of the spins' coin table: what one, two and three reels of small and of large coins pay, at the village
/// level that is the row's position.
struct SpinRewardConstData {
    int ID = 0;
    std::vector<int> SCs;
    std::vector<int> LCs;

    /// Every column whose name ends in "SC" or "LC" is read, in the order of the names.
    void Map(JsonMapper& m);
};
