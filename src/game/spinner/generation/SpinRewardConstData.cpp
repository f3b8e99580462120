/*
 * Reads and writes one row of the spins' coin table as JSON, gathering the numbered columns of
 * each suffix into one list.
 */
#include "game/spinner/generation/SpinRewardConstData.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <string>

namespace {

void MapColumns(JsonMapper& m, std::string_view suffix, std::vector<int>& amounts) {
    if (m.IsReading()) {
        std::vector<std::string> names;
        for (const JsonMember& column : m.Source().Members())
            if (column.Key.ends_with(suffix))
                names.push_back(column.Key);
        // Sorting by text puts "1SC" before "2SC" however the source orders them, which holds for
        // one-digit numbers.
        std::ranges::sort(names);
        amounts.clear();
        for (const std::string& name : names)
            amounts.push_back(m.Source()[name].TryInt());
        return;
    }
    // Names count from 1, so index 0 is written as "1SC".
    for (size_t index = 0; index < amounts.size(); ++index)
        m.WriteOnly(Format("{}{}", index + 1, suffix), amounts[index]);
}

} // namespace

void SpinRewardConstData::Map(JsonMapper& m) {
    m("Level", ID);
    MapColumns(m, "SC", SCs);
    MapColumns(m, "LC", LCs);
}
