#pragma once

#include "engine/di/Inject.h"
#include "net/hub/IHubAlerts.h"

class AlertService;

/// The hub's failures, as the alerts show them.
class HubAlerts final : public IHubAlerts {
public:
    void CallFailed() override;

private:
    Inject<AlertService> _alerts;
};
