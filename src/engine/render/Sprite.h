#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named part of a texture.
struct Sprite {
    std::string Name;
    std::shared_ptr<Texture> Source;
    PixelRect Region;
    /// The natural size in canvas units, whatever the resolution of the texture.
    Vec2 Size;
    /// The edges that keep their size when the sprite is stretched, in canvas units.
    Insets Border;

    /// All of `texture`, one canvas unit a pixel. Null for a null texture.
    static SpritePtr Whole(std::shared_ptr<Texture> texture, std::string name = {});
};
