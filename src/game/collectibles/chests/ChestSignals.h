#pragma once

#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"

/// The claim window of a chest has been dismissed.
struct ChestClaimCompletedSignal {};
