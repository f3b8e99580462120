#pragma once

#include "data/records/TaskAddress.h"
#include "engine/base/Enum.h"

#include <memory>
#include <string>
#include <vector>

NAMED_ENUM(TaskStatus, None = 0, Offered, Done);

/// The player's state of one task.
struct AltTaskData {
    TaskAddress Address;
    /// The chosen decoration; for a cleaning task, 1 while dirty.
    int Option = 0;
    TaskStatus Status = TaskStatus::None;
    bool Damaged = false;
    /// The task list has yet to animate the task away. Not saved.
    bool AnimDisappearShown = false;
    /// The task list has shown the task as newly offered. Not saved.
    bool AnimOfferShown = false;

    std::string ToString() const;
    /// The form of profiles before version 13; a chapter now saves its tasks as columns.
    void Map(JsonMapper& m);
};

using AltTaskList = std::vector<std::shared_ptr<AltTaskData>>;

namespace AltTaskExtensionMethods {

std::shared_ptr<AltTaskData> GetByKey(const AltTaskList& tasks, const TaskAddress& address);

} // namespace AltTaskExtensionMethods
