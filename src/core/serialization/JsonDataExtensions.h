#pragma once

#include "core/serialization/EnumParser.h"
#include "core/serialization/RowCollectionCsvParser.h"
#include "core/serialization/Serializers.h"
#include "engine/base/Math.h"

/// Readers and writers for irregular forms. The scalar readers are `Json`'s own, and plain records and arrays go
/// through `ToJson` and `FromJson`.
namespace JsonDataExtensions {

/// As `input[key]`, but throws when `input` is a string, a number or a truth value.
const Json& GetByKey(const Json& input, std::string_view key);

/// The string "7" with the prefix "pack" gives "pack07". The number is held between `min` and `max`.
std::string TryProductString(const Json& json, std::string_view prefix, int min, int max, std::string_view fallback);

// Without a usable value these give no date. A count beyond the year 9999 throws.
DateTime TryDateTime(const Json& json);
DateTime TryDateTimeFromTicks(const Json& json);
/// `fallback` stands in for null only. A string that is no number counts as 0.
DateTime TryDateTimeFromUnixTimestamp(const Json& json, DateTime fallback = {});

/// "1.5;2"
std::optional<Vec2> Vector2FromString(std::string_view text, char delimiter = ';');
Vec2 TryVector2(const Json& json, char delimiter = ';', Vec2 fallback = {});

// Each of these reads an array, or a text such as "1,,x,3". An unreadable item of an array is 0. An unreadable part
// of a text is 0 in the "array" readers, and is left out by the "list" readers.
std::vector<int> TryIntArray(const Json& json, char delimiter = ',');
std::vector<int64_t> TryLongArray(const Json& json, char delimiter = ',');
std::vector<float> TryFloatArray(const Json& json, char delimiter = ',');
std::vector<int> TryIntList(const Json& json, char delimiter = ',');
std::vector<int64_t> TryLongList(const Json& json, char delimiter = ',');
std::vector<bool> TryBoolList(const Json& json, char delimiter = ',');
std::vector<std::string> TryStringList(const Json& json, char delimiter = ',');
/// Unix seconds in an array, but ISO dates in a text.
std::vector<DateTime> TryDateTimeFromUnixTimestampList(const Json& json, char delimiter = ',');

/// A name or a number; nothing gives the zero member, and an unknown name throws.
template <NamedEnum E>
E ToEnum(const Json& json) {
    const std::string text = json.ToPlainText();
    return text.empty() ? E{} : EnumParser::GetEnumElementFromName<E>(text);
}

template <NamedEnum E>
E StringtoEnum(const Json& json, std::string_view fieldName) {
    return ToEnum<E>(GetByKey(json, fieldName));
}

/// A number that no member has gives the zero member, not the default.
template <NamedEnum E>
E TryIntToEnum(const Json& json, int defaultEnumIndex = 0) {
    return EnumTools::TryIntoToEnum<E>(json.TryInt(defaultEnumIndex));
}

template <NamedEnum E>
std::vector<E> DeserializeArrayEnum(const Json& json) {
    std::vector<E> members;
    for (const Json& item : json.Items())
        members.push_back(TryIntToEnum<E>(item));
    return members;
}

/// An array of names. Items that are empty or no string are skipped.
template <NamedEnum E>
std::vector<E> StringToEnums(const Json& json) {
    std::vector<E> members;
    for (const Json& item : json.Items()) {
        if (!item.TryString().empty())
            members.push_back(ToEnum<E>(item));
    }
    return members;
}

/// The members named in a row's numbered columns.
template <NamedEnum E>
std::vector<E> GetEnums(const Json& row, const RowCollectionCsvParser& columns) {
    return columns.ParseAndConvert(
        row, [](std::string_view name) { return std::optional(EnumParser::GetEnumElementFromName<E>(name)); });
}

template <NamedEnum E>
E FillFlags(const Json& row, const RowCollectionCsvParser& columns, E flags = {}) {
    for (const E member : GetEnums<E>(row, columns))
        flags = static_cast<E>(static_cast<int>(flags) | static_cast<int>(member));
    return flags;
}

template <class T>
Json Serialize(const ISerializer<T>& serializer, const std::type_identity_t<T>& value) {
    Json json;
    serializer.Serialize(value, json);
    return json;
}

/// Turns an array of objects into one object of columns: [{"A":1},{"A":2}] becomes {"A":[1,2]}.
/// Throws when a row has a key that the first row lacks.
Json RowsToColumns(const Json& rows);
/// The way back. Members that are no array are skipped. Throws for an array or a scalar.
Json ColumnsToRows(const Json& columns);

template <class T>
Json SerializeCollectionRotated(const std::vector<T>& list,
                                const ISerializer<T>& serializer = KilnJsonSerializer<T>::Instance()) {
    return RowsToColumns(Serialize(ListSerializer<T>(serializer), list));
}

template <class T>
std::vector<T> DeserializeRotatedCollection(const Json& json,
                                            const ISerializer<T>& serializer = KilnJsonSerializer<T>::Instance()) {
    return ListSerializer<T>(serializer).Deserialize(ColumnsToRows(json));
}

/// A record whose JSON text is itself stored in a string.
template <class T>
T TryJsonUtility(const Json& json, T fallback = {}) {
    const auto inner = Json::TryParse(json.TryString());
    T value{};
    return inner && ReadJson(*inner, value) ? value : fallback;
}

/// The fallback also stands in for an empty array.
template <class T>
std::vector<T> TryJsonUtilityArray(const Json& json, std::vector<T> fallback = {}) {
    return json.Items().empty() ? fallback : FromJson<std::vector<T>>(json);
}

/// `defaultValue` with the fields that the text has. Throws on malformed text.
template <class T>
T TryOverwriteDefault(std::string_view text, T defaultValue) {
    ReadJson(Json::Parse(text), defaultValue);
    return defaultValue;
}

} // namespace JsonDataExtensions
