/*
 * Passes a failed hub call on as a general server error, logged with `CallFailed` as its caller.
 */
#include "shell/alerts/HubAlerts.h"

#include "engine/di/Service.h"
#include "shell/alerts/AlertService.h"

REGISTER_SERVICE(HubAlerts, IHubAlerts);

void HubAlerts::CallFailed() {
    _alerts->GeneralServerError();
}
