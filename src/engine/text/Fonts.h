#pragma once

#include "engine/text/GlyphAtlas.h"

#include <memory>

class Font;
class Resources;

/// The game's typeface, read when it is first needed, and the atlas of its glyphs.
class Fonts {
public:
    explicit Fonts(const Resources& resources);
    ~Fonts();

    Font& Main();
    GlyphAtlas& Atlas() { return _atlas; }

private:
    const Resources& _resources;
    std::unique_ptr<Font> _main;
    GlyphAtlas _atlas;
};
