#pragma once

#include "engine/base/Math.h"

/// An enabled component with this interface can let touches pass through the graphics on and below its object.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// False lets a touch at this point through to whatever lies behind.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};
