#pragma once

#include "core/math/Hashing.h"

#include <functional>
#include <string>

/// One sprite among the resources: `Path` is its atlas, or the sprite's own full name.
struct SpriteSheetAddress {
    std::string Path;
    std::string SpriteName;

    static SpriteSheetAddress Empty() { return {}; }

    bool operator==(const SpriteSheetAddress&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Hashing::OfString(Path), Hashing::OfString(SpriteName)); }
    std::string ToString() const { return Path + "#" + SpriteName; }
};

template <>
struct std::hash<SpriteSheetAddress> : Hashing::ByHashCode {};
