#pragma once

#include "shell/maintenance/MaintenanceRequiredWindow.h"
#include "ui/windows/WiredController.h"

class IBrowser;
class Server;
struct BuildInfo;

/// Tells of maintenance until the server answers again, or of an update. It takes `MaintenanceParameters`.
class MaintenanceRequiredController final : public WiredController<MaintenanceRequiredWindowViewData>,
                                            public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MaintenanceRequired; }
    void Initialize() override;
    void Open(const std::any& parameters) override;

    // The loading screen uses these two as well.
    MaintenanceRequiredViewData GetMaintenanceView(MaintenanceRequiredViewData view,
                                                   const MaintenanceParameters& parameters) const;
    void OnUpdatePressed();

private:
    void OnWindowBound() override { On("UPDATE PRESSED", &MaintenanceRequiredController::OnUpdatePressed); }
    void OnOpen() override { SetState({GetMaintenanceView({}, _maintenanceParameters)}); }
    void OnUpdate() override;
    std::string MaintenanceText(DateTime expectedEnd) const;

    Inject<Server> _server;
    Inject<IBrowser> _browser;
    Inject<BuildInfo> _build;
    MaintenanceParameters _maintenanceParameters;
    /// Remembered, because the window may still wait in the popup queue.
    bool _serverIsBack = false;
};
