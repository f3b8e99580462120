#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IFileSystem;

/// One named thing in a bundle. A copy keeps its pictures alive after the bundle is gone.
struct BundleAsset {
    AssetKind Type = AssetKind::Sprite;
    std::string Name;
    /// The sprite itself, or the picture of a material if it has one.
    SpritePtr Picture;
    /// The sprites of an atlas; the sprites and materials of an object storage.
    std::vector<BundleAsset> Members;
    /// The XML of a template or of clips; the colour of a material, as written.
    std::string Text;

    const BundleAsset* FindMember(AssetKind type, std::string_view name) const;
};

/// Where a bundle's bytes were read, so that its pages can be read there again.
struct BundleOrigin {
    /// Must outlive the bundle's pictures, and be safe to read from any thread.
    const IFileSystem* Files = nullptr;
    std::string Path;
};

/// An open bundle: named, typed assets in the order in which they were declared.
class Bundle {
public:
    /// Pages are inflated when they are drawn. `Checked` inflates each once while opening, to prove it sound, and keeps
    /// none of them: that is for bytes from afar.
    enum class Pages { Lazy, Checked };

    /// Throws if the bytes are damaged, or if `crc` is not 0 and not theirs. Safe on any thread.
    ///
    /// With an `origin` the bundle keeps no deflated page: each is read from there whenever it is inflated. A page
    /// whose bytes are no longer those that were opened is then damaged, as a page that does not inflate is.
    static std::shared_ptr<const Bundle> Open(std::string_view bytes, uint32_t crc = 0, Pages pages = Pages::Lazy,
                                              const std::optional<BundleOrigin>& origin = std::nullopt);
    /// Reads the file and opens it with the file as its origin. Throws `FileError` if it cannot be read.
    static std::shared_ptr<const Bundle> OpenFile(const IFileSystem& files, const std::string& path, uint32_t crc = 0);

    const std::vector<BundleAsset>& Assets() const { return _assets; }
    std::vector<BundleAsset> All(AssetKind type) const;
    const BundleAsset* First(AssetKind type) const;
    const BundleAsset* Find(AssetKind type, std::string_view name) const;
    /// Looks among the bundle's own sprites, then inside its atlases and storages. Null if there is none.
    SpritePtr FindSprite(std::string_view name) const;
    /// What the bundle's assets hold: their texts, and each of their pictures that a renderer has uploaded, at full
    /// size (once, however many sprites share it).
    size_t HeldBytes() const;

private:
    std::vector<BundleAsset> _assets;
};

using BundlePtr = std::shared_ptr<const Bundle>;
