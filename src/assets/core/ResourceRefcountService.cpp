/*
 * Collects the caches that want sweeping, ordered by rank, and regularly asks each whether it has
 * something to unload. Registration has to come before initialization, which builds the list once;
 * a cache added later is not swept.
 */
#include "assets/core/ResourceRefcountService.h"

#include "assets/core/CacheContracts.h"
#include "assets/core/RegisteredCache.h"
#include "core/threading/RoutineRunner.h"

#include <algorithm>

REGISTER_SERVICE(ResourceRefcountService);

namespace SweptCaches {

namespace {

struct Swept {
    TypeId Cache;
    int Rank = 0;
};

std::vector<Swept>& Registered() {
    // A local static is built on first use, so registrations at startup work in whatever order the
    // source files are initialized.
    static std::vector<Swept> registered;
    return registered;
}

} // namespace

void Add(TypeId cache, int rank) {
    Registered().push_back({cache, rank});
}

std::vector<TypeId> InOrder() {
    std::vector<Swept> sorted = Registered();
    // Stability keeps registration order within a rank: A at 20, B at 10, C at 10 gives B, C, A.
    std::ranges::stable_sort(sorted, {}, &Swept::Rank);
    std::vector<TypeId> caches;
    for (const Swept& swept : sorted)
        caches.push_back(swept.Cache);
    return caches;
}

} // namespace SweptCaches

void ResourceRefcountService::Initialize() {
    // A cache that cannot be found as a lifetime manager is left out.
    for (const TypeId cache : SweptCaches::InOrder())
        if (auto* manager = FindRegisteredCache<IAssetLifetimeManager>(*_container, cache))
            _lifetimeManagers.push_back(manager);
}

void ResourceRefcountService::Tick() {
    const DateTime now = _runner->TimeNow();
    if (now <= _nextCheck)
        return;
    _nextCheck = now.AddSeconds(5);
    for (IAssetLifetimeManager* manager : _lifetimeManagers)
        if (manager->ShouldUnload(now))
            manager->ProcessUnloading(now);
}
