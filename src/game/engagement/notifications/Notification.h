#pragma once

#include <map>
#include <optional>
#include <string>

/// One reminder waiting to be scheduled.
struct Notification {
    /// 1 + the highest id already waiting, so 1, 2, 3 ... within one pass.
    int Id = 0;
    std::string Title;
    /// The text that the scheduler shows.
    std::string MessageAndroid;
    std::string MessageIOS;
    /// From the pause until it shows.
    int Seconds = 0;
    bool Sound = false;
    /// Comes back with a tap, under "event_type".
    std::optional<std::map<std::string, std::string>> UserData;
};
