/*
 * Turns the stored form of a bundle into a tree of named assets whose pictures inflate only when
 * needed. Open reads and verifies the bytes, makes one lazy texture for each page, then folds the
 * flat list of assets into owners and members that point at those textures. With an origin, a
 * page's bytes are dropped and read again for each inflation, so the file must stay as it was. The
 * finished bundle is handed out as const.
 */
#include "engine/assets/Bundle.h"

#include "engine/base/Format.h"
#include "engine/system/IFileSystem.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

using PageTextures = std::vector<std::shared_ptr<Texture>>;

Bitmap Inflated(const BundleFile::Page& page) {
    // The page fills its pixels exactly, or fails.
    Bitmap bitmap = Bitmap::Unfilled(int(page.Width), int(page.Height));
    page.UnpackInto(std::as_writable_bytes(bitmap.Pixels()));
    return bitmap;
}

/// The page as it was opened, read again from its origin.
BundleFile::Page Reread(const BundleFile::Page& page, const BundleOrigin& origin) {
    BundleFile::Page read = page;
    read.Packed = origin.Files->ReadRange(origin.Path, page.Offset, page.Size);
    // A short read is caught by the size, and changed bytes by the checksum that was taken at
    // opening. Inflating other bytes at the old offset would otherwise give a wrong picture or a
    // misleading error.
    if (read.Packed.size() != page.Size || BundleFile::Checksum(read.Packed) != page.Crc)
        Fail("a page of the bundle is damaged: {} has changed since it was opened", origin.Path);
    return read;
}

std::shared_ptr<Texture> TextureOfPage(BundleFile::Page page, Bundle::Pages when,
                                       const std::shared_ptr<const BundleOrigin>& origin) {
    // This needs the packed bytes, so it comes before they are dropped below, and Open has them
    // kept whenever pages are checked.
    if (when == Bundle::Pages::Checked)
        page.Check();
    // Taken first, because the page is moved into the closure in both branches.
    const int width = int(page.Width), height = int(page.Height);
    // The page stays deflated until it is drawn; a worker may inflate it.
    if (!origin)
        return Texture::Lazy(width, height, [page = std::make_shared<const BundleFile::Page>(std::move(page))] {
            return Inflated(*page);
        });
    // Only where its bytes lie is kept.
    page.Packed = std::string();
    return Texture::Lazy(width, height, [page = std::move(page), origin] {
        const BundleFile::Page read = Reread(page, *origin);
        Bitmap pixels = Inflated(read);
        PictureMemory::GiveBackPages(read.Packed.data(), read.Packed.size());
        return pixels;
    });
}

// Indexes the pages without a check of its own: BundleFile::Read has already refused a sprite
// whose page or rectangle does not exist. A width of 100 pixels at 50 pixels per unit becomes 2
// units, and the borders are scaled alike.
SpritePtr SpriteOnPage(const BundleFile::Asset& asset, const PageTextures& pages) {
    const BundleFile::Region& place = asset.Place;
    const auto units = [&](uint32_t pixels) { return float(pixels) / place.PixelsPerUnit; };
    const auto [left, top, right, bottom] = place.Border;
    return std::make_shared<Sprite>(Sprite{asset.Name,
                                           pages[place.Page],
                                           {int(place.X), int(place.Y), int(place.Width), int(place.Height)},
                                           {units(place.Width), units(place.Height)},
                                           {units(left), units(top), units(right), units(bottom)}});
}

// Each owner is followed directly by its members, so a step of 1 + MemberCount reaches the next
// sibling. An atlas with two sprites and then a template are four records: the first step skips
// three, the second one, and the result holds two assets. The members are built by the recursive
// call.
std::vector<BundleAsset> AssetsFrom(std::span<BundleFile::Asset> stored, const PageTextures& pages) {
    // Kept as long as the bundle is open: exactly as many as there are, rather than room grown by doubling.
    size_t count = 0;
    for (auto rest = stored; !rest.empty(); rest = rest.subspan(1 + rest.front().MemberCount))
        ++count;
    std::vector<BundleAsset> assets;
    assets.reserve(count);
    for (; !stored.empty(); stored = stored.subspan(1 + stored.front().MemberCount)) {
        BundleFile::Asset& record = stored.front();
        // The text is moved out of the record, but the name is copied, because SpriteOnPage still
        // reads it below.
        BundleAsset asset{record.Type, record.Name, nullptr, AssetsFrom(stored.subspan(1, record.MemberCount), pages),
                          std::move(record.Text)};
        if (asset.Type == AssetKind::Sprite)
            asset.Picture = SpriteOnPage(record, pages);
        else if (asset.Type == AssetKind::Material && !asset.Members.empty())
            asset.Picture = std::exchange(asset.Members, {}).front().Picture;
        assets.push_back(std::move(asset));
    }
    return assets;
}

const BundleAsset* FindAmong(const std::vector<BundleAsset>& assets, AssetKind type, std::string_view name) {
    const auto found = std::ranges::find_if(
        assets, [&](const BundleAsset& asset) { return asset.Type == type && asset.Name == name; });
    // Points into the vector, so it is valid only while the bundle or asset that was searched
    // lives. Of two assets with the same type and name, the first wins.
    return found == assets.end() ? nullptr : &*found;
}

} // namespace

const BundleAsset* BundleAsset::FindMember(AssetKind type, std::string_view name) const {
    return FindAmong(Members, type, name);
}

BundlePtr Bundle::Open(std::string_view bytes, uint32_t crc, Pages pages, const std::optional<BundleOrigin>& origin) {
    // The packed bytes are kept only if they will be used: by textures without an origin, or by
    // the check.
    BundleFile file = BundleFile::Read(bytes, !origin || pages == Pages::Checked);
    if (crc != 0 && crc != file.Crc)
        Fail("the bundle's checksum is {}, not the expected {}", file.Crc, crc);

    const auto shared = origin ? std::make_shared<const BundleOrigin>(*origin) : nullptr;
    PageTextures textures;
    // One texture for each page, in the same order, since a region names its page by index.
    for (BundleFile::Page& page : file.Pages)
        textures.push_back(TextureOfPage(std::move(page), pages, shared));
    auto bundle = std::make_shared<Bundle>();
    bundle->_assets = AssetsFrom(file.Assets, textures);
    return bundle;
}

size_t Bundle::HeldBytes() const {
    // Sprites of one atlas usually share a texture; the set lets its pixels count only once.
    std::unordered_set<const Texture*> pictures;
    size_t bytes = 0;
    // A lambda cannot name itself, so it is passed to itself to walk down the members.
    auto count = [&](auto& self, const BundleAsset& asset) -> void {
        bytes += asset.Name.size() + asset.Text.size();
        if (asset.Picture && asset.Picture->Source && asset.Picture->Source->IsUploaded() &&
            pictures.insert(asset.Picture->Source.get()).second)
            bytes +=
                static_cast<size_t>(asset.Picture->Source->Width()) * asset.Picture->Source->Height() * sizeof(Pixel);
        for (const BundleAsset& member : asset.Members)
            self(self, member);
    };
    for (const BundleAsset& asset : _assets)
        count(count, asset);
    return bytes;
}

BundlePtr Bundle::OpenFile(const IFileSystem& files, const std::string& path, uint32_t crc) {
    // The file is read whole on a picture worker, and only what its pages are is kept.
    const std::string bytes = files.Read(path);
    // The bundle may not refer to these local bytes: names and texts are copied, and the pages
    // keep only their offsets.
    BundlePtr bundle = Open(bytes, crc, Pages::Lazy, BundleOrigin{&files, path});
    PictureMemory::GiveBackPages(bytes.data(), bytes.size());
    return bundle;
}

std::vector<BundleAsset> Bundle::All(AssetKind type) const {
    std::vector<BundleAsset> assets;
    std::ranges::copy_if(_assets, std::back_inserter(assets), [&](const auto& asset) { return asset.Type == type; });
    return assets;
}

const BundleAsset* Bundle::First(AssetKind type) const {
    const auto found = std::ranges::find(_assets, type, &BundleAsset::Type);
    return found == _assets.end() ? nullptr : &*found;
}

const BundleAsset* Bundle::Find(AssetKind type, std::string_view name) const {
    return FindAmong(_assets, type, name);
}

SpritePtr Bundle::FindSprite(std::string_view name) const {
    const BundleAsset* sprite = Find(AssetKind::Sprite, name);
    // Goes one level down, holder by holder in declared order, and stops at the first match.
    for (auto holder = _assets.begin(); !sprite && holder != _assets.end(); ++holder)
        sprite = holder->FindMember(AssetKind::Sprite, name);
    return sprite ? sprite->Picture : nullptr;
}
