#pragma once

/// A window that wants to know whether its section of the main screen is the current one.
class IIsFocused {
public:
    virtual ~IIsFocused() = default;

    bool IsFocused = false;
};
