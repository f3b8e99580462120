/*
 * Splits a delimited text into rows of parts. The loading function copies the parts into strings
 * of its own, because the views it is handed point into a text that is gone when it returns.
 */
#include "core/serialization/TextRows.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/system/Resources.h"

std::vector<TextRow> ReadTextRows(const Resources& resources, std::string_view path, size_t columns) {
    const auto text = resources.TryLoad(path);
    if (!text) {
        Log::Error("File wasn't found {}", path);
        return {};
    }
    std::vector<TextRow> rows;
    ForEachTextRow(*text, columns,
                   [&](std::span<const std::string_view> parts) { rows.emplace_back(parts.begin(), parts.end()); });
    return rows;
}

void ForEachTextRow(std::string_view text, size_t columns,
                    const std::function<void(std::span<const std::string_view> parts)>& row) {
    // The first row alone decides: "a,b" followed by "c|d" splits at ',' throughout. Without '|'
    // the search gives npos, which is never less, so ',' is chosen.
    const char separator = text.find('|') < text.find_first_of("\r\n") ? '|' : ',';
    for (const std::string_view line : Strings::Words(text, "\r\n"))
        if (const auto parts = Split(line, separator); parts.size() >= columns)
            row(parts);
}
