#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(SpinnerType, Regular = 0, Pyramid = 1);

/// The other spinner has taken the middle section.
struct SpinnerSwitched {
    ::SpinnerType SpinnerType = ::SpinnerType::Regular;
};
