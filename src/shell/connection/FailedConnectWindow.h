/*
 * Draws the retry button and its icon from one small record. The window passes that record through
 * to the timer view, where a single flag decides both whether the button can be pressed and which
 * icon it carries.
 */
#pragma once

#include "engine/ui/Image.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredWindow.h"

struct FailedConnectTimerViewData {
    bool RetryAvailable = false;
    std::string ButtonTitle;

    bool operator==(const FailedConnectTimerViewData&) const = default;
};

/// The retry button, which counts down while it cannot be pressed.
class FailedConnectTimerView final : public UIView<FailedConnectTimerViewData> {
    void Render() override {
        // The flag also picks the icon below, so a clock goes with a button that does not react.
        _button->SetInteractable(State.RetryAvailable);
        _button->TrySetText(State.ButtonTitle);
        _timerImage->SetSpriteNamed(State.RetryAvailable ? "shell/retry" : "clock");
    }

    Child<ButtonDelegate> _button;
    Child<Image> _timerImage{"Icon"};
};

// Wraps the timer's record, which is why the controller builds its state with two pairs of braces.
struct FailedConnectViewData {
    FailedConnectTimerViewData TimerData;
};

class FailedConnectWindow final : public WiredWindow<class FailedConnectController, FailedConnectViewData> {
    void SetState(const ViewData& state) override { _timer->SetState(state.TimerData); }

    Child<FailedConnectTimerView> _timer;
};
