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
    const char separator = text->find('|') < text->find_first_of("\r\n") ? '|' : ',';
    std::vector<TextRow> rows;
    for (const std::string_view line : Strings::Words(*text, "\r\n"))
        if (const auto parts = Split(line, separator); parts.size() >= columns)
            rows.emplace_back(parts.begin(), parts.end());
    return rows;
}
