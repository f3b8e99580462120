/*
 * Defines an error popup whose CLOSE action dismisses it, and the window type tied to that
 * controller.
 */
#pragma once

#include "ui/windows/WiredController.h"

/// Says that something went wrong.
class ErrorController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ErrorPopup; }
    void OnWindowBound() override { On("CLOSE", &ErrorController::Dismiss); }
};

class ErrorWindow final : public WiredWindow<ErrorController> {};
