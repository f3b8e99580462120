#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Painter.h"

#include <cstddef>
#include <span>
#include <vector>

/// The parts of a target that changed, kept apart where they lie apart: two countdowns at opposite edges are drawn
/// again as two small parts, not as all that lies between them. The parts never overlap, for a pixel drawn twice
/// would blend twice.
class ChangedParts {
public:
    /// Fills `parts`, which it empties first.
    explicit ChangedParts(std::vector<PixelRect>& parts) : _parts(parts) { _parts.clear(); }

    void Add(PixelRect area);
    /// Cuts away what lies outside `all`.
    void KeepWithin(const PixelRect& all);

    /// The pixels that a quad touches, and a pixel more all round, for the edges that a corner's fraction touches.
    static PixelRect Around(const Quad& quad);
    /// Where on the target a quad shows the pixels of `part` of its picture, whose size is `size`. All of the quad,
    /// unless it shows the picture upright and unturned, each axis of the picture along the same of the target.
    static PixelRect Shown(const Quad& quad, const PixelRect& part, const PixelRect& size);

    /// How many shapes at the start of a frame are as in the one before, which is compared with it from the start:
    /// there whole batches of the same picture and count are alike, and their shapes are compared a run at a time.
    /// Two batches that follow each other never share their material, so where a pair of batches differs only in
    /// count, the shapes of the shorter alone may pair up.
    static size_t SameAtStart(std::span<const Painter::Batch> batchesWas, std::span<const Painter::Batch> batchesNow,
                              std::span<const Quad> was, std::span<const Quad> now);
    /// The same at the end of the frames, the last with the last; `now` may stop short of the frame's start.
    static size_t SameAtEnd(std::span<const Painter::Batch> batchesWas, std::span<const Painter::Batch> batchesNow,
                            std::span<const Quad> was, std::span<const Quad> now);

private:
    /// What lies this close is one part: a text's glyphs, a picture and its frame.
    static constexpr int Gap = 24;
    static constexpr size_t MaxParts = 8;

    static bool IsNear(const PixelRect& a, const PixelRect& b);

    std::vector<PixelRect>& _parts;
};
