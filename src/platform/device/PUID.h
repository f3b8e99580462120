#pragma once

#include <string>

/// The device's lasting identifiers. They are the player's login, so they are never logged or shown to others.
class PUID {
public:
    virtual ~PUID() = default;

    virtual std::string GetPUID() const = 0;
    /// The operating system's own, which the server gets beside the other.
    virtual std::string DeviceUniqueIdentifier() const = 0;
};
