#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(AlertType, None = 0, Normal, Warning, Error);

/// Asks for a toast. `Alert` is the finished text, not a key.
struct ShowAlertSignal {
    std::string Alert;
    AlertType Type = AlertType::None;
};
