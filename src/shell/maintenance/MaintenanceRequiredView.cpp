/*
 * Shows whichever of the two panels matches the state's type, and neither for any other type.
 */
#include "shell/maintenance/MaintenanceRequiredView.h"

REGISTER_COMPONENT(MaintenanceRequiredView);

void MaintenanceRequiredView::Render() {
    _maintenance->SetActive(State.MaintenanceType == MaintenanceType::ServerMaintenance);
    _update->SetActive(State.MaintenanceType == MaintenanceType::GameUpdate);
    _maintenanceTime->SetText(State.MaintenanceTime);
}
