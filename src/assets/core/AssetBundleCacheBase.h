#pragma once

#include "assets/core/BundleCache.h"
#include "engine/base/Event.h"

/// A cache of values that come out of bundles. A key without an address is refused, and its listener never called.
template <class TValue, class TKey, class Core = BundleCache>
class AssetBundleCacheBase : public LoadingCacheBase<TValue, TKey, Core> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    /// After the listeners have got the value.
    Event<const TKey&> Loaded;
    /// Only for bundles that are held open.
    Event<const TKey&> Unloaded;

    /// False when the key has no address, or has failed.
    bool RequestAsync(const TKey& key, QueuePriority priority, Listener* listener) override {
        return Core::RequestObject(AssetKey::Of(key), priority, listener);
    }
    /// As `RequestAsync`, but a value that is loaded already is returned, with its reference, instead of delivered.
    std::optional<TValue> GetOrRequestAsync(const TKey& key, QueuePriority priority, Listener* listener) {
        return this->Typed(Core::GetOrRequestObject(AssetKey::Of(key), priority, listener));
    }
    std::optional<TValue> GetOrRequestAsync(const TKey& key, Listener* listener) {
        return GetOrRequestAsync(key, QueuePriority::Medium, listener);
    }
    /// Takes no reference. Tries again after a failure of the network or the server.
    bool Load(const TKey& key, QueuePriority priority) { return Core::LoadObject(AssetKey::Of(key), priority); }

    /// Loads a remote bundle that is not on the device yet.
    bool TryFetch(const TKey& key) { return Core::TryFetchObject(AssetKey::Of(key)); }
    void Fetch(const std::vector<TKey>& keys) {
        for (const TKey& key : keys)
            TryFetch(key);
    }
    /// Deletes the download.
    bool RemoveFromCache(const TKey& key) { return Core::RemoveFromCacheObject(AssetKey::Of(key)); }

    bool CanBeLoaded(const TKey& key) override { return Core::CanBeLoadedObject(AssetKey::Of(key)); }
    bool IsLocal(const TKey& key) { return Core::IsLocalObject(AssetKey::Of(key)); }
    bool IsFetched(const TKey& key) { return Core::IsFetchedObject(AssetKey::Of(key)); }
    bool IsLocalOrFetched(const TKey& key) override { return Core::IsLocalOrFetchedObject(AssetKey::Of(key)); }

    std::vector<TKey> GetRequestKeys() const {
        std::vector<TKey> keys;
        for (const auto& group : Core::Groups())
            keys.push_back(this->KeyOf(group->Key));
        return keys;
    }
    std::vector<TKey> GetKeysOfLoadedAssets() {
        std::vector<TKey> keys = GetRequestKeys();
        std::erase_if(keys, [this](const TKey& key) { return !this->IsLoadedAndSuccess(key); });
        return keys;
    }

protected:
    /// An address is remembered; its lack is not.
    virtual std::optional<ResourceBundleAddress> GetAddress(const TKey& key) = 0;

private:
    std::optional<ResourceBundleAddress> FindAddress(const AssetKey& key) final { return GetAddress(this->KeyOf(key)); }
    void OnLoaded(const AssetKey& key) final { Loaded.Invoke(this->KeyOf(key)); }
    void OnUnloaded(const AssetKey& key) final { Unloaded.Invoke(this->KeyOf(key)); }
};
