#pragma once

#include "assets/core/KilnResourceLoader.h"
#include "assets/core/LoadingCache.h"

/// The untyped part of `ResourceCacheBase`.
class ResourceCache : public LoadingCache {
protected:
    virtual std::optional<KilnResourceAddress> FindAddress(const AssetKey& key) = 0;

    std::any GetOrLoadSyncObject(const AssetKey& key, const ListenerEntry& holder = {});
    /// The value and one reference, if it is loaded already.
    std::any GetLoadedObject(const AssetKey& key);
    void RequestObject(const AssetKey& key, const ListenerEntry& listener);
    std::any GetOrRequestObject(const AssetKey& key, const ListenerEntry& listener);
    bool LoadObject(const AssetKey& key);
    bool UnloadObject(const AssetKey& key);

private:
    Inject<KilnResourceLoader> _kilnResourceLoader;
};

/// A cache of values that ship among the resources. A failure stays until its key is unloaded.
template <class TValue, class TKey>
class ResourceCacheBase : public LoadingCacheBase<TValue, TKey, ResourceCache> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    /// The value and one reference, loaded inside this call if need be.
    std::optional<TValue> GetOrLoadSync(const TKey& key) {
        return this->Typed(this->GetOrLoadSyncObject(AssetKey::Of(key)));
    }
    /// Unlike other caches, a resources cache takes a reference when it hands out the value here.
    std::optional<TValue> IsLoadedAndSuccess(const TKey& key) override {
        return this->Typed(this->GetLoadedObject(AssetKey::Of(key)));
    }
    /// Always answers the listener inside this call.
    bool RequestAsync(const TKey& key, QueuePriority, Listener* listener) override {
        this->RequestObject(AssetKey::Of(key), listener);
        return true;
    }
    /// The value and one reference if it is loaded. If it is not yet, the listener gets them in the next frame.
    std::optional<TValue> GetOrRequestAsync(const TKey& key, Listener* listener) {
        return this->Typed(this->GetOrRequestObject(AssetKey::Of(key), listener));
    }
    /// In the next frame. False for a key without an address.
    bool Load(const TKey& key) { return this->LoadObject(AssetKey::Of(key)); }
    /// Refused while the key has listeners.
    bool Unload(const TKey& key) { return this->UnloadObject(AssetKey::Of(key)); }

    bool IsLocalOrFetched(const TKey&) override { return true; }
    bool CanBeLoaded(const TKey&) override { return true; }

protected:
    virtual std::optional<KilnResourceAddress> GetAddress(const TKey& key) = 0;

private:
    std::optional<KilnResourceAddress> FindAddress(const AssetKey& key) final { return GetAddress(this->KeyOf(key)); }
};
