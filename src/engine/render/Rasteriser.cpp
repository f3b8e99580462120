// Always optimised: a screenshot blends tens of millions of pixels.
#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using Channels = uint16_t __attribute__((ext_vector_type(4)));
using Bytes = uint8_t __attribute__((ext_vector_type(4)));

constexpr int FractionBits = 16;

Channels Widen(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

// The weights add up to 256, so a channel reaches at most 255 * 256 = 65280, which fits in 16
// bits.
Channels Mix(Channels from, Channels to, uint16_t weightOf256) {
    return (from * static_cast<uint16_t>(256 - weightOf256) + to * weightOf256) >> 8;
}

// Divides by 255 with rounding, by shifts alone: 255 * 255 + 128 = 65153, then 65407 >> 8 = 255,
// so white leaves a colour unchanged.
Channels Multiply(Channels a, Channels b) {
    const Channels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// The colour at a fixed-point position, where whole numbers are the centres of texels.
Channels Sample(const Bitmap& source, int64_t u, int64_t v) {
    const auto column = [&](int64_t x) { return static_cast<int>(std::clamp<int64_t>(x, 0, source.Width() - 1)); };
    const auto row = [&](int64_t y) { return static_cast<int>(std::clamp<int64_t>(y, 0, source.Height() - 1)); };
    // Beyond the border the edge texel repeats, so nothing is read outside the bitmap.
    const int left = column(u >> FractionBits), right = column((u >> FractionBits) + 1);
    const int top = row(v >> FractionBits), bottom = row((v >> FractionBits) + 1);
    // The top 8 of the 16 fraction bits are the weight: 98304, or 1.5 texels, gives column 1 and
    // 128 of 256.
    const uint16_t across = (u >> 8) & 255, down = (v >> 8) & 255;
    return Mix(Mix(Widen(source.At(left, top)), Widen(source.At(right, top)), across),
               Mix(Widen(source.At(left, bottom)), Widen(source.At(right, bottom)), across), down);
}

void Blend(Pixel& target, Channels colour) {
    // The colour is premultiplied, so it is added as it is. With an alpha of 0 the target keeps
    // all of its own: 200 over 100 makes 300, cut to 255.
    const Channels sum = colour + Multiply(Widen(target), static_cast<uint16_t>(255 - colour.w));
    target = std::bit_cast<Pixel>(__builtin_convertvector(__builtin_elementwise_min(sum, Channels(255)), Bytes));
}

/// The first pixel whose centre is not before `position`, kept within [low, high].
int FirstPixel(double position, int low, int high) {
    // A centre right on the position counts: 2.5 gives 2, 2.6 gives 3. Both the first pixel and
    // the excluded end come from here, so shapes that share an edge neither overlap nor leave a
    // gap.
    return static_cast<int>(std::clamp<double>(std::ceil(position - 0.5), low, high));
}

double EdgeAt(const Vertex& upper, const Vertex& lower, double y) {
    return upper.X + (y - upper.Y) * (lower.X - upper.X) / (lower.Y - upper.Y);
}

/// A texture coordinate as a linear function of the screen position, in fixed-point texels.
struct Gradient {
    double PerX, PerY, AtOrigin;

    Gradient(const Vertex& a, const Vertex& b, const Vertex& c, double area, float Vertex::* axis, int texels) {
        const double scale = static_cast<double>(texels) * (1 << FractionBits);
        const double toB = (b.*axis - a.*axis) * scale, toC = (c.*axis - a.*axis) * scale;
        PerX = (toB * (c.Y - a.Y) - toC * (b.Y - a.Y)) / area;
        PerY = (toC * (b.X - a.X) - toB * (c.X - a.X)) / area;
        // Goes back half a texel, so that whole numbers are centres, and adds 128, half of the
        // 1/256 step that `Sample` keeps, so that its shift rounds to the nearest.
        AtOrigin = a.*axis * scale - (1 << FractionBits) / 2 + 128 - PerX * a.X - PerY * a.Y;
    }

    int64_t At(double x, double y) const { return std::llround(AtOrigin + PerX * x + PerY * y); }
};

void FillTriangle(Bitmap& target, PixelRect clip, const Bitmap& source, Channels tint, std::array<Vertex, 3> corners) {
    std::ranges::sort(corners, {}, &Vertex::Y);
    const auto& [top, middle, bottom] = corners;
    // Twice the signed area. The sign follows the winding and cancels out in the gradients, which
    // divide by it, so slivers near zero are left out.
    const double area = double{middle.X - top.X} * (bottom.Y - top.Y) - double{bottom.X - top.X} * (middle.Y - top.Y);
    if (!std::isfinite(area) || std::abs(area) < 1e-4)
        return;
    const Gradient across(top, middle, bottom, area, &Vertex::U, source.Width());
    const Gradient down(top, middle, bottom, area, &Vertex::V, source.Height());
    const int64_t stepU = std::llround(across.PerX), stepV = std::llround(down.PerX);

    const int endRow = FirstPixel(bottom.Y, clip.Y, clip.Y + clip.Height);
    for (int row = FirstPixel(top.Y, clip.Y, clip.Y + clip.Height); row < endRow; ++row) {
        const double y = row + 0.5;
        const double longEdge = EdgeAt(top, bottom, y);
        // The row's centre is never above the chosen edge's upper end and always above its lower
        // one, so `EdgeAt` does not divide by zero.
        const double shortEdge = y < middle.Y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        const int begin = FirstPixel(std::min(longEdge, shortEdge), clip.X, clip.X + clip.Width);
        const int end = FirstPixel(std::max(longEdge, shortEdge), clip.X, clip.X + clip.Width);
        // Worked out afresh for each row, so that the rounding of the steps adds up along one row
        // at most.
        int64_t u = across.At(begin + 0.5, y), v = down.At(begin + 0.5, y);
        for (int x = begin; x < end; ++x, u += stepU, v += stepV)
            Blend(target.At(x, row), Multiply(Sample(source, u, v), tint));
    }
}

} // namespace

void Rasteriser::Draw(Bitmap& target, PixelRect clip, const Bitmap& source, std::span<const Quad> quads) {
    // Cut to the target, as `FillTriangle` writes wherever the clip lets it.
    const int left = std::max(clip.X, 0), top = std::max(clip.Y, 0);
    clip = {left, top, std::min(clip.X + clip.Width, target.Width()) - left,
            std::min(clip.Y + clip.Height, target.Height()) - top};
    if (clip.IsEmpty())
        return;
    for (const Quad& quad : quads) {
        const Channels tint = Widen(quad[0].Tint);
        FillTriangle(target, clip, source, tint, {quad[0], quad[1], quad[2]});
        FillTriangle(target, clip, source, tint, {quad[0], quad[2], quad[3]});
    }
}
