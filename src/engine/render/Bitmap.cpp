// Always optimised: these loops touch every pixel of every picture.
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Under the address sanitizer every picture comes from its heap, which watches each block's edges and reuse.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

size_t WholePages(size_t bytes) {
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

uint8_t ScaleByAlpha(int channel, int alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// The rounded mean of each channel, (sum + 2) / 4, worked out for two channels at a time: each has sixteen bits of
/// room in the word, which four of them at most 255 and the rounding never fill.
Pixel MeanOfFour(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr uint64_t Lanes = 0x0000'00FF'0000'00FF;
    const auto spread = [](Pixel pixel) {
        uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        // Red and blue in the low lanes of the two halves, green and alpha in the high ones.
        return (uint64_t(word) & 0x00FF'00FF) | (uint64_t(word & 0xFF00'FF00) << 24);
    };
    const uint64_t sum = spread(a) + spread(b) + spread(c) + spread(d) + 0x0000'0002'0000'0002 * 0x1'0001;
    const uint64_t mean = (sum >> 2) & (Lanes | Lanes << 16);
    const uint32_t word = uint32_t(mean & 0x00FF'00FF) | uint32_t((mean >> 24) & 0xFF00'FF00);
    Pixel pixel;
    std::memcpy(&pixel, &word, sizeof word);
    return pixel;
}

bool IsDeepInside(const Bitmap& bitmap, int x, int y) {
    const auto solid = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < bitmap.Width() && row < bitmap.Height() &&
               bitmap.At(column, row).A == 255;
    };
    return solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

/// Adds a white disc with a soft edge, one pixel wide, that fades out at `reach`.
void StampDisc(Bitmap& bitmap, int centreX, int centreY, float reach) {
    const int extent = static_cast<int>(reach);
    for (int y = std::max(0, centreY - extent); y <= std::min(bitmap.Height() - 1, centreY + extent); ++y) {
        for (int x = std::max(0, centreX - extent); x <= std::min(bitmap.Width() - 1, centreX + extent); ++x) {
            Pixel& pixel = bitmap.At(x, y);
            if (pixel.A == 255)
                continue;
            const int squared = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY);
            const float cover = std::clamp(reach - std::sqrt(static_cast<float>(squared)), 0.0f, 1.0f);
            const uint8_t alpha = std::max(pixel.A, static_cast<uint8_t>(cover * 255));
            pixel = {alpha, alpha, alpha, alpha};
        }
    }
}

} // namespace

void* PictureMemory::Take(size_t bytes) {
    if (Sanitized || bytes < OwnPagesFrom)
        return ::operator new(bytes);
    void* block = mmap(nullptr, WholePages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void PictureMemory::Give(void* block, size_t bytes) {
    if (!block)
        return;
    if (Sanitized || bytes < OwnPagesFrom)
        ::operator delete(block);
    else
        munmap(block, WholePages(bytes));
}

void PictureMemory::GiveBackPages(const void* block, size_t bytes) {
    if (bytes < OwnPagesFrom)
        return;
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t first = (start + page - 1) / page * page, end = (start + bytes) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

Bitmap Bitmap::Unfilled(int width, int height) {
    Bitmap bitmap;
    bitmap._width = std::max(width, 0);
    bitmap._height = std::max(height, 0);
    bitmap._pixels.resize(static_cast<size_t>(bitmap._width) * bitmap._height);
    return bitmap;
}

void Bitmap::Fill(Pixel colour) {
    std::ranges::fill(_pixels, colour);
}

void Bitmap::Fill(Pixel colour, PixelRect area) {
    const PixelRect within = area.Intersection(Bounds());
    for (int y = within.Y; y < within.Y + within.Height; ++y)
        std::fill_n(&At(within.X, y), within.Width, colour);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap part(area.Width, area.Height);
    part.Paste(*this, -area.X, -area.Y);
    return part;
}

PixelRect Bitmap::InkBounds() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).A == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Bitmap::Premultiply() {
    // Most pixels of a picture are solid or clear, and those are quick.
    for (Pixel& p : _pixels) {
        if (p.A == 255)
            continue;
        p = p.A == 0 ? Pixel{} : Pixel{ScaleByAlpha(p.R, p.A), ScaleByAlpha(p.G, p.A), ScaleByAlpha(p.B, p.A), p.A};
    }
}

void Bitmap::Desaturate() {
    for (Pixel& p : _pixels)
        p.R = p.G = p.B = static_cast<uint8_t>((77 * p.R + 150 * p.G + 29 * p.B) >> 8);
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Unfilled((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const Pixel* above = &At(0, 2 * y);
        const Pixel* below = &At(0, std::min(2 * y + 1, _height - 1));
        Pixel* into = &half.At(0, y);
        for (int x = 0; x < half._width; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, _width - 1);
            const Pixel a = above[left], b = above[right], c = below[left], d = below[right];
            // Four alike, as in the clear parts of an atlas, are their own mean.
            if (a == b && a == c && a == d) {
                into[x] = a;
                continue;
            }
            into[x] = MeanOfFour(a, b, c, d);
        }
    }
    return half;
}

Bitmap Bitmap::Dilated(float radius) const {
    Bitmap grown(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (IsDeepInside(*this, x, y))
                grown.At(x, y) = {255, 255, 255, 255};
            else if (const uint8_t alpha = At(x, y).A)
                StampDisc(grown, x, y, radius + alpha / 255.0f); // Coverage tells where in the pixel the edge lies.
        }
    }
    return grown;
}
