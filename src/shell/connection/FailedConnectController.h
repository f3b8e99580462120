#pragma once

#include "shell/connection/FailedConnectWindow.h"
#include "ui/windows/WiredController.h"

class CheckNetworkStateService;

/// A countdown that follows the network check. Retrying only restarts it; the check keeps its own time.
class FailedConnectController final : public WiredController<FailedConnectViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::FailedToConnect; }
    void Initialize() override;

private:
    void OnWindowBound() override { On("RETRY CONNECTION", &FailedConnectController::Retry); }
    void OnOpen() override;
    void OnUpdate() override;
    void Retry();

    Inject<CheckNetworkStateService> _netService;
    Inject<IClock> _clock;
    bool _networkAvailable = true;
    bool _tryAgainAvailable = false;
    DateTime _lastRetry;
    int _currentWaitTime = 4;
};
