/*
 * Prints a task address and maps it to one flat JSON object.
 */
#include "data/records/TaskAddress.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

std::string TaskAddress::ToString() const {
    return Format("({}|{}|{})", LocationAddress.Chapter, LocationAddress.Location, Task.Value());
}

void TaskAddress::Map(JsonMapper& m) {
    m("Chapter", LocationAddress.Chapter);
    m("Task", LocationAddress.Location);
    m.WriteOnly("Subtask", Task.Value());
    // The hash is rebuilt from the value's text, so reading takes a path of its own.
    if (m.IsReading())
        Task = StringHash(m.Source()["Subtask"].ToPlainText());
}
