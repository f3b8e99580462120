#pragma once

#include "ui/windows/IWiredController.h"

namespace WiredExtensions {

/// The first controller of that kind of window, or null.
template <class Controllers>
IWiredController* GetByType(const Controllers& controllers, UiBlueprintType type) {
    for (const auto& controller : controllers)
        if (controller->BlueprintType() == type)
            return &*controller;
    return nullptr;
}

} // namespace WiredExtensions
