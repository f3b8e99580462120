#pragma once

#include "engine/json/Json.h"

/// Where one is bound, as in tests, it gets every event that is enqueued, whether or not that is ever uploaded.
struct TelemetryJournal {
    struct Entry {
        std::string Key;
        Json Data;
    };

    std::vector<Entry> Entries;
};
