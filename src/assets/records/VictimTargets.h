#pragma once

#include "data/records/AltTaskData.h"
#include "engine/system/DateTime.h"

#include <memory>

class Victim;

/// Somebody else's location, as far as it is decorated.
struct LocationDecorState {
    LocationAddress Address;
    AltTaskList Tasks;
};

/// A generated target and its bundles, to each of which `AssetBundlePreloadService` holds one reference.
struct TargetLoadState {
    /// Whom it was generated for.
    std::shared_ptr<::Victim> Victim;
    std::vector<LocationDecorState> Locations;
    DateTime Started;
    std::vector<StringHash> ResourceUris;

    double GetTimePassed(DateTime now) const { return (now - Started).TotalSeconds(); }
};

/// Whom the player attacks and raids next. Null until the first sync, and replaced by every later one.
struct VictimTargets {
    std::shared_ptr<TargetLoadState> Attack;
    std::shared_ptr<TargetLoadState> Raid;
};
