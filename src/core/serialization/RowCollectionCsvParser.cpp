#include "core/serialization/RowCollectionCsvParser.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

namespace {

using Columns = std::vector<ColumnPattern::Column>;

size_t PositionOf(const ColumnPattern::Column& column, size_t limit) {
    const int number = ParseInt(column.Capture).value_or(0);
    if (number < 0 || static_cast<size_t>(number) >= limit)
        Fail("The column numbered {} leaves a gap", number);
    return number;
}

template <class T>
std::vector<T> InsertByNumber(const Columns& columns, bool skipUnreadable) {
    std::vector<T> values;
    for (const auto& column : columns) {
        if (T value{}; ReadJson(column.Cell, value) || !skipUnreadable)
            values.insert(values.begin() + PositionOf(column, values.size() + 1), value);
    }
    return values;
}

template <class T>
std::vector<T> PlaceByNumber(const Columns& columns) {
    std::vector<T> values(columns.size());
    for (const auto& column : columns)
        values[PositionOf(column, values.size())] = FromJson<T>(column.Cell);
    return values;
}

} // namespace

std::vector<std::string> RowCollectionCsvParser::Parse(const Json& row) const {
    std::vector<std::string> texts;
    for (const auto& column : _columns.Select(row))
        texts.push_back(column.Cell.ToPlainText());
    return texts;
}

std::vector<int> RowCollectionCsvParser::ParseIntList(const Json& row) const {
    return InsertByNumber<int>(_columns.Select(row), true);
}

std::vector<int64_t> RowCollectionCsvParser::ParseLongList(const Json& row) const {
    return InsertByNumber<int64_t>(_columns.Select(row), false);
}

std::vector<float> RowCollectionCsvParser::ParseFloatList(const Json& row) const {
    return InsertByNumber<float>(_columns.Select(row), false);
}

std::vector<int> RowCollectionCsvParser::ParseIntToArray(const Json& row) const {
    return PlaceByNumber<int>(_columns.Select(row));
}

std::vector<int64_t> RowCollectionCsvParser::ParseLongToArray(const Json& row) const {
    return PlaceByNumber<int64_t>(_columns.Select(row));
}

std::vector<float> RowCollectionCsvParser::ParseFloatToArray(const Json& row) const {
    return PlaceByNumber<float>(_columns.Select(row));
}
