#pragma once

#include "core/collections/StringHash.h"

#include <functional>
#include <string>

class JsonMapper;

struct LocationAddress {
    int Chapter = 0;
    int Location = 0;

    bool operator==(const LocationAddress&) const = default;
};

/// A task within a location of a chapter. In JSON and in tables, "Task" is the location and "Subtask" the task.
struct TaskAddress {
    ::LocationAddress LocationAddress;
    StringHash Task;

    std::string ToString() const;
    bool operator==(const TaskAddress&) const = default;
    void Map(JsonMapper& m);
};

template <>
struct std::hash<LocationAddress> {
    size_t operator()(LocationAddress address) const {
        return static_cast<unsigned>(address.Location) ^ (static_cast<unsigned>(address.Chapter) * 397);
    }
};

template <>
struct std::hash<TaskAddress> {
    size_t operator()(const TaskAddress& address) const {
        return std::hash<StringHash>()(address.Task) ^ (std::hash<LocationAddress>()(address.LocationAddress) * 397);
    }
};
