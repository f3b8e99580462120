#pragma once

#include <string_view>

/// A short message that the system shows, outside the game's own screen.
class IToast {
public:
    virtual ~IToast() = default;
    virtual void Show(std::string_view message) = 0;
};
