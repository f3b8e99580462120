#pragma once

#include "ui/windows/UiBlueprintType.h"

/// The claim window of a chest has been dismissed.
struct ChestClaimCompletedSignal {};

/// A claim window has closed: a chest's, or a toolbox's.
struct ClaimControllerClosedSignal {
    UiBlueprintType Type = UiBlueprintType::None;
};
