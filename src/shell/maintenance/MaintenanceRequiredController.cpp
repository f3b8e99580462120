/*
 * Builds the maintenance or update notice and keeps the maintenance text current while its window
 * is open. Signals only set a flag, which OnUpdate reads to close the window, and Open stores the
 * parameters from which each new state is made. The loading screen calls GetMaintenanceView with
 * its own parameters, so that method leaves the stored ones alone.
 */
#include "shell/maintenance/MaintenanceRequiredController.h"

#include "core/BuildInfo.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "net/Countdown.h"
#include "net/requests/Server.h"
#include "platform/browser/IBrowser.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(MaintenanceRequiredController);
REGISTER_WINDOW_KIND(MaintenanceRequired,
                     {.PopupRank = 134, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_COMPONENT(MaintenanceRequiredWindow);

void MaintenanceRequiredController::Initialize() {
    _signal->Subscribe<MaintenanceRequiredSignal>(this, [this] { _serverIsBack = false; });
    _signal->Subscribe<InitializeFullSignal>(this, [this] { _serverIsBack = true; });
}

void MaintenanceRequiredController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for another type instead of throwing, and then the
    // parameters stored before stay in use. They are stored before the base class opens the
    // window, because OnOpen reads them.
    if (const auto* maintenance = std::any_cast<MaintenanceParameters>(&parameters))
        _maintenanceParameters = *maintenance;
    WiredController::Open(parameters);
}

void MaintenanceRequiredController::OnUpdate() {
    // An update notice has no time to renew and is not closed by the server's return.
    if (_maintenanceParameters.MaintenanceType != MaintenanceType::ServerMaintenance)
        return;
    SetState({GetMaintenanceView({}, _maintenanceParameters)});
    // Reading the flag also clears it, so one return of the server dismisses the window once.
    if (std::exchange(_serverIsBack, false))
        Dismiss();
}

MaintenanceRequiredViewData
MaintenanceRequiredController::GetMaintenanceView(MaintenanceRequiredViewData view,
                                                  const MaintenanceParameters& parameters) const {
    view.MaintenanceType = parameters.MaintenanceType;
    if (view.MaintenanceType == MaintenanceType::ServerMaintenance)
        view.MaintenanceTime = MaintenanceText(parameters.MaintenanceTimestamp);
    return view;
}

std::string MaintenanceRequiredController::MaintenanceText(DateTime expectedEnd) const {
    if (!_server->InMaintenance())
        return Localize("MaintenanceDone");
    // While the game clock reads the same as the device's, it is most likely the device's own, which is not trusted
    // with a countdown.
    const TimeSpan left = ServerTime::Now() == ServerTime::DeviceNow() ? TimeSpan() : expectedEnd - ServerTime::Now();
    // An unreliable clock gives zero and an overdue end gives a negative value, and both fall in
    // here. With 4:59 left the text is still "soon", while exactly 5:00 shows the time.
    if (left < TimeSpan::FromMinutes(5))
        return Localize("MaintenanceSoonDone");
    return Localize("MaintenanceWithTime", DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(left)));
}

void MaintenanceRequiredController::OnUpdatePressed() {
    _browser->OpenURL(_build->StorePage);
}
