/*
 * Loads object storages: the key selects a manifest row, the row and the loading profile give the
 * bundle address, and the response gives the storage. It is registered as the cache for
 * `AssetType::UOS`, so `AnonymousResourceLoader` can reach it too.
 */
#include "assets/game/KilnObjectLoader.h"

#include "assets/core/ResourceRefcountService.h"
#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/AssetLoadingProfile.h"
#include "assets/game/AssetManifests.h"
#include "data/Library.h"

REGISTER_SERVICE(KilnObjectLoader);
REGISTER_SWEPT_CACHE(KilnObjectLoader, 110);
REGISTER_ASSET_TYPE_CACHE(AssetType::UOS, KilnObjectLoader);

KilnObjectLoader::KilnObjectLoader() {
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(10);
}

std::optional<ResourceBundleAddress> KilnObjectLoader::GetAddressSpecial(const AssetLoadingProfile& profile,
                                                                         const ObjectStorageManifest& row) const {
    return AddressOf(row.Address, "uos", AssetKind::ObjectStorage, profile);
}

std::optional<ResourceBundleAddress> KilnObjectLoader::GetAddress(const ObjectStorageAddress& key) {
    const auto row = _library->Get<ObjectStorageManifest, ObjectStorageAddress>(key);
    const auto profile = _library->Get<AssetLoadingProfile>();
    // Both are needed, since `GetAddressSpecial` takes them by reference. If either is absent, the
    // key has no address.
    return row && profile ? GetAddressSpecial(*profile, *row) : std::nullopt;
}

std::optional<KilnObjects> KilnObjectLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                              const ObjectStorageAddress& key) {
    const BundleAsset* storage = OnlyAsset(response);
    // The storage is copied into shared ownership, so the result does not point at the response's
    // own asset, and copies of `KilnObjects` share one storage.
    return storage ? std::optional(KilnObjects{key, std::make_shared<BundleAsset>(*storage)}) : std::nullopt;
}
