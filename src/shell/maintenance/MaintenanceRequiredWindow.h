/*
 * Joins the shared notice to the window system: the window keeps no state of its own and hands
 * each one on to its view.
 */
#pragma once

#include "shell/maintenance/MaintenanceRequiredView.h"
#include "ui/windows/WiredWindow.h"

struct MaintenanceRequiredWindowViewData {
    MaintenanceRequiredViewData MaintenanceData;
};

class MaintenanceRequiredWindow final
    : public WiredWindow<class MaintenanceRequiredController, MaintenanceRequiredWindowViewData> {
    void SetState(const ViewData& state) override { _notice->SetState(state.MaintenanceData); }

    Child<MaintenanceRequiredView> _notice;
};
