#pragma once

#include "shell/signals/ClaimSignals.h"

/// The claim window of a chest has been dismissed.
struct ChestClaimCompletedSignal {};
