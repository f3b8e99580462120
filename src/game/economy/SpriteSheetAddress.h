#pragma once

#include <string>

/// A sprite, or one sprite of a sheet, among the resources.
struct SpriteSheetAddress {
    std::string Path;
    std::string SpriteName;

    bool operator==(const SpriteSheetAddress&) const = default;
};
