#pragma once

#include "engine/animation/Ease.h"

#include <string_view>
#include <vector>

/// One "time:value easing" of a list of keys, with the value still as words. Every function throws on bad text.
struct KeyText {
    float Time = 0;
    std::vector<std::string_view> Words;
    Ease Arrival = Ease::Linear;

    static std::vector<KeyText> ParseList(std::string_view text);
    static float Number(std::string_view word);
};
