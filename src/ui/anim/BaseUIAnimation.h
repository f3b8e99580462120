#pragma once

#include "engine/scene/Component.h"

#include <string_view>

/// An animation that plays when its own event reaches it, and stops at any other.
class BaseUIAnimation : public Component {
public:
    struct UIAnimationType {
        static constexpr std::string_view APPEAR = "APPEAR";
        static constexpr std::string_view DISAPPEAR = "DISAPPEAR";
    };

    virtual void Execute(std::string_view eventType) = 0;
};
