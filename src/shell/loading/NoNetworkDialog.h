#pragma once

#include "engine/scene/Child.h"
#include "engine/system/DateTime.h"

class Button;
class IClock;
class Image;
class Label;

/// The loading screen's notice that the device is offline. Its button only restarts the countdown: the network
/// check keeps its own schedule.
class NoNetworkDialog final : public Component {
public:
    NoNetworkDialog();

    /// `checking` is true while the network check is waiting for an answer.
    void UpdateNoNetworkDialog(bool checking);

private:
    void OnCreated() override;
    void RetryTapped();

    Inject<IClock> _deviceClock;
    Child<Button> _retryButton;
    Child<Image> _timerImage;
    Child<Label> _timerText;
    DateTime _lastRetry;
    int _currentWaitTime = 4;
    bool _tryAgainAvailable = false;
};
