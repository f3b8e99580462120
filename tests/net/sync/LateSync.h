#pragma once

#include "engine/base/Event.h"

class GameRig;

/// Profile syncs that cross the hub's pushes: the server reads a sync's request at once and, when it is late, holds
/// its answer back two seconds, so that a test can let pushes arrive before or after the answer lands.
class LateSync : public Owner {
public:
    explicit LateSync(GameRig& rig);

    /// Asks for a sync and runs frames until the server has read its request. Gives the loads so far, for `Landed`.
    int Ask(bool late);
    /// Runs frames until a load after `before` has finished, and lets the server answer at once again.
    void Landed(int before);
    /// The profile loads finished since this was made.
    int Loads() const { return _loads; }

private:
    GameRig& _rig;
    int _loads = 0;
};
