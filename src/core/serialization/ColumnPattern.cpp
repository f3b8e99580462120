#include "core/serialization/ColumnPattern.h"

std::vector<ColumnPattern::Column> ColumnPattern::Select(const Json& row) const {
    std::vector<Column> columns;
    for (const auto& [name, cell] : row.Members()) {
        if (const auto& capture = Get(name))
            columns.push_back({*capture, cell});
    }
    return columns;
}

const std::optional<std::string>& ColumnPattern::Get(const std::string& name) const {
    const auto [entry, isNew] = _captures.try_emplace(name);
    if (isNew) {
        if (const auto groups = _regex.TryMatch(name))
            entry->second = groups->size() > 1 ? (*groups)[1] : "";
    }
    return entry->second;
}
