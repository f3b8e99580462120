#pragma once

#include "game/attack/AttackData.h"

/// Whom the next attack and raid go to, and the two flags that the spins steer them with.
class VictimProvider {
public:
    /// The batches end with no raid while this is set. The dealer sets it when a raid starts after a batch that
    /// ended with its forced raid; an energy deposit other than a spin's prize clears it.
    bool RaidBlock = false;
    /// The next raid may go to a large victim.
    bool LargeVictim = false;
    // TODO(attack): pick the victim from the profile's `Victim`, and the raid's too
    AttackData AttackVictim;

    const AttackData& GetAttackVictimData() const { return AttackVictim; }
};
