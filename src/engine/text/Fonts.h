#pragma once

#include "engine/text/Emoji.h"
#include "engine/text/GlyphAtlas.h"

#include <memory>

class Font;
class Resources;

/// The game's typeface, read when it is first needed, the atlas of its glyphs, and the pictures of emoji.
class Fonts {
public:
    explicit Fonts(const Resources& resources);
    ~Fonts();

    Font& Main();
    GlyphAtlas& Atlas() { return _atlas; }
    Emoji& Emojis() { return _emoji; }

private:
    const Resources& _resources;
    std::unique_ptr<Font> _main;
    GlyphAtlas _atlas;
    Emoji _emoji;
};
