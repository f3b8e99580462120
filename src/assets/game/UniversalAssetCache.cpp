/*
 * Finds a bundle's manifest row by name with a binary search, and wraps the bundle that arrives
 * together with its key.
 */
#include "assets/game/UniversalAssetCache.h"

#include "assets/core/ResourceRefcountService.h"
#include "assets/game/AssetManifests.h"
#include "data/Library.h"

#include <algorithm>

REGISTER_SERVICE(UniversalAssetCache);
REGISTER_SWEPT_CACHE(UniversalAssetCache, 160);

UniversalAssetCache::UniversalAssetCache() {
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

std::optional<ResourceBundleAddress> UniversalAssetCache::GetAddress(const StringHash& key) {
    const auto address = [](const std::shared_ptr<ResourceBundleAddressUrl>& row) -> const StringHash& {
        return row->Address.Uri;
    };
    // The library is read at the first lookup, not in the constructor.
    if (_manifest.empty()) {
        _manifest = _library->GetAll<ResourceBundleAddressUrl>().ToList();
        // The search below needs this order. Being stable, the sort lets `lower_bound` land on the
        // earliest of several rows with one address.
        std::ranges::stable_sort(_manifest, {}, address);
        _manifest.shrink_to_fit();
    }

    const auto found = std::ranges::lower_bound(_manifest, key, {}, address);
    // `lower_bound` gives the first row not below the key, which may be a different address or the
    // end.
    if (found == _manifest.end() || (*found)->Address.Uri != key)
        return std::nullopt;
    const ResourceBundleAddressUrl& row = **found;
    // A local row takes the packaged folder as its base, any other its own `Url`.
    return AddressIn(row.Address.IsLocal ? "content/Android/universal/" : row.Url.Value(), row.Address.IsLocal,
                     row.Address);
}

std::optional<AssetBundleStringHash> UniversalAssetCache::FillFromResponse(const IAsyncResourceResponse& response,
                                                                           const StringHash& key) {
    const BundlePtr* bundle = response.As<BundlePtr>();
    return bundle ? std::optional(AssetBundleStringHash{key, *bundle}) : std::nullopt;
}
