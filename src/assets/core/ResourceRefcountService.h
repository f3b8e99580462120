#pragma once

#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

class IAssetLifetimeManager;
class RoutineRunner;

/// Every five seconds, lets the caches of its list drop what nobody has held for a while.
/// A picture is freed with its last holder, so no further sweep follows.
///
/// A cache joins the list from beside its class, at its rank in the order of the sweep, as soon as its service is
/// bound:
///
///     REGISTER_SWEPT_CACHE(StaticVillageUnitLoader, 10);
class ResourceRefcountService : public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

private:
    Inject<Container> _container;
    Inject<RoutineRunner> _runner;
    DateTime _nextCheck;
    std::vector<IAssetLifetimeManager*> _lifetimeManagers;
};

namespace SweptCaches {

void Add(TypeId cache, int rank);
/// By rank, and in the order of registration for one rank.
std::vector<TypeId> InOrder();

} // namespace SweptCaches

#define REGISTER_SWEPT_CACHE(Cache, Rank) RUN_AT_STARTUP(SweptCaches::Add(TypeId::Of<Cache>(), Rank))
