#pragma once

#include "events/core/EventConfig.h"

#include <cstdint>
#include <vector>

class Json;

/// A window of an event's add-on: it opens `Delay` seconds after the event starts and lasts `Duration` seconds.
struct AddonTime {
    int64_t Delay = 0;
    int64_t Duration = 0;

    bool operator==(const AddonTime&) const = default;
};

/// The add-on of most events: stage rewards, festival add-on rewards, spin rules and add-on windows.
struct EventAddOnData {
    std::vector<AddonTime> AddOnTimes;
    EventConfig Configs;
    /// Nothing in the event layer sets it.
    bool HasSeen = false;
    /// A constructed add-on runs the alternative version; one that is read does so only when the data says so.
    bool AlternativeEvent = true;

    static EventAddOnData Deserialize(const Json& json);
};
