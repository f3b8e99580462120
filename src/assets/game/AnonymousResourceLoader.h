#pragma once

#include "assets/core/ResourceBundleAddress.h"
#include "assets/game/HashedAssetKey.h"
#include "engine/di/Service.h"

class BundleCache;
class IComposedCache;

/// Loads and asks about assets of any `AssetType`, for holders of mixed lists. What it loads, it holds.
///
/// The cache of each kind says so beside its class, and serves as soon as its service is bound:
///
///     REGISTER_ASSET_TYPE_CACHE(AssetType::StaticUnit, StaticVillageUnitLoader);
class AnonymousResourceLoader : public Owner {
public:
    // By entry, for the kinds up to `UOS`. Any other gives false or nothing.
    BundleCache* GetAssetBundleCache(AssetType type) const;
    std::optional<BundleRequestSource> TransformEntry(const ResourceLoadingEntry& entry) const;
    /// Those that have an address.
    std::vector<BundleRequestSource> TransformEntries(const std::vector<ResourceLoadingEntry>& entries) const;
    bool CanBeLoaded(const ResourceLoadingEntry& entry) const;
    bool IsLocalOrFetched(const ResourceLoadingEntry& entry) const;
    /// True also when there is nothing to wait for.
    bool LoadingDone(const ResourceLoadingEntry& entry) const;
    bool LoadingDone(const std::vector<ResourceLoadingEntry>& entries) const;
    bool BorrowReference(const ResourceLoadingEntry& entry);
    bool ReturnReference(const ResourceLoadingEntry& entry);

    // By hash. One that its cache has not seen gives false or nothing.
    bool Load(HashedAssetKey key);
    bool CanBeLoaded(HashedAssetKey key) const;
    bool LoadingDone(HashedAssetKey key) const;
    bool LoadingDone(const std::vector<HashedAssetKey>& keys) const;
    void ReturnReference(HashedAssetKey key);
    std::optional<std::string> GetToString(HashedAssetKey key) const;
    /// Shows a key to the cache of its kind, if that is a composed cache, so that its hash can be turned back.
    void CacheHash(AssetType type, const AssetKey& key);

private:
    BundleCache* CacheOf(AssetType type) const;
    /// For the kinds whose cache is composed of others.
    IComposedCache* ComposedOf(AssetType type) const;
    std::optional<AssetKey> Lookup(HashedAssetKey key) const;

    Inject<Container> _container;
};

namespace AssetTypeCaches {

void Add(AssetType type, TypeId cache);
/// Nothing for a kind that no cache serves.
TypeId Of(AssetType type);

} // namespace AssetTypeCaches

#define REGISTER_ASSET_TYPE_CACHE(Type, Cache) RUN_AT_STARTUP(AssetTypeCaches::Add(Type, TypeId::Of<Cache>()))
