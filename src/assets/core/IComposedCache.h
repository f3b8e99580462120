#pragma once

#include "assets/core/AssetKey.h"
#include "assets/core/ListenerEntryGroup.h"

#include <optional>

/// A cache whose values are made from those of other caches, not read from bundles of its own, as seen by holders of
/// mixed lists (`AnonymousResourceLoader`). Name it in the cache's `ServiceInterfaces`.
class IComposedCache {
public:
    virtual ~IComposedCache() = default;

    /// Among the keys that the cache has seen.
    virtual std::optional<AssetKey> FindKey(int hash) const = 0;
    /// Lets `FindKey` find a key that was never asked for.
    virtual void Remember(const AssetKey& key) = 0;
    /// Lends the holder one reference.
    virtual bool Request(const AssetKey& key, QueuePriority priority, const ListenerEntry& holder) = 0;
    virtual bool CanLoad(const AssetKey& key) = 0;
    /// The load has ended, well or badly.
    virtual bool HasLoaded(const AssetKey& key) = 0;
    virtual bool GiveBack(const AssetKey& key) = 0;
};
