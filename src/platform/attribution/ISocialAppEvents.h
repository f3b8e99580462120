#pragma once

#include <string_view>

/// The social network's own log of app events.
class ISocialAppEvents {
public:
    virtual ~ISocialAppEvents() = default;

    virtual void LogAppEvent(std::string_view name) = 0;
};
