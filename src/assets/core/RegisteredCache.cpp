/*
 * Looks up a cache by type id and returns it as the requested interface, or null if the cache is
 * unregistered or lacks that interface.
 */
#include "assets/core/RegisteredCache.h"

#include "engine/di/Container.h"

void* FindRegisteredCache(Container& container, TypeId cache, TypeId role) {
    if (!ServiceType::IsRegistered(cache))
        return nullptr;
    for (const ServiceType::Interface& implemented : ServiceType::Registered(cache).Implements)
        if (implemented.Type == role)
            return implemented.Cast(container.Resolve(cache, {}, false).get());
    return nullptr;
}
