#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

/// An open bundle: named, typed assets in the order in which they were declared.
class Bundle {
public:
    /// Pages are inflated when they are drawn. `Checked` inflates each once while opening, to prove it sound, and keeps
    /// none of them: that is for bytes from afar.
    enum class Pages { Lazy, Checked };

    /// Throws if the bytes are damaged, or if `crc` is not 0 and not theirs. Safe on any thread.
    static std::shared_ptr<const Bundle> Open(std::string_view bytes, uint32_t crc = 0, Pages pages = Pages::Lazy);

    const std::vector<BundleAsset>& Assets() const { return _assets; }
    std::vector<BundleAsset> All(AssetKind type) const;
    const BundleAsset* First(AssetKind type) const;
    const BundleAsset* Find(AssetKind type, std::string_view name) const;
    /// Looks among the bundle's own sprites, then inside its atlases and storages. Null if there is none.
    SpritePtr FindSprite(std::string_view name) const;

private:
    std::vector<BundleAsset> _assets;
};

using BundlePtr = std::shared_ptr<const Bundle>;
