#pragma once

#include <string>

// No level uses these two.

struct CardMerger {
    bool CanMerge(int /*itemId*/) const { return false; }
};

class LevelToNameConverter {
public:
    std::string GetLevelName(int /*level*/) const { return "WRONG"; }
};
