#pragma once

#include "shell/connection/ConnectionDroppedWindow.h"
#include "ui/windows/WiredController.h"

class ConnectionService;
class DataLoader;
class UiOrchestrator;

/// Offers to reload the profile after the server has refused the login. It stays until the player agrees.
class ConnectionDroppedController final : public WiredController<ConnectionDroppedViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ConnectionDropped; }
    void OnWindowBound() override { On("YES", &ConnectionDroppedController::Reload); }
    void OnOpen() override;
    void Reload();
    void OnReloadDone();
    Async<> OnRefusedAgain();

    Inject<UiOrchestrator> _orchestrator;
    Inject<DataLoader> _dataLoader;
    Inject<ConnectionService> _connection;
};
