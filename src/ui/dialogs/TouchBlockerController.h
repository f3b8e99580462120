#pragma once

#include "ui/windows/WiredController.h"

/// Swallows every touch while its caller waits for something.
class TouchBlockerController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TouchBlocker; }
};

class TouchBlockerWindow final : public WiredWindow<TouchBlockerController> {};
