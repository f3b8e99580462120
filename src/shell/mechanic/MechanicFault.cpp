/*
 * Switches on deliberate faults of the main mechanic, as chosen in MechanicFaultSwitch. Initialize
 * arms those that wait for a restart or for the end of an attack or raid, and BoardCompleted
 * triggers the board's. Each flag, once set, is never cleared here.
 */
#include "shell/mechanic/MechanicFault.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "shell/signals/OffenseSignals.h"

REGISTER_SERVICE(MechanicFault);
REGISTER_SERVICE(MechanicFaultSwitch);

void MechanicFault::Initialize() {
    // Starts is counted only while this fault is chosen: the first start makes it 1 and passes,
    // the second makes it 2 and refuses. The count is kept in the switch, which therefore has to
    // outlive the restart.
    if (_switch->RefusesAfterRestart && ++_switch->Starts > 1) {
        _restarted = true;
        Log::Info("The planted fault is on: the main mechanic refuses its button after the restart");
    }
    if (_switch->HidesAfterAttack)
        _signal->Subscribe<AttackingChangedSignal>(this, [this](const AttackingChangedSignal& signal) {
            // The start of an attack returns before the exchange, so only an attack's end sets the
            // flag, and only the first end invokes Hidden.
            if (signal.Attacking || std::exchange(_hidden, true))
                return;
            Log::Info("The planted fault is on: the dealer's cards and the board's footer are hidden from now on");
            Hidden.Invoke();
        });
    if (!_switch->RefusesAfterOffense)
        return;
    const auto ended = [this](bool going) {
        if (!going && !std::exchange(_offenseEnded, true))
            Log::Info("The planted fault is on: the main mechanic refuses its button from now on");
    };
    // The handlers hold their own copies of the lambda, because they run after Initialize has
    // returned. They share one flag, so whichever offense ends first sets it and logs.
    _signal->Subscribe<AttackingChangedSignal>(
        this, [ended](const AttackingChangedSignal& signal) { ended(signal.Attacking); });
    _signal->Subscribe<RaidingSignal>(this, [ended](const RaidingSignal& signal) { ended(signal.Raiding); });
}

void MechanicFault::BoardCompleted() {
    if (_switch->RefusesAfterBoard && !std::exchange(_boardCompleted, true))
        Log::Info("The planted fault is on: the board refuses its roll from now on");
}
