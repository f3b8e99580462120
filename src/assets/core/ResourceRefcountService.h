#pragma once

#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

class IAssetLifetimeManager;
class RoutineRunner;

/// Every five seconds, lets the caches of its list drop what nobody has held for a while.
/// A picture is freed with its last holder, so no further sweep follows.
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
