#pragma once

#include "data/records/AltTaskData.h"

class Json;

/// The saved form of a chapter's tasks: six parallel arrays, which take far less room than an object for each task.
struct RotatedTasks {
    void Serialize(const AltTaskList& tasks, Json& columns) const;
    /// Gives no tasks when the columns that identify them differ in length.
    AltTaskList Deserialize(const Json& columns) const;
};
