/*
 * Shows the wait before the next retry on the button itself. The loader's calls to
 * UpdateNoNetworkDialog redraw it and unlock the button when the time is up, and a tap locks it
 * again for a new wait.
 */
#include "shell/loading/NoNetworkDialog.h"

#include "engine/system/IClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(NoNetworkDialog);

NoNetworkDialog::NoNetworkDialog() : _retryButton("Retry"), _timerImage("Retry/Icon"), _timerText("Retry/Text") {}

void NoNetworkDialog::OnCreated() {
    _lastRetry = _deviceClock->UtcNow();
    _retryButton->Clicked.Add(this, &NoNetworkDialog::RetryTapped);
}

void NoNetworkDialog::UpdateNoNetworkDialog(bool checking) {
    const TimeSpan remaining = _lastRetry.AddSeconds(_currentWaitTime) - _deviceClock->UtcNow();
    // Once set, this holds until the next tap, so the button does not lock again by itself.
    if (remaining <= TimeSpan::Zero())
        _tryAgainAvailable = true;
    const TimeSpan shown = Countdown::Left(remaining);

    if (_tryAgainAvailable)
        _timerText->SetText(Localize("Retry"));
    else if (checking)
        _timerText->SetText("...");
    else
        _timerText->SetText(Format("{:02}:{:02}", shown.Minutes(), shown.Seconds()));
    _retryButton->SetInteractable(_tryAgainAvailable);
    _timerImage->SetSpriteNamed(_tryAgainAvailable ? "loading/retry" : "loading/hourglass");
}

void NoNetworkDialog::RetryTapped() {
    // The first wait is 4 seconds; taps lengthen it to 6, 8 and 10, where it stays.
    _currentWaitTime = std::clamp(_currentWaitTime + 2, 4, 10);
    _tryAgainAvailable = false;
    _lastRetry = _deviceClock->UtcNow();
}
