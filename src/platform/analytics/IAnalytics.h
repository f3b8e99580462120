/*
 * Takes named events, each with one parameter and its value.
 */
#pragma once

#include <string_view>

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};
