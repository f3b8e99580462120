#pragma once

#include "assets/core/LoadingCache.h"
#include "assets/core/WebRequestAddress.h"

class LoadingQueueProcessor;
class WebResourceLoader;

/// The untyped part of `WebResourceCacheBase`.
class WebResourceCache : public LoadingCache {
public:
    std::optional<WebRequestSource> GetRequestSource(const AssetKey& key);

protected:
    virtual std::optional<WebRequestAddress> FindAddress(const AssetKey& key) = 0;

    bool RequestObject(const AssetKey& key, const ListenerEntry& listener);
    std::any GetOrRequestObject(const AssetKey& key, QueuePriority priority, const ListenerEntry& listener);
    bool LoadObject(const AssetKey& key) { return CanRequest(key) && RequestLoadAsync(key, QueuePriority::Medium); }
    bool UnloadObject(const AssetKey& key);
    bool IsFetchedObject(const AssetKey& key);

private:
    bool RequestLoadAsync(const AssetKey& key, QueuePriority priority);

    Inject<LoadingQueueProcessor> _loadingQueueProcessor;
    Inject<WebResourceLoader> _webResourceLoader;
};

/// A cache of values that are made of downloaded bytes.
template <class TValue, class TKey>
class WebResourceCacheBase : public LoadingCacheBase<TValue, TKey, WebResourceCache> {
public:
    using Listener = ISpriteListener<TValue, TKey>;

    /// Always at medium priority. True only when the value was delivered inside this call.
    bool RequestAsync(const TKey& key, QueuePriority, Listener* listener) override {
        return this->RequestObject(AssetKey::Of(key), listener);
    }
    /// The value and one reference if it is loaded. The listener hears only of a load that has yet to end.
    std::optional<TValue> GetOrRequestAsync(const TKey& key, QueuePriority priority, Listener* listener) {
        return this->Typed(this->GetOrRequestObject(AssetKey::Of(key), priority, listener));
    }
    std::optional<TValue> GetOrRequestAsync(const TKey& key, Listener* listener) {
        return GetOrRequestAsync(key, QueuePriority::Medium, listener);
    }
    /// True if it queued a download: for a new key, or after a failed one.
    bool Load(const TKey& key) { return this->LoadObject(AssetKey::Of(key)); }
    /// Whoever holds it. The file stays.
    bool Unload(const TKey& key) { return this->UnloadObject(AssetKey::Of(key)); }
    bool IsFetched(const TKey& key) { return this->IsFetchedObject(AssetKey::Of(key)); }

protected:
    virtual std::optional<WebRequestAddress> GetAddress(const TKey& key) = 0;

private:
    std::optional<WebRequestAddress> FindAddress(const AssetKey& key) final { return GetAddress(this->KeyOf(key)); }
};
