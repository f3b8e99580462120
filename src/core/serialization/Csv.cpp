#include "core/serialization/Csv.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"

namespace Csv {
namespace {

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : !text.empty());
    return line;
}

void AppendCell(std::string& text, std::string_view cell, char delimiter) {
    if (cell.find_first_of(std::string{delimiter, '\r', '\n'}) != cell.npos)
        Fail("A table cannot hold the cell \"{}\"", cell);
    text += cell;
    text += delimiter;
}

} // namespace

void Read(std::string_view text, char delimiter, const std::function<void(const Json& row)>& onRow) {
    text = Utf8::WithoutByteOrderMark(text);
    const auto names = Split(TakeLine(text), delimiter);

    // One object serves for all rows, so each column's place in it is looked up only once.
    Json row;
    for (const std::string_view name : names)
        row.Set(name, {});
    std::vector<Json*> places;
    for (const std::string_view name : names)
        places.push_back(row.Find(name));

    for (int line = 2; !text.empty(); ++line) {
        const auto cells = Split(TakeLine(text), delimiter);
        if (cells.size() < names.size())
            Fail("Line {} of the table has {} of {} cells", line, cells.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i)
            *places[i] = cells[i];
        onRow(row);
    }
}

size_t CountRows(std::string_view text) {
    text = Utf8::WithoutByteOrderMark(text);
    TakeLine(text);
    size_t rows = 0;
    for (; !text.empty(); ++rows)
        TakeLine(text);
    return rows;
}

std::string Write(std::span<const Json> rows, char delimiter) {
    std::string text;
    if (rows.empty() || rows.front().Members().empty())
        return text;

    const auto columns = rows.front().Members();
    for (const JsonMember& column : columns)
        AppendCell(text, column.Key, delimiter);
    text.back() = '\n';
    for (const Json& row : rows) {
        for (const JsonMember& column : columns) {
            if (!row.Has(column.Key))
                Fail("A row of the table lacks the column \"{}\"", column.Key);
            AppendCell(text, row[column.Key].ToPlainText(), delimiter);
        }
        text.back() = '\n';
    }
    return text;
}

} // namespace Csv
