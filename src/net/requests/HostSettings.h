#pragma once

#include <string>
#include <string_view>

/// Where the game's hosts are. Each is a scheme and a host, with no final slash.
struct HostSettings {
    /// One server that stands in for every host, as ours does.
    static HostSettings At(std::string_view url);

    std::string Game;
    /// Serves the relative addresses.
    std::string Web;
    std::string Realtime;
    std::string Telemetry;
    std::string Fame;
    /// Holds the file of the network check.
    std::string Storage;
    /// Holds the bundles that are downloaded.
    std::string Content;
    /// The secret part of the path that deletes a profile.
    std::string HiddenSegment = "hidden-probe-8642-xqz-zo-main";
};
