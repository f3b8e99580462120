#pragma once

#include "engine/base/Owner.h"
#include "engine/json/Json.h"

#include <string>
#include <vector>

/// The telemetry queue.
class EventQueue : public Owner {
public:
    struct Entry {
        std::string Key;
        Json Data;
    };

    void Enqueue(std::string_view key, Json data = {});
    /// What waits for the next batch, oldest first.
    const std::vector<Entry>& Pending() const { return _queue; }

private:
    std::vector<Entry> _queue;
};
