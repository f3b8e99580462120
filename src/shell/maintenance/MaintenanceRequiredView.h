#pragma once

#include "data/records/MaintenanceParameters.h"
#include "engine/ui/Label.h"
#include "ui/views/UIView.h"

struct MaintenanceRequiredViewData {
    ::MaintenanceType MaintenanceType = ::MaintenanceType::ServerMaintenance;
    std::string MaintenanceTime;

    bool operator==(const MaintenanceRequiredViewData&) const = default;
};

/// The notice of maintenance or of an update, in the window and on the loading screen: the piece `MaintenanceNotice`.
class MaintenanceRequiredView final : public UIView<MaintenanceRequiredViewData> {
    void Render() override;

    Child<SceneObject> _maintenance{"Maintenance"};
    Child<SceneObject> _update{"Update"};
    Child<Label> _maintenanceTime{"Time"};
};
