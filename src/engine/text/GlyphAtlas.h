#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// Glyphs rasterised at the sizes at which they appear on screen, packed into shared textures.
class GlyphAtlas {
public:
    /// Larger glyphs have to be stretched.
    static constexpr float MaxPixelsPerEm = 400;

    struct Glyph {
        /// Null for a glyph without ink.
        Texture* Page = nullptr;
        PixelRect Region;
        /// The top left corner, in pixels to the right of and below the pen.
        int X = 0, Y = 0;
    };

    /// The glyph grown by `outline` pixels. Both sizes count in quarter pixels. Valid until `Trim`.
    const Glyph& Get(Font& font, char32_t code, float pixelsPerEm, float outline);
    /// Starts afresh once sizes that are no longer shown have piled up, so that the pages hold no more than
    /// `MaxRows` rows between frames; and, looking every `LookEvery` seconds, once the glyphs asked for since the
    /// last look fill less than a quarter of more than one page, as after screens were left: what is drawn next is
    /// rasterised anew, and the rest is not kept. Call between frames, with the frame's time in seconds.
    void Trim(double now);
    /// Changes whenever a glyph given before may have moved or gone, and at each look, by which the glyphs of a text
    /// shown since are asked for again; no two atlases share one. Shapes kept from the same revision still hold.
    uint64_t Revision() const { return _revision; }
    /// What the pages hold, in bytes.
    size_t Bytes() const;
    /// A page is as wide as this, and the pages together at most this tall between frames: those of one screen fit
    /// well within, and glyphs asked for once at sizes that came and went (a zoom, a counter that swells) pile up
    /// only so far.
    static constexpr int PageWidth = 1024;
    static constexpr int MaxRows = PageWidth;
    static constexpr double LookEvery = 10;

private:
    struct Entry {
        Glyph Picture;
        /// The look during which it was last asked for.
        uint32_t Look = 0;
    };

    static uint64_t NewRevision();
    /// Counts the glyph as asked for since the last look.
    const Glyph& Use(Entry& entry);
    void StartAfresh();
    Glyph Add(const Font::Picture& picture, float outline);
    PixelRect Reserve(int width, int height);

    std::unordered_map<uint64_t, Entry> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    /// The height of all pages.
    int _rows = 0;
    /// What is taken of the row being filled on the last page.
    PixelRect _shelf;
    uint32_t _look = 1;
    uint64_t _revision = NewRevision();
    double _lookedAt = 0;
    /// The pixels of the glyphs asked for since the last look.
    size_t _usedArea = 0;
};
