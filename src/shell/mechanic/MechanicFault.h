#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class SignalBus;

/// Off in the game, which binds no other value: a test binds its own to plant a fault that the monkey must catch.
struct MechanicFaultSwitch {
    /// Once an attack or a raid has ended, the slot machine's spin, the dealer's deal and the board's roll are
    /// refused, with the lock free and the rest of the screen answering.
    bool RefusesAfterOffense = false;
    /// Once a board has been completed, the board's roll is refused.
    bool RefusesAfterBoard = false;
    /// From the second start of the game with this switch on, the main mechanic's button is refused.
    bool RefusesAfterRestart = false;
    /// Once an attack has ended, the dealer's cards and the board's footer with its roll are hidden, and nothing
    /// takes their place, while the rest of the screen answers.
    bool HidesAfterAttack = false;
    /// The starts made with this switch, which a test keeps from one start of the game to the next.
    int Starts = 0;
};

/// Whether the main mechanic refuses its own button now, as the switch plants it.
class MechanicFault final : public Owner, public IInitializable {
public:
    void Initialize() override;
    bool Refuses() const {
        return (_switch->RefusesAfterOffense && _offenseEnded) || (_switch->RefusesAfterBoard && _boardCompleted) ||
               _restarted;
    }
    /// Whether the dealer's cards and the board's footer are hidden now, as the switch plants it.
    bool Hides() const { return _hidden; }
    /// Once, when they are hidden from then on.
    Event<> Hidden;
    /// The board game has completed a board.
    void BoardCompleted();

private:
    Inject<MechanicFaultSwitch> _switch;
    Inject<SignalBus> _signal;
    bool _offenseEnded = false;
    bool _boardCompleted = false;
    bool _restarted = false;
    bool _hidden = false;
};
