#pragma once

#include "assets/core/BaseCache.h"
#include "assets/core/RequestContracts.h"

/// A cache whose entries are filled by a loader's answers. Each delivery of a value takes one reference.
class LoadingCache : public AssetCache, public IAsyncResourcesListener {
public:
    void OnProcessed(const IAsyncResourceResponse& response, const AssetKey& key) final;

protected:
    /// Empty when no value can be made of the resource.
    virtual std::any MakeValue(const IAsyncResourceResponse& response, const AssetKey& key) = 0;
    virtual void FillErrorResponse(const IAsyncResourceResponse& response, ListenerEntryGroup& entry);
    /// The listeners have their value.
    virtual void OnLoaded(const AssetKey& key) {}

    /// Tells the listener now if the load has ended, and otherwise when it does. False after a failure.
    static bool Deliver(ListenerEntryGroup& entry, const ListenerEntry& listener);
    /// A loaded value, with a reference. While the entry loads, the listener waits for it instead.
    static std::any GetOrJoin(ListenerEntryGroup& entry, const ListenerEntry& listener);
    /// There is no entry, or it failed for want of a connection or a server.
    bool CanRequest(const AssetKey& key);
};

template <class TValue, class TKey, class Core>
class LoadingCacheBase : public BaseCache<TValue, TKey, Core> {
protected:
    /// Makes the value from a successful response. Nothing fails the key.
    virtual std::optional<TValue> FillFromResponse(const IAsyncResourceResponse& response, const TKey& key) = 0;

private:
    std::any MakeValue(const IAsyncResourceResponse& response, const AssetKey& key) final {
        std::optional<TValue> value = FillFromResponse(response, this->KeyOf(key));
        return value ? std::any(std::move(*value)) : std::any();
    }
};
