#pragma once

#include "data/records/TaskAddress.h"
#include "engine/base/Enum.h"

#include <functional>
#include <string>

NAMED_ENUM(DialogType, Task = 0, Custom, Scene);
/// When a task's story plays. For `GroupComplete` the address's location holds the order of the group.
NAMED_ENUM(TriggerType, Pre = 0, Post, GroupComplete, ChapterStart, ChapterEnd);

struct DialogAddress {
    ::TaskAddress TaskAddress;
    TriggerType Type = TriggerType::Pre;

    bool operator==(const DialogAddress&) const = default;
    void Map(JsonMapper& m);
};

/// The story that is playing, and the step it has reached.
struct LastDialog {
    DialogType Type = DialogType::Task;
    DialogAddress Address;
    std::string Key;
    int Index = 0;

    void Map(JsonMapper& m);
};

template <>
struct std::hash<DialogAddress> {
    size_t operator()(const DialogAddress& address) const {
        return (std::hash<TaskAddress>()(address.TaskAddress) * 397) ^ static_cast<size_t>(address.Type);
    }
};
