/*
 * Keys come in as `AssetKey` and values go out as `std::any`, so a derived class adds the types.
 * It also says where a key's bundle is; this class remembers that address and decides between
 * joining an entry and starting a load.
 */
#pragma once

#include "assets/core/LoadingCache.h"
#include "assets/core/ResourceBundleAddress.h"

class AssetBundleLoader;
class LoadingQueueProcessor;

/// The untyped part of `AssetBundleCacheBase`, which describes the operations. A key of another type has no address.
class BundleCache : public LoadingCache {
public:
    using ServiceInterfaces = Interfaces<IAssetLifetimeManager, IHaveDebugGroups, BundleCache>;

    bool CanBeLoadedObject(const AssetKey& key) { return GetAddressInternal(key) != nullptr; }
    bool IsLocalOrFetchedObject(const AssetKey& key);
    bool RequestObject(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener);
    std::optional<BundleRequestSource> GetRequestSource(const AssetKey& key);

protected:
    // Asked only for keys of the cache's own type. An address once found is kept, so a later
    // change of the answer goes unnoticed, while an empty answer is asked for again.
    virtual std::optional<ResourceBundleAddress> FindAddress(const AssetKey& key) = 0;
    /// An entry whose bundle is held open has been removed.
    virtual void OnUnloaded(const AssetKey& key) = 0;

    std::any GetOrRequestObject(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener);
    bool LoadObject(const AssetKey& key, QueuePriority priority);
    bool TryFetchObject(const AssetKey& key);
    bool IsLocalObject(const AssetKey& key);
    bool IsFetchedObject(const AssetKey& key);
    bool RemoveFromCacheObject(const AssetKey& key);
    void OnUnloading(ListenerEntryGroup& group) override;

private:
    const ResourceBundleAddress* GetAddressInternal(const AssetKey& key);
    void RequestLoadAsync(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener = {});

    Inject<AssetBundleLoader> _assetBundleLoader;
    Inject<LoadingQueueProcessor> _loadingQueueProcessor;
    // Nothing is erased from it, and the map does not move its elements when it grows, so the
    // pointers from `GetAddressInternal` stay good.
    std::unordered_map<AssetKey, ResourceBundleAddress> _bundleAddressCache;
};
