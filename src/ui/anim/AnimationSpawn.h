#pragma once

#include "engine/base/Math.h"
#include "ui/anim/CoinAnimationSignals.h"

/// The order for one burst of coins.
struct AnimationSpawn {
    /// Tells bursts apart: an order for one that still flies only adds coins to it.
    int UnitIndex = 0;
    int SortingOrder = 0;
    Vec2 Position;
    Vec2 ExplicitDestination;
    CoinAnimationDestinationTypes Destination = CoinAnimationDestinationTypes::Default;
    /// `Position` is on the screen, not measured from the flight view.
    bool UseWorldPosition = false;
    /// Only for a start on the screen; 0 is the default.
    float MaxSpeed = 0;

    bool operator==(const AnimationSpawn&) const = default;
};
