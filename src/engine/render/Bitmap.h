#pragma once

#include "engine/base/MemoryByKind.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels of a picture or the screen, counted from the top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelRect&) const = default;
    PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(X, other.X), top = std::max(Y, other.Y);
        const int right = std::min(X + Width, other.X + other.Width),
                  bottom = std::min(Y + Height, other.Y + other.Height);
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    /// The least rectangle around both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        const int left = std::min(X, other.X), top = std::min(Y, other.Y);
        return {left, top, std::max(X + Width, other.X + other.Width) - left,
                std::max(Y + Height, other.Y + other.Height) - top};
    }
};

/// Where the pixels of pictures live. Large pictures get pages of their own, which go back to the system as the
/// picture is freed. From a heap they would not: most are decoded on the picture workers, which share a heap with the
/// threads of the GPU's driver, and the driver's long-lived blocks, carved from what a freed picture left written,
/// would keep those pages although they never use most of them.
namespace PictureMemory {

/// From this size a picture's pixels are mapped apart, but for the address sanitizer's build, which keeps them in its
/// heap.
inline constexpr size_t OwnPagesFrom = 256 << 10;

void* Take(size_t bytes);
void Give(void* block, size_t bytes);
/// Gives the whole pages inside a large block of the heap back to the system, for a block that is about to be freed
/// (the packed bytes of pictures, read for a moment): what they held reads as zeros from then on.
void GiveBackPages(const void* block, size_t bytes);

} // namespace PictureMemory

/// Hands out the pixels of pictures, and counts them among the figures of memory.
template <typename T>
struct PictureAllocator {
    using value_type = T;

    PictureAllocator() = default;
    template <typename U>
    PictureAllocator(const PictureAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        T* block = static_cast<T*>(PictureMemory::Take(count * sizeof(T)));
        MemoryByKind::CountPictureBytes(static_cast<std::ptrdiff_t>(count * sizeof(T)));
        return block;
    }
    void deallocate(T* pointer, size_t count) {
        MemoryByKind::CountPictureBytes(-static_cast<std::ptrdiff_t>(count * sizeof(T)));
        PictureMemory::Give(pointer, count * sizeof(T));
    }
    /// Pixels made without a colour are left as they are: whoever asks for them so writes every one.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
    template <typename U>
    bool operator==(const PictureAllocator<U>&) const {
        return true;
    }
};

/// A picture in main memory, top row first. Its colours are not multiplied by alpha unless `Premultiply` was called.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    /// Pixels that the caller writes, every one of them, before anything reads them.
    static Bitmap Unfilled(int width, int height);

    /// Reads the bytes of a PNG, JPEG, WebP or SVG file. Nothing when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The bytes of a PNG file.
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    PixelRect Bounds() const { return {0, 0, _width, _height}; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    void Fill(Pixel colour);
    /// Only within `area`, cut to the bitmap.
    void Fill(Pixel colour, PixelRect area);
    /// Overwrites the pixels under `source`, whose top left corner goes to (x, y). What sticks out is dropped.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Cropped(PixelRect area) const;
    /// The smallest rectangle around everything that is not fully transparent.
    PixelRect InkBounds() const;

    /// Multiplies colours by alpha, after which pixels can be averaged without dark fringes.
    void Premultiply();
    void Desaturate();
    /// Half the width and height, rounded up. Premultiply first.
    Bitmap Halved() const;
    /// The picture's silhouette in premultiplied white, grown by `radius` pixels. It must have room for that.
    Bitmap Dilated(float radius) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel, PictureAllocator<Pixel>> _pixels;
};
