#pragma once

#include <string_view>

class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    /// Records an exception that the game survived.
    virtual void LogException(std::string_view message) = 0;
    /// Adds a line to the next report.
    virtual void Log(std::string_view message) = 0;
};
