#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class SignalBus;

/// Off in the game, which binds no other value: a test binds its own to plant a fault that the monkey must catch.
/// When on, once an attack or a raid has ended, the slot machine's spin, the dealer's deal and the board's roll are
/// refused, with the lock free and the rest of the screen answering.
struct MechanicFaultSwitch {
    bool RefusesAfterOffense = false;
};

/// Whether the main mechanic refuses its own button now, as the switch plants it.
class MechanicFault final : public Owner, public IInitializable {
public:
    void Initialize() override;
    bool Refuses() const { return _switch->RefusesAfterOffense && _offenseEnded; }

private:
    Inject<MechanicFaultSwitch> _switch;
    Inject<SignalBus> _signal;
    bool _offenseEnded = false;
};
