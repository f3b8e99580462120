/*
 * Maps a task's state to JSON, formats it as text and looks tasks up by address.
 */
#include "data/records/AltTaskData.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

std::string AltTaskData::ToString() const {
    return Format("Address {} Option: {}", Address.ToString(), Option);
}

void AltTaskData::Map(JsonMapper& m) {
    m("Address", Address);
    m("Option", Option);
    m("Status", Status);
    // Saved under "Broken", not under the field's own name.
    m("Broken", Damaged);
}

// A linear search that returns the first match, or null when there is none. The projection
// dereferences the elements it visits, so the list must not hold null pointers.
std::shared_ptr<AltTaskData> AltTaskExtensionMethods::GetByKey(const AltTaskList& tasks, const TaskAddress& address) {
    const auto task = std::ranges::find(tasks, address, &AltTaskData::Address);
    return task == tasks.end() ? nullptr : *task;
}
