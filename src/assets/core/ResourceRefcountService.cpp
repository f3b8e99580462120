#include "assets/core/ResourceRefcountService.h"

#include "assets/core/CacheContracts.h"
#include "assets/core/RegisteredCache.h"
#include "core/threading/RoutineRunner.h"

REGISTER_SERVICE(ResourceRefcountService);

/// In the order of the sweep. Each joins it as soon as it is registered.
constexpr TypeId SweptCaches[] = {
    TypeId::Of<class StaticVillageUnitLoader>(),
    TypeId::Of<class BackgroundLoader>(),
    TypeId::Of<class DynamicVillageUnitLoader>(),
    TypeId::Of<class VillageIconLoader>(),
    TypeId::Of<class PuzzleIconLoader>(),
    TypeId::Of<class PuzzlePieceLoader>(),
    TypeId::Of<class AssetBundleLoader>(),
    TypeId::Of<class UnitedBackgroundLoader>(),
    TypeId::Of<class UiOrchestrator>(),
    TypeId::Of<class FbImageLoader>(),
    TypeId::Of<class KilnObjectLoader>(),
    TypeId::Of<class BuildingEventBuildingLoader>(),
    TypeId::Of<class BuildingEventBackgroundLoader>(),
    TypeId::Of<class BuildingEventBuildingInfoLoader>(),
    TypeId::Of<class BuildingEventSupplyLoader>(),
    TypeId::Of<class UniversalAssetCache>(),
};

void ResourceRefcountService::Initialize() {
    for (const TypeId cache : SweptCaches)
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
