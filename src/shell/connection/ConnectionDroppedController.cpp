#include "shell/connection/ConnectionDroppedController.h"

#include "data/lifecycle/LifecycleSignals.h"
#include "engine/async/Wait.h"
#include "net/connection/ConnectionDroppedSignal.h"
#include "net/hub/ConnectionService.h"
#include "net/profile/DataLoader.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(ConnectionDroppedController);
REGISTER_COMPONENT(ConnectionDroppedWindow);

void ConnectionDroppedController::OnOpen() {
    // It is no popup, so the queue does not bring it to the front.
    Window->Object().SetAsLastSibling();
    SetState({Localize("ConnectionDropped"), Localize("Reload"), "No"});
}

void ConnectionDroppedController::Reload() {
    _signal->Subscribe<InitializeFullSignal>(this, &ConnectionDroppedController::OnReloadDone);
    _signal->Subscribe<ConnectionDroppedSignal>(this, &ConnectionDroppedController::OnRefusedAgain);
    _dataLoader->SaveStatus = SaveAvailability::ReadyForSave;
    _dataLoader->Sync(SyncType::Full, true);
    _orchestrator->Open<TouchBlockerController>();
    Dismiss();
    _connection->Initialize();
}

void ConnectionDroppedController::OnReloadDone() {
    _signal->Unsubscribe<InitializeFullSignal>(this);
    _signal->Unsubscribe<ConnectionDroppedSignal>(this);
    _orchestrator->Close<TouchBlockerController>();
}

Async<> ConnectionDroppedController::OnRefusedAgain() {
    // No full answer will lift the blocker, and the orchestrator does not reopen a window that is still closing.
    OnReloadDone();
    co_await WaitUntil([this] { return !Window->IsClosing(); });
    _orchestrator->Open(BlueprintType());
}
