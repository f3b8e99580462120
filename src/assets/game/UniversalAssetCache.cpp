#include "assets/game/UniversalAssetCache.h"

#include "assets/core/ResourceRefcountService.h"
#include "assets/game/AssetManifests.h"
#include "data/Library.h"

REGISTER_SERVICE(UniversalAssetCache);
REGISTER_SWEPT_CACHE(UniversalAssetCache, 160);

UniversalAssetCache::UniversalAssetCache() {
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

std::optional<ResourceBundleAddress> UniversalAssetCache::GetAddress(const StringHash& key) {
    if (_manifest.empty())
        for (const auto& row : _library->GetAll<ResourceBundleAddressUrl>())
            _manifest.emplace(row->Address.Uri, row);

    const auto found = _manifest.find(key);
    if (found == _manifest.end())
        return std::nullopt;
    const ResourceBundleAddressUrl& row = *found->second;
    return AddressIn(row.Address.IsLocal ? "content/Android/universal/" : row.Url.Value(), row.Address.IsLocal,
                     row.Address);
}

std::optional<AssetBundleStringHash> UniversalAssetCache::FillFromResponse(const IAsyncResourceResponse& response,
                                                                           const StringHash& key) {
    const BundlePtr* bundle = response.As<BundlePtr>();
    return bundle ? std::optional(AssetBundleStringHash{key, *bundle}) : std::nullopt;
}
