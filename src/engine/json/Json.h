#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Malformed text, or a value used as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Copies are deep, and an object keeps its members in the order in which they were first set.
///
/// Reading never fails: a missing child is null, and a reader that meets the wrong kind gives its fallback.
///
///     int level = json["Player"]["Level"].TryInt(1);
///     Json body = Json::Object({{"Level", level}, {"Tags", Json::Array({"a", "b"})}});
class Json {
public:
    /// A whole number is an `Int` when it fits 32 bits and a `Long` otherwise, just as when it is read from text.
    enum class Kind : uint8_t { Null, Object, Array, String, Int, Long, Double, Bool };

    /// Text that nests deeper is refused, so that no input can exhaust the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Long, static_cast<int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    /// By value, so that a value may be replaced by its own child.
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);

    /// Throws `JsonError` for anything but one whole, well-formed value.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact and pure ASCII. Doubles have up to 15 digits and always a point or an exponent.
    std::string ToText() const;
    /// A scalar as it stands in a table's cell: no quotes, "True" or "False", nothing for null.
    std::string ToPlainText() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsLong() const { return _kind == Kind::Long; }
    bool IsDouble() const { return _kind == Kind::Double; }
    bool IsBool() const { return _kind == Kind::Bool; }

    // Each of these also reads its own type from a string. A double is never an integer, not even 7.0;
    // a long is only a long; and 1 is no truth value.
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBool() const;
    /// An int gives its low 8 bits; a string must lie within 0 to 255.
    std::optional<uint8_t> AsByte() const;

    int TryInt(int fallback = 0) const { return AsInt().value_or(fallback); }
    int64_t TryLong(int64_t fallback = 0) const { return AsLong().value_or(fallback); }
    float TryFloat(float fallback = 0) const { return AsFloat().value_or(fallback); }
    double TryDouble(double fallback = 0) const { return AsDouble().value_or(fallback); }
    bool TryBool(bool fallback = false) const { return AsBool().value_or(fallback); }
    uint8_t TryByte(uint8_t fallback = 0) const { return AsByte().value_or(fallback); }
    /// Empty unless this is a string.
    const std::string& TryString() const { return _text; }
    /// The fallback also stands in for a string that is blank.
    std::string TryString(std::string_view fallback) const;

    /// The number of items or members.
    size_t Size() const;
    /// Empty unless this is an array.
    std::span<const Json> Items() const { return _items; }
    std::span<Json> Items() { return _items; }
    /// Empty unless this is an object.
    std::span<const JsonMember> Members() const;
    std::span<JsonMember> Members();

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// True also for a member that is null.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// Adds or replaces a member and returns it. Null becomes an object; other kinds throw.
    Json& Set(std::string_view key, Json value);
    /// Appends an item and returns it. Null becomes an array; other kinds throw.
    Json& Add(Json item);
    bool Remove(std::string_view key);
    /// Sets the members of another object, or appends the items of another array. Anything else replaces this value.
    void Merge(Json other);

    /// The order of members counts.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, int64_t whole);
    void Become(Kind kind);

    Kind _kind = Kind::Null;
    int64_t _whole = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<JsonMember> _members;
};

struct JsonMember {
    std::string Key;
    Json Value;

    bool operator==(const JsonMember&) const = default;
};
