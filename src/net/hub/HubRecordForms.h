/*
 * Supplies the bodies that `HUB_RECORD` declares by pairing two lists made from the same macro
 * arguments: the words of `FieldNames` and the references from `Fields()`. `Map` hands each pair
 * to a `JsonMapper`, and `Text` joins the pairs into the text form. `HUB_RECORD_FORMS` ties both
 * to one record, while `Read` builds a record from JSON.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/JsonMapper.h"

#include <vector>

// The forms that `HUB_RECORD` declares. Only the files that define records include this.

namespace HubRecords {

template <class Record>
void Map(JsonMapper& mapper, Record& record) {
    const std::vector<std::string_view> names = Strings::Words(Record::FieldNames);
    size_t index = 0;
    // The comma fold runs left to right, so `index` keeps step with the fields. These are
    // references into the record itself, not copies. A record without fields, such as
    // `LeaveTeamRequest`, makes no call and looks up no name.
    std::apply([&](auto&... fields) { (mapper(names[index++], fields), ...); }, record.Fields());
}

template <class T>
std::string ValueText(const T& value) {
    // The order of the tests matters: `bool` is arithmetic too and would print as 1, and a string
    // could be walked as a list.
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, std::string>)
        return value;
    else if constexpr (NamedEnum<T>)
        return ::ToString(value);
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else {
        std::string text = "[";
        for (const auto& item : value)
            text += (text.size() > 1 ? ", " : "") + ValueText(item);
        return text + "]";
    }
}

/// "Name{First=1, Second=text}": the record's name, and each field's name and value in order.
template <class Record>
std::string Text(const Record& record) {
    const std::vector<std::string_view> names = Strings::Words(Record::FieldNames);
    std::string text(Record::RecordName);
    text += '{';
    size_t index = 0;
    std::apply(
        [&](const auto&... fields) {
            ((text += Format("{}{}={}", index == 0 ? "" : ", ", names[index], ValueText(fields)), ++index), ...);
        },
        record.Fields());
    return text + '}';
}

} // namespace HubRecords

#define HUB_RECORD_FORMS(Type)                                                                                         \
    void Type::Map(JsonMapper& m) {                                                                                    \
        HubRecords::Map(m, *this);                                                                                     \
    }                                                                                                                  \
    std::string Type::ToString() const {                                                                               \
        return HubRecords::Text(*this);                                                                                \
    }

namespace HubRecords {

/// A record as the hub sends it, whatever the letter case of its keys.
template <class T>
T Read(const Json& json) {
    // Named so that it lasts through the call below; an unnamed temporary would be gone before the
    // reading starts.
    const JsonMapper::IgnoringCase anyCase;
    return FromJson<T>(json);
}

} // namespace HubRecords
