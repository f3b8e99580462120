/*
 * Ties the hub connection to the app's pausing signal.
 */
#include "net/hub/ConnectionDisposer.h"

#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/hub/ConnectionService.h"

REGISTER_SERVICE(ConnectionDisposer);

void ConnectionDisposer::Initialize() {
    _signals->Subscribe<ApplicationPausingSignal>(this, &ConnectionDisposer::OnPausing);
}

void ConnectionDisposer::OnPausing(const ApplicationPausingSignal& signal) {
    if (signal.Pausing) {
        _connectionService->Disconnect();
        // With the flag left true, the periodic check in ConnectionService::Tick could build the
        // connection again during the pause.
        _connectionService->SetFocusState(false);
    } else {
        _connectionService->Reconnect();
        _connectionService->SetFocusState(true);
    }
}
