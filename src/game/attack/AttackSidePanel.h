#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class SideBadges;
class SignalBus;

/// The side panel makes way while an attack or a raid has the screen, and comes back when it ends; then the board
/// game and the spinner hear which one it was.
class AttackSidePanel final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    Inject<SignalBus> _signal;
    Inject<SideBadges> _badges;
};
