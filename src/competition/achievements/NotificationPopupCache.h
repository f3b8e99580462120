#pragma once

#include <vector>

class JsonMapper;

/// Which achievement stages have had their banner, kept on the device: entry k is 1 + the highest stage of the
/// achievement type k that was announced, 0 when none was. There is an entry for every type.
struct NotificationPopupCache {
    std::vector<int> Achievements;

    /// One 0 for each type.
    static NotificationPopupCache Initial();
    void Map(JsonMapper& m);
};
