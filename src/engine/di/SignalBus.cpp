/*
 * Holds one listener list for each declared signal, which subscribing, unsubscribing and firing
 * look up first.
 */
#include "engine/di/SignalBus.h"

#include "engine/base/Format.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(SignalBus);

void SignalBus::Declare(TypeId signal) {
    // Declaring a signal again keeps its listeners.
    _signals.try_emplace(signal);
}

SignalBus::SignalListeners& SignalBus::Listeners(TypeId signal) {
    const auto found = _signals.find(signal);
    if (found == _signals.end())
        Fail("The signal {} is not declared", signal.Name());
    return found->second;
}
