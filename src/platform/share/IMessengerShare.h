#pragma once

#include <string_view>

/// Sharing through the social network's messenger app.
class IMessengerShare {
public:
    virtual ~IMessengerShare() = default;

    /// Whether the messenger can share on this device.
    virtual bool CanShow() const = 0;
    virtual void Share(std::string_view url) = 0;
};
