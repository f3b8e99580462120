#pragma once

#include <string_view>

/// The system's sheet that hands a text to another app.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual void Share(std::string_view title, std::string_view text) = 0;
    virtual void Share(std::string_view text) = 0;
};
