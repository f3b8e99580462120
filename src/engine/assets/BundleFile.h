#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The numbers are stored in bundles.
enum class AssetKind : uint8_t { Sprite, Atlas, Material, ObjectStorage, Template, Clips };

/// A bundle as it is stored. The packer writes it and the game reads it, so it uses nothing else of the engine.
/// The file is "PTB1", the CRC-32 of all that follows, then the pages and the assets; numbers are little-endian.
struct BundleFile {
    static constexpr uint32_t LargestPageSide = 4096;

    struct Page {
        uint32_t Width = 0;
        uint32_t Height = 0;
        /// RGBA with straight alpha, top row first, deflated.
        std::string Packed;
        /// Set by `Read`: where the deflated bytes lie in what it read, how many there are, and their CRC-32.
        size_t Offset = 0;
        size_t Size = 0;
        uint32_t Crc = 0;

        static Page Pack(uint32_t width, uint32_t height, std::span<const uint8_t> pixels);
        /// Throws if the bytes are not exactly such a picture. `pixels` has four bytes for each pixel.
        void UnpackInto(std::span<std::byte> pixels) const;
        /// Throws as `UnpackInto` would, without keeping the pixels.
        void Check() const;
    };

    /// Where a sprite lies, in pixels from the top left of its page.
    struct Region {
        uint32_t Page = 0;
        uint32_t X = 0;
        uint32_t Y = 0;
        uint32_t Width = 0;
        uint32_t Height = 0;
        /// Nine-slice borders: left, top, right, bottom.
        std::array<uint32_t, 4> Border{};
        float PixelsPerUnit = 1;
    };

    struct Asset {
        AssetKind Type = AssetKind::Sprite;
        std::string Name;
        /// How many of the assets right after this one are its members: the sprites of an atlas, the picture of a
        /// material, the sprites and materials (with their pictures) of an object storage.
        uint32_t MemberCount = 0;
        /// Of a sprite.
        Region Place;
        /// The XML of a template or of clips; the colour of a material.
        std::string Text;
    };

    std::vector<Page> Pages;
    std::vector<Asset> Assets;
    /// The checksum that manifests list. Set by `Read`.
    uint32_t Crc = 0;

    std::string Write() const;
    /// Throws if the bytes are damaged, or describe anything that lies outside its page or its list. Without
    /// `keepPages` each page's `Packed` is left empty, for whoever can read its bytes again where they came from.
    static BundleFile Read(std::string_view bytes, bool keepPages = true);
    static uint32_t Checksum(std::string_view bytes);
};
