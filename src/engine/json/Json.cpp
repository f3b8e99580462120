/*
 * Holds a JSON value as a kind plus a field for each sort of content: `_whole` for integers and
 * truth values, `_real`, `_text`, `_items` and `_members`. Readers look at the field that suits
 * them and answer an empty optional or a shared null when it does not fit. Writers go through
 * `Become`, which lets a null turn into an object or array and refuses other changes of kind.
 */
#include "engine/json/Json.h"

#include "engine/base/Parse.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const Json& MissingJson() {
    static const Json missing;
    return missing;
}

} // namespace

// Defaulted here because the header only declares `JsonMember` before `Json`, and the member list
// needs the complete type.
Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// 5 becomes an `Int` whatever integer type it came in, and 3000000000 stays a `Long`. Equality
// compares kinds, so it relies on this.
Json::Json(Kind kind, int64_t whole)
    : _kind(kind == Kind::Long && std::in_range<int>(whole) ? Kind::Int : kind), _whole(whole) {}

Json::Json(double value) : _kind(Kind::Double), _real(value) {}

Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}

Json::Json(std::string_view value) : Json(std::string(value)) {}

Json::Json(const char* value) : Json(std::string(value)) {}

Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _whole = other._whole;
    _real = other._real;
    _text = std::move(other._text);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Json Json::Object() {
    return {Kind::Object, 0};
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    // Going through `Set` means that a repeated key keeps its first place and takes the last
    // value.
    Json object = Object();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array() {
    return {Kind::Array, 0};
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Array();
    array._items = items;
    return array;
}

std::optional<int> Json::AsInt() const {
    if (IsInt())
        return static_cast<int>(_whole);
    return ParseInt(_text);
}

std::optional<int64_t> Json::AsLong() const {
    if (IsInt() || IsLong())
        return _whole;
    return ParseLong(_text);
}

std::optional<float> Json::AsFloat() const {
    if (IsString())
        return ParseFloat(_text);
    // A double such as 1e300 is beyond a float's range and gives nothing rather than infinity.
    if (const auto value = AsDouble(); value && std::isfinite(static_cast<float>(*value)))
        return static_cast<float>(*value);
    return std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    if (IsInt())
        return static_cast<double>(_whole);
    if (IsDouble())
        return _real;
    return ParseDouble(_text);
}

std::optional<bool> Json::AsBool() const {
    if (IsBool())
        return _whole != 0;
    return ParseBool(_text);
}

std::optional<uint8_t> Json::AsByte() const {
    // The int 300 gives 44, its low 8 bits, while the string "300" gives nothing.
    if (const auto value = AsInt(); value && (IsInt() || std::in_range<uint8_t>(*value)))
        return static_cast<uint8_t>(*value);
    return std::nullopt;
}

std::string Json::TryString(std::string_view fallback) const {
    return IsBlank(_text) ? std::string(fallback) : _text;
}

size_t Json::Size() const {
    return _items.size() + _members.size();
}

std::span<const JsonMember> Json::Members() const {
    return _members;
}

std::span<JsonMember> Json::Members() {
    return _members;
}

// The shared null has no children either, so lookups can be chained through missing levels.
const Json& Json::operator[](std::string_view key) const {
    const Json* child = Find(key);
    return child ? *child : MissingJson();
}

const Json& Json::operator[](size_t index) const {
    return index < _items.size() ? _items[index] : MissingJson();
}

const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : _members) {
        if (member.Key == key)
            return &member.Value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // Casting is sound because the object itself is not const here.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// The reference lasts until the member list next changes: adding a member may move them all.
Json& Json::Set(std::string_view key, Json value) {
    Become(Kind::Object);
    if (Json* child = Find(key))
        return *child = std::move(value);
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().Value;
}

Json& Json::Add(Json item) {
    Become(Kind::Array);
    return _items.emplace_back(std::move(item));
}

bool Json::Remove(std::string_view key) {
    const auto member = std::ranges::find(_members, key, &JsonMember::Key);
    if (member == _members.end())
        return false;
    _members.erase(member);
    return true;
}

void Json::Merge(Json other) {
    // Scalars have size 0, so they are replaced. A filled object is replaced too when the other
    // value is of another kind, even null.
    if (_kind != other._kind || Size() == 0) {
        *this = std::move(other);
        return;
    }
    // Merging {"b": 3, "c": 4} into {"a": 1, "b": 2} gives a 1, b 3, c 4. Nested objects are
    // replaced whole, not merged.
    for (auto& [key, value] : other._members)
        Set(key, std::move(value));
    for (Json& item : other._items)
        Add(std::move(item));
}

bool Json::operator==(const Json& other) const = default;

void Json::Become(Kind kind) {
    // Throws before anything changes, so a refused `Set` or `Add` leaves the value as it was.
    if (_kind != kind && !IsNull())
        throw JsonError(kind == Kind::Object ? "The JSON value is not an object" : "The JSON value is not an array");
    _kind = kind;
}
