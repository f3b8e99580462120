#pragma once

#include <string>

// No level uses these two.

struct CardMerger {
    bool CanMerge(int /*itemId*/) const { return false; }
};

struct LevelToNameConverter {
    std::string GetLevelName(int /*level*/) const { return "WRONG"; }
};
