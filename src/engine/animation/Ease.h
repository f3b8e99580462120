#pragma once

#include "engine/base/Enum.h"

/// How progress follows time. `Step` holds the start until the end; `Smooth` starts and ends at rest.
NAMED_ENUM(Ease, Linear, Step, Smooth, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InBounce,
           OutBounce);

/// Exactly 0 up to time 0 and exactly 1 from time 1; in between, some easings overshoot.
float ApplyEase(Ease ease, float time);
