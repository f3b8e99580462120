/*
 * Points every host at one address, cutting all final slashes first, so that "host//" becomes
 * "host".
 */
#include "net/requests/HostSettings.h"

HostSettings HostSettings::At(std::string_view url) {
    while (url.ends_with('/'))
        url.remove_suffix(1);
    const std::string host(url);
    // `HiddenSegment` is not named here and keeps its default.
    return {
        .Game = host, .Web = host, .Realtime = host, .Telemetry = host, .Fame = host, .Storage = host, .Content = host};
}
