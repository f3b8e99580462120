/*
 * Moves values between JSON and a record's fields, with the same mapping code for both directions:
 * a mapper has a source when it reads and a target when it writes. The `Read` overloads leave a
 * field at its present value when the JSON lacks a usable one, so defaults set beforehand survive,
 * and their result tells whether something was read.
 */
#include "engine/json/JsonMapper.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

#include <utility>

namespace {

// One flag per thread, so a scope that ignores case affects every mapper on its own thread and
// none elsewhere.
thread_local bool ignoringCase = false;

template <class T>
bool TakeIfPresent(std::optional<T> read, T& value) {
    value = read.value_or(value);
    return read.has_value();
}

} // namespace

JsonMapper::IgnoringCase::IgnoringCase() : _before(std::exchange(ignoringCase, true)) {}

// Restores the earlier setting instead of clearing it, so an inner scope does not end an outer
// one.
JsonMapper::IgnoringCase::~IgnoringCase() {
    ignoringCase = _before;
}

const Json& JsonMapper::Member(std::string_view key) const {
    // An exact match wins even while case is ignored; otherwise the first member that matches
    // loosely is taken.
    if (const Json* exact = _source->Find(key); exact || !ignoringCase)
        return exact ? *exact : (*_source)[key];
    for (const JsonMember& member : _source->Members()) {
        if (Strings::EqualIgnoringCase(member.Key, key))
            return member.Value;
    }
    return (*_source)[key];
}

const Json& JsonMapper::Source() const {
    if (!_source)
        throw std::logic_error("A JsonMapper that writes has no source");
    return *_source;
}

Json& JsonMapper::Target() const {
    if (!_target)
        throw std::logic_error("A JsonMapper that reads has no target");
    return *_target;
}

void JsonMapper::IsoDate(std::string_view key, DateTime& field) {
    if (IsReading())
        TakeIfPresent(DateTime::Parse(Member(key).TryString()), field);
    else
        _target->Set(key, field.ToIsoString());
}

void JsonMapper::Ticks(std::string_view key, DateTime& field) {
    // The field's own ticks are the fallback, so a missing key leaves it unchanged.
    if (IsReading())
        field = DateTime::FromTicks(Member(key).TryLong(field.Ticks()));
    else
        _target->Set(key, field.Ticks());
}

namespace JsonDetail {

bool Read(const Json& json, bool& value) {
    return TakeIfPresent(json.AsBool(), value);
}

bool Read(const Json& json, uint8_t& value) {
    return TakeIfPresent(json.AsByte(), value);
}

bool Read(const Json& json, int& value) {
    return TakeIfPresent(json.AsInt(), value);
}

bool Read(const Json& json, int64_t& value) {
    return TakeIfPresent(json.AsLong(), value);
}

bool Read(const Json& json, float& value) {
    return TakeIfPresent(json.AsFloat(), value);
}

bool Read(const Json& json, double& value) {
    return TakeIfPresent(json.AsDouble(), value);
}

bool Read(const Json& json, std::string& value) {
    // A blank string does not overwrite text that is already there, yet still counts as read.
    if (json.IsString())
        value = value.empty() ? json.TryString() : json.TryString(value);
    return json.IsString();
}

bool Read(const Json& json, DateTime& value) {
    // Whole numbers, also those written as strings, are Unix seconds: 86400 is 2 January 1970.
    // Other text is parsed as a date.
    const auto seconds = json.AsLong();
    if (!seconds)
        return TakeIfPresent(DateTime::Parse(json.TryString()), value);
    // Seconds past the latest date are refused and the field stays; negative ones become the
    // earliest date.
    if (*seconds > DateTime::MaxValue().ToUnixTimestamp())
        return false;
    value = *seconds < 0 ? DateTime::MinValue() : DateTime::FromUnixTimestamp(*seconds);
    return true;
}

bool Read(const Json& json, Json& value) {
    if (json.IsNull())
        return false;
    value = json;
    return true;
}

// "a,b" gives the strings "a" and "b", and the number 7 gives "7". Arrays, objects and blank
// values give null, not an empty array.
Json SplitList(const Json& json) {
    const std::string text = json.ToPlainText();
    Json parts;
    if (!json.IsArray() && !json.IsObject() && !IsBlank(text)) {
        for (const std::string_view part : Split(text, ','))
            parts.Add(part);
    }
    return parts;
}

std::string BareName(const Json& json) {
    std::string name = json.TryString();
    std::erase_if(name, [](char c) { return c == '"' || c == ' '; });
    return name;
}

} // namespace JsonDetail
