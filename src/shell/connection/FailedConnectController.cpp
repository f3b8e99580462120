/*
 * Runs the retry button of the lost connection window. The network signal only stores a flag, and
 * `OnUpdate` turns that flag, the time of the last press and the state of the network check into
 * what the button shows. A press of the button starts no request here.
 */
#include "shell/connection/FailedConnectController.h"

#include "engine/base/Format.h"
#include "engine/system/IClock.h"
#include "net/Countdown.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/NetworkSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(FailedConnectController);
REGISTER_WINDOW_KIND(
    FailedToConnect,
    {.PopupRank = 128, .SubPopup = true, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_COMPONENT(FailedConnectWindow);
REGISTER_COMPONENT(FailedConnectTimerView);

void FailedConnectController::Initialize() {
    // Until the first signal the flag keeps its initial true, and `OnUpdate` leaves the button as
    // it is.
    _signal->Subscribe<NetworkStateUpdatedSignal>(
        this, [this](const auto& signal) { _networkAvailable = signal.NetworkAvailable; });
}

void FailedConnectController::OnOpen() {
    _tryAgainAvailable = true;
    SetState({{true, Localize("Retry")}});
}

void FailedConnectController::Retry() {
    // Each press lengthens the wait by 2 seconds up to 10: from the initial 4 it goes to 6, 8, 10
    // and stays there. Opening the window again does not reset it.
    _currentWaitTime = std::clamp(_currentWaitTime + 2, 4, 10);
    _tryAgainAvailable = false;
    _lastRetry = _clock->UtcNow();
}

void FailedConnectController::OnUpdate() {
    if (_networkAvailable)
        return;
    const TimeSpan remaining = _lastRetry.AddSeconds(_currentWaitTime) - _clock->UtcNow();
    const TimeSpan shown = Countdown::Left(remaining);
    // Once the wait is over the button stays available until the next press, even if the clock is
    // set back.
    _tryAgainAvailable = _tryAgainAvailable || remaining <= TimeSpan::Zero();
    if (_tryAgainAvailable)
        SetState({{true, Localize("Retry")}});
    else if (_netService->Retrying)
        SetState({{false, "..."}});
    else
        SetState({{false, Format("{:02}:{:02}", shown.Minutes(), shown.Seconds())}});
}
