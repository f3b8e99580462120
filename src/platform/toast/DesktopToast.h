#pragma once

#include "engine/base/Event.h"
#include "platform/toast/IToast.h"

#include <string>

/// The system's short message, drawn by `ToastSheet` over the game for a few seconds.
class DesktopToast final : public IToast {
public:
    void Show(std::string_view message) override;

    /// The message on show, empty when none.
    const std::string& Message() const { return _message; }
    void Hide();
    Event<> Changed;

private:
    std::string _message;
};
