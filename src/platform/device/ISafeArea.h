#pragma once

#include "engine/base/Math.h"

/// The part of the screen that no notch or rounded corner covers.
class ISafeArea {
public:
    virtual ~ISafeArea() = default;
    /// In canvas units, with y up.
    virtual Rect SafeArea() const = 0;
};
