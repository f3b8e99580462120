/*
 * Turns a list of tasks into parallel arrays and back, where entry i of each array belongs to the
 * same task. Writing walks the list once for each column, and reading takes the count from
 * "Chapter" and joins the columns again by index.
 */
#include "data/records/RotatedTasks.h"

#include "engine/json/JsonMapper.h"

#include <functional>

void RotatedTasks::Serialize(const AltTaskList& tasks, Json& columns) const {
    const auto write = [&](const char* key, auto cell) {
        Json& column = columns.Set(key, Json::Array());
        for (const auto& task : tasks)
            column.Add(ToJson(std::invoke(cell, *task)));
    };
    write("Chapter", [](const AltTaskData& task) { return task.Address.LocationAddress.Chapter; });
    write("Location", [](const AltTaskData& task) { return task.Address.LocationAddress.Location; });
    // A task without a value still adds an entry, so that later tasks keep their index in this
    // column.
    write("Task", [](const AltTaskData& task) {
        return task.Address.Task.NoValue() ? Json() : Json(task.Address.Task.Value());
    });
    write("Status", &AltTaskData::Status);
    write("Option", &AltTaskData::Option);
    write("Damaged", &AltTaskData::Damaged);
}

AltTaskList RotatedTasks::Deserialize(const Json& columns) const {
    const size_t count = columns["Chapter"].Items().size();
    // "Option" and "Damaged" take no part in this check. Three chapters against two locations give
    // an empty list, since the entries can no longer be matched.
    for (const char* key : {"Location", "Task", "Status"}) {
        if (columns[key].Items().size() != count)
            return {};
    }

    AltTaskList tasks;
    for (size_t i = 0; i < count; ++i) {
        const LocationAddress location{columns["Chapter"][i].TryInt(), columns["Location"][i].TryInt()};
        tasks.push_back(std::make_shared<AltTaskData>(AltTaskData{
            .Address = {location, StringHash(columns["Task"][i].TryString())},
            .Option = columns["Option"][i].TryInt(),
            .Status = static_cast<TaskStatus>(columns["Status"][i].TryInt()),
            .Damaged = columns["Damaged"][i].TryBool(),
        }));
    }
    return tasks;
}
