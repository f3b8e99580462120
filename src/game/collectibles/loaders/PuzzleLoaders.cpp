/*
 * Supplies single puzzle images cut from sprite bundles. For each loader, GetAddress names the
 * bundle to fetch and FillFromResponse picks one sprite from it by index. An empty optional from
 * either means that there is no image for the key. The constructors publish the loaders through
 * Instance.
 */
#include "game/collectibles/loaders/PuzzleLoaders.h"

#include "assets/core/ResourceRefcountService.h"
#include "data/Library.h"
#include "engine/assets/Bundle.h"
#include "engine/json/JsonMapper.h"

REGISTER_SERVICE(PuzzleIconLoader);
REGISTER_SERVICE(PuzzlePieceLoader);
REGISTER_SWEPT_CACHE(PuzzleIconLoader, 50);
REGISTER_SWEPT_CACHE(PuzzlePieceLoader, 60);

namespace {

/// The sprite at `index` of a bundle's sprites, which are kept in the order of the maps or pieces.
const BundleAsset* SpriteAt(const IAsyncResourceResponse& response, int index) {
    const auto* assets = response.As<std::vector<BundleAsset>>();
    // A response of another type, an index out of range and an asset without a picture all end as
    // null.
    if (!assets || index < 0 || index >= static_cast<int>(assets->size()))
        return nullptr;
    const BundleAsset& asset = (*assets)[index];
    return asset.Picture ? &asset : nullptr;
}

} // namespace

void PuzzleSheetManifest::Map(JsonMapper& m) {
    m("LEVEL", Level);
    Address.Map(m);
}

PuzzleIconLoader::PuzzleIconLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(2);
}

std::optional<ResourceBundleAddress> PuzzleIconLoader::GetAddress(const int& key) {
    ManifestAddress row;
    // The icons have no manifest row, so a local one is made here. The key plays no part: every
    // icon comes from the same bundle.
    row.Uri = StringHash(AssetBundleID);
    row.IsLocal = true;
    ResourceBundleAddress address = AddressIn(std::string("content/Android/") + AssetBundleID + "/", true, row);
    address.Type = AssetKind::Sprite;
    return address;
}

std::optional<PuzzleIcon> PuzzleIconLoader::FillFromResponse(const IAsyncResourceResponse& response, const int& key) {
    // The album key is the sprite's index, so key 4 takes the fifth sprite.
    const BundleAsset* icon = SpriteAt(response, key);
    return icon ? std::optional(PuzzleIcon{key, icon->Picture}) : std::nullopt;
}

PuzzlePieceLoader::PuzzlePieceLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

std::optional<ResourceBundleAddress> PuzzlePieceLoader::GetAddress(const PuzzlePieceAddress& key) {
    // Only the map selects the sheet; the piece's order matters once the sheet has arrived.
    const auto row = _library->Get<PuzzleSheetManifest, int>(key.Location);
    return row ? AddressOf(row->Address, "puzzles", AssetKind::Sprite) : std::nullopt;
}

std::optional<PuzzlePieceResource> PuzzlePieceLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                       const PuzzlePieceAddress& key) {
    const BundleAsset* piece = SpriteAt(response, key.Order);
    return piece ? std::optional(PuzzlePieceResource{key, piece->Picture}) : std::nullopt;
}
