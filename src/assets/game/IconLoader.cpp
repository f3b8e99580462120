/*
 * Loads icons by looking up the key's row in the icon manifest, turning it into a bundle address,
 * and taking the picture from the bundle that arrives. The base loader calls the two overrides.
 */
#include "assets/game/IconLoader.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/AssetManifests.h"
#include "data/Library.h"

REGISTER_SERVICE(IconLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::Icon, IconLoader);

std::optional<ResourceBundleAddress> IconLoader::GetAddress(const IconAsset& key) {
    const auto row = _library->Get<IconAssetManifest, IconAsset>(key);
    return row ? AddressOf(row->Address, "icons", AssetKind::Sprite) : std::nullopt;
}

std::optional<IconAssetResource> IconLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                              const IconAsset& key) {
    const BundleAsset* icon = OnlyAsset(response);
    // Without an asset in the response there is no resource, rather than one with a null sprite.
    return icon ? std::optional(IconAssetResource{key, icon->Picture}) : std::nullopt;
}
