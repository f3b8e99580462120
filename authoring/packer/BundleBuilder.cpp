#include "authoring/packer/BundleBuilder.h"

#include <algorithm>
#include <cstring>

namespace packer {
namespace {

/// Around each picture its edge is repeated, so that filtering never reaches a neighbour.
constexpr uint32_t Padding = 4;
/// Pictures start on multiples of this, so that they stay apart in reduced copies of the page too.
constexpr uint32_t Grid = 4;
/// Small enough that the pages of an atlas decode side by side, and that a screen uploads little it does not show.
constexpr uint32_t PageSide = 1024;
/// A picture of this many pixels gets a page of its own, which is then loaded only if it is shown.
constexpr uint32_t LargePicture = 600 * 600;
constexpr int BleedDistance = 3;

uint32_t Padded(uint32_t side) {
    return (side + 2 * Padding + Grid - 1) / Grid * Grid;
}

/// Gives clear pixels the colour of their visible neighbours; otherwise filtering would darken the outline.
void Bleed(Picture& picture) {
    std::vector<uint8_t> coloured(size_t(picture.Width) * picture.Height);
    for (size_t index = 0; index < coloured.size(); ++index)
        coloured[index] = picture.Pixels[index * 4 + 3] != 0;
    for (int round = 0; round < BleedDistance; ++round) {
        const std::vector<uint8_t> before = coloured;
        const auto spread = [&](size_t from, size_t to) {
            if (before[from] && !coloured[to]) {
                std::memcpy(&picture.Pixels[to * 4], &picture.Pixels[from * 4], 3);
                coloured[to] = true;
            }
        };
        for (size_t y = 0, index = 0; y < picture.Height; ++y) {
            for (size_t x = 0; x < picture.Width; ++x, ++index) {
                if (x > 0 && before[index] != before[index - 1]) {
                    spread(index - 1, index);
                    spread(index, index - 1);
                }
                if (y > 0 && before[index] != before[index - picture.Width]) {
                    spread(index - picture.Width, index);
                    spread(index, index - picture.Width);
                }
            }
        }
    }
}

void Paste(const Picture& picture, Picture& page, uint32_t left, uint32_t top) {
    for (uint32_t row = 0; row < picture.Height + 2 * Padding; ++row) {
        const uint32_t from = std::clamp(row, Padding, picture.Height + Padding - 1) - Padding;
        const uint32_t to = top + row - Padding;
        std::memcpy(page.At(left, to), picture.At(0, from), size_t(picture.Width) * 4);
        for (uint32_t step = 1; step <= Padding; ++step) {
            std::memcpy(page.At(left - step, to), picture.At(0, from), 4);
            std::memcpy(page.At(left + picture.Width - 1 + step, to), picture.At(picture.Width - 1, from), 4);
        }
    }
}

/// A page that is filled in rows, tallest pictures first.
struct Shelves {
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t RowTop = 0;
    uint32_t RowEnd = 0;
    bool Closed = false;

    bool Place(uint32_t width, uint32_t height, BundleFile::Region& region) {
        const bool newRow = RowEnd + width > PageSide;
        const uint32_t top = newRow ? Height : RowTop;
        if (Closed || (Height > 0 && top + height > PageSide))
            return false;
        const uint32_t left = newRow ? 0 : RowEnd;
        region.X = left + Padding;
        region.Y = top + Padding;
        RowTop = top;
        RowEnd = left + width;
        Width = std::max(Width, RowEnd);
        Height = std::max(Height, top + height);
        return true;
    }
};

} // namespace

void BundleBuilder::AddSprite(std::string name, Picture picture) {
    const size_t index = Add(AssetKind::Sprite, std::move(name));
    _file.Assets[index].Place = {0, 0, 0, picture.Width, picture.Height, picture.Border, picture.PixelsPerUnit};
    _pictures.push_back({index, std::move(picture)});
}

size_t BundleBuilder::Add(AssetKind type, std::string name, std::string text) {
    _file.Assets.push_back({.Type = type, .Name = std::move(name), .Text = std::move(text)});
    return _file.Assets.size() - 1;
}

void BundleBuilder::EndMembers(size_t owner) {
    _file.Assets[owner].MemberCount = uint32_t(_file.Assets.size() - owner - 1);
}

std::vector<Picture> BundleBuilder::LayOut() {
    std::ranges::sort(_pictures, {},
                      [](const Pending& each) { return std::pair(-int(each.Image.Height), each.Asset); });
    std::vector<Shelves> layouts;
    for (const Pending& pending : _pictures) {
        BundleFile::Region& region = _file.Assets[pending.Asset].Place;
        const uint32_t width = Padded(region.Width), height = Padded(region.Height);
        const bool alone = region.Width * region.Height >= LargePicture || std::max(width, height) > PageSide;
        region.Page = alone ? uint32_t(layouts.size()) : 0;
        while (region.Page < layouts.size() && !layouts[region.Page].Place(width, height, region))
            ++region.Page;
        if (region.Page == layouts.size()) {
            layouts.emplace_back().Place(width, height, region);
            layouts.back().Closed = alone;
        }
    }
    std::vector<Picture> pages;
    for (const Shelves& layout : layouts)
        pages.push_back(Picture::Blank(layout.Width, layout.Height));
    return pages;
}

std::string BundleBuilder::Finish() {
    std::vector<Picture> pages = LayOut();
    for (Pending& pending : _pictures) {
        const BundleFile::Region& region = _file.Assets[pending.Asset].Place;
        Bleed(pending.Image);
        Paste(pending.Image, pages[region.Page], region.X, region.Y);
    }
    for (const Picture& page : pages)
        _file.Pages.push_back(BundleFile::Page::Pack(page.Width, page.Height, page.Pixels));
    return _file.Write();
}

} // namespace packer
