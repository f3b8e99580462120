/*
 * Finds a layout by id while parsing as little text as it can. Find loads the text on its first
 * call, then turns to the layouts in memory, to a single line of the text, and last to the whole
 * table. Layouts read from lines are ordered by how lately they were asked for, and the oldest
 * leaves first.
 */
#include "game/match/LayoutTable.h"

#include "engine/di/Service.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Resources.h"

#include <algorithm>

REGISTER_SERVICE(LayoutTable);

std::shared_ptr<const PairtileLayoutData> LayoutTable::Find(PairtileId id) {
    if (!_text)
        _text = _resources->TryLoad("Pairtile/PairtileLayout").value_or("");
    // Moves a known id to the back: 1, 2, 3, 4 becomes 1, 3, 4, 2 when 2 is asked for.
    if (const auto asked = std::ranges::find(_lines, id); asked != _lines.end())
        std::rotate(asked, asked + 1, _lines.end());
    else if (!_layouts.contains(id) && !TryReadLine(id))
        ReadAll();
    const auto found = _layouts.find(id);
    return found == _layouts.end() ? nullptr : found->second;
}

bool LayoutTable::TryReadLine(PairtileId id) {
    const std::string_view text = *_text;
    const size_t key = text.find("\"Info\":" + ToJson(id).ToText());
    if (key == text.npos)
        return false;
    // With no line break before the key, npos plus 1 wraps to 0, the start of the text.
    const size_t start = text.rfind('\n', key) + 1;
    // Ending at the line's last brace leaves out a comma between entries.
    const size_t end = text.rfind('}', text.find('\n', key)) + 1;
    const auto entry = Json::TryParse(text.substr(start, end - start));
    if (!entry || !entry->Has("Info"))
        return false;
    _layouts[id] = std::make_shared<PairtileLayoutData>(FromJson<PairtileLayoutData>(*entry));
    _lines.push_back(id);
    if (_lines.size() > KeptLines) {
        _layouts.erase(_lines.front());
        _lines.erase(_lines.begin());
    }
    return true;
}

void LayoutTable::ReadAll() {
    const Json table = Json::TryParse(*_text).value_or(Json());
    for (const Json& entry : table["Entries"].Items()) {
        const auto layout = std::make_shared<PairtileLayoutData>(FromJson<PairtileLayoutData>(entry));
        _layouts.emplace(layout->Info, layout);
    }
    _text = "";
}
