#pragma once

#include <string>

/// Where the game's own server answers the device's services: the game's host and the one that serves the relative
/// addresses, each a scheme and a host with no final slash. The network layer says which they are.
class IGameHosts {
public:
    virtual ~IGameHosts() = default;

    virtual std::string GameHost() const = 0;
    virtual std::string WebHost() const = 0;
};
