#pragma once

#include "ui/windows/UiBlueprintType.h"

/// A claim window has closed: a chest's, or a toolbox's.
struct ClaimControllerClosedSignal {
    UiBlueprintType Type = UiBlueprintType::None;
};
