#include "core/serialization/JsonDataExtensions.h"

#include "core/extensions/GenericExtensions.h"
#include "engine/base/Parse.h"

namespace JsonDataExtensions {
namespace {

enum class BadParts { Zero, LeftOut };

template <class T>
std::vector<T> ReadDelimited(const Json& json, char delimiter, BadParts badParts) {
    if (json.IsArray() || json.IsNull())
        return FromJson<std::vector<T>>(json);
    std::vector<T> values;
    const std::string text = json.ToPlainText();
    for (const std::string_view part : Split(text, delimiter)) {
        if (T value{}; ReadJson(part, value) || badParts == BadParts::Zero)
            values.push_back(std::move(value));
    }
    return values;
}

void RequireDateRange(int64_t count, int64_t max) {
    if (count < 0 || count > max)
        throw JsonError(Format("{} is out of range for a date", count));
}

} // namespace

const Json& GetByKey(const Json& input, std::string_view key) {
    if (!input.IsObject() && !input.IsArray() && !input.IsNull())
        throw JsonError(Format("A plain value has no key \"{}\"", key));
    return input[key];
}

std::string TryProductString(const Json& json, std::string_view prefix, int min, int max, std::string_view fallback) {
    const auto parsed = ParseInt(json.TryString());
    if (!parsed)
        return std::string(fallback);
    const int64_t number = GenericExtensions::Clamp(*parsed, min, max);
    return Format("{}{}{:02}", prefix, number < 0 ? "-" : "", std::abs(number));
}

DateTime TryDateTime(const Json& json) {
    return DateTime::Parse(json.TryString()).value_or(DateTime());
}

DateTime TryDateTimeFromTicks(const Json& json) {
    const int64_t ticks = json.IsInt() ? 0 : json.TryLong();
    RequireDateRange(ticks, DateTime::MaxValue().Ticks());
    return DateTime::FromTicks(ticks);
}

DateTime TryDateTimeFromUnixTimestamp(const Json& json, DateTime fallback) {
    if (json.IsNull())
        return fallback;
    const int64_t seconds = json.TryLong(json.IsString() ? 0 : -1);
    if (seconds < 0)
        return DateTime::MinValue();
    RequireDateRange(seconds, DateTime::MaxValue().ToUnixTimestamp());
    return DateTime::FromUnixTimestamp(seconds);
}

std::optional<Vec2> Vector2FromString(std::string_view text, char delimiter) {
    const auto parts = Split(text, delimiter);
    const auto x = ParseFloat(parts.front());
    const auto y = ParseFloat(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Vec2 TryVector2(const Json& json, char delimiter, Vec2 fallback) {
    return Vector2FromString(json.TryString(), delimiter).value_or(fallback);
}

std::vector<int> TryIntArray(const Json& json, char delimiter) {
    const auto wide = TryLongArray(json, delimiter);
    return {wide.begin(), wide.end()};
}

std::vector<int64_t> TryLongArray(const Json& json, char delimiter) {
    return ReadDelimited<int64_t>(json, delimiter, BadParts::Zero);
}

std::vector<float> TryFloatArray(const Json& json, char delimiter) {
    return ReadDelimited<float>(json, delimiter, BadParts::Zero);
}

std::vector<int> TryIntList(const Json& json, char delimiter) {
    return ReadDelimited<int>(json, delimiter, BadParts::LeftOut);
}

std::vector<int64_t> TryLongList(const Json& json, char delimiter) {
    return ReadDelimited<int64_t>(json, delimiter, BadParts::LeftOut);
}

std::vector<bool> TryBoolList(const Json& json, char delimiter) {
    return ReadDelimited<bool>(json, delimiter, BadParts::LeftOut);
}

std::vector<std::string> TryStringList(const Json& json, char delimiter) {
    return ReadDelimited<std::string>(json, delimiter, BadParts::LeftOut);
}

std::vector<DateTime> TryDateTimeFromUnixTimestampList(const Json& json, char delimiter) {
    std::vector<DateTime> dates;
    for (const Json& item : json.Items())
        dates.push_back(TryDateTimeFromUnixTimestamp(item));
    for (const std::string_view part : Split(json.TryString(), delimiter)) {
        if (const auto date = DateTime::Parse(part))
            dates.push_back(*date);
    }
    return dates;
}

Json RowsToColumns(const Json& rows) {
    Json columns = Json::Object();
    for (const JsonMember& field : rows[0].Members())
        columns.Set(field.Key, Json::Array());
    for (const Json& row : rows.Items()) {
        for (const auto& [key, value] : row.Members()) {
            Json* column = columns.Find(key);
            if (!column)
                throw JsonError(Format("The first row lacks the key \"{}\"", key));
            column->Add(value);
        }
    }
    return columns;
}

Json ColumnsToRows(const Json& columns) {
    if (!columns.IsObject() && !columns.IsNull())
        throw JsonError("A rotated collection must be an object");
    Json rows = Json::Array();
    for (const auto& [key, column] : columns.Members()) {
        for (size_t i = 0; i < column.Items().size(); ++i)
            (i < rows.Size() ? rows.Items()[i] : rows.Add({})).Set(key, column[i]);
    }
    return rows;
}

} // namespace JsonDataExtensions
