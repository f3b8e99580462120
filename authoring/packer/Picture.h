#pragma once

#include "authoring/packer/File.h"

#include <array>
#include <cstdint>

namespace packer {

/// A bitmap on its way into an atlas: RGBA with straight alpha, top row first.
struct Picture {
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<uint8_t> Pixels;
    /// Nine-slice borders in pixels: left, top, right, bottom.
    std::array<uint32_t, 4> Border{};
    float PixelsPerUnit = 1;

    static Picture Blank(uint32_t width, uint32_t height);
    /// A `side` above 0 scales the picture to that many pixels, square.
    static Picture FromWebP(const std::string& bytes, int side = 0);
    static Picture FromSvg(const std::string& text);
    std::string ToPng() const;
    std::string ToJpeg() const;

    /// The form in which one step hands a picture to the next, as a file "*.picture".
    static Picture Load(const File& file);
    std::string Save() const;

    uint8_t* At(uint32_t x, uint32_t y) { return &Pixels[(size_t(y) * Width + x) * 4]; }
    const uint8_t* At(uint32_t x, uint32_t y) const { return &Pixels[(size_t(y) * Width + x) * 4]; }
};

} // namespace packer
