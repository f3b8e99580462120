#pragma once

#include "engine/base/Enum.h"
#include "engine/json/Json.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <type_traits>

// A record's JSON form is one list, written once. Its header needs only `class JsonMapper;`:
//
//     struct Task {
//         int Stars = 1;
//         bool Damaged = false;
//         void Map(JsonMapper& m);
//     };
//
//     void Task::Map(JsonMapper& m) {
//         m("Stars", Stars);
//         m("Broken", Damaged);
//     }
//
// A field that is missing, null or unreadable keeps what it held, which in a new record is its initialiser.
// Unknown keys are ignored. Strings serve for every scalar, so the same list reads a row of a CSV table.
//
//     bool, integers, float, double   as `Json` reads them
//     std::string                     a blank string does not replace a text that the field already holds
//     enumeration                     written as its number; read from any number, or from a name
//     DateTime                        written as Unix seconds, where a negative count is no date; also reads ISO text
//     std::optional, std::shared_ptr  null when empty
//     vector, deque, set              an array, in which null pointers are dropped; also reads scalars from "1,2,3"
//     std::map                        an object; the keys are strings, integers or enumerations
//     Json                            carried unchanged
//     a record                        an object through `Map`, or any form through the two members
//                                     `Json ToJson() const` and `bool ReadJson(const Json&)`

template <class T>
Json ToJson(const T& value);
/// Reads over `value`. Returns false, and leaves it alone, when `json` is of no use for its type.
template <class T>
bool ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// Carries a record's fields to or from a JSON object.
class JsonMapper {
public:
    static JsonMapper Reading(const Json& source) { return {&source, nullptr}; }

    /// While one lives, the readers on its thread match keys without regard to letter case.
    class IgnoringCase {
    public:
        IgnoringCase();
        ~IgnoringCase();
        IgnoringCase(const IgnoringCase&) = delete;

    private:
        bool _before;
    };
    static JsonMapper Writing(Json& target) { return {nullptr, &target}; }

    /// `Map` may change its record only while this is true.
    bool IsReading() const { return _source != nullptr; }
    /// The whole object, for what no list can say, such as numbered columns. Each exists in its direction only.
    const Json& Source() const;
    Json& Target() const;

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (IsReading())
            ReadJson(Member(key), field);
        else
            _target->Set(key, ToJson(field));
    }

    /// A key that is never written, such as a field's former name.
    template <class T>
    void ReadOnly(std::string_view key, T& field) {
        if (IsReading())
            (*this)(key, field);
    }

    /// A key that is never read, such as a constant or a computed value.
    template <class T>
    void WriteOnly(std::string_view key, const T& value) {
        if (!IsReading())
            _target->Set(key, ToJson(value));
    }

    /// An optional or a pointer whose key is left out while it is empty.
    template <class T>
    void OmitIfNull(std::string_view key, T& field) {
        if (IsReading() || field)
            (*this)(key, field);
    }

    /// An enumeration that is written as its member's name.
    template <class E>
    void ByName(std::string_view key, E& field) {
        if (IsReading())
            (*this)(key, field);
        else
            _target->Set(key, ToString(field));
    }

    /// An enumeration in which a number that no member has reads as the zero member.
    template <class E>
    void Declared(std::string_view key, E& field) {
        (*this)(key, field);
        if (IsReading() && !IsDefined(field))
            field = E{};
    }

    /// A scalar that is written as a string.
    template <class T>
    void AsText(std::string_view key, T& field) {
        if (IsReading())
            (*this)(key, field);
        else
            _target->Set(key, ToJson(field).ToPlainText());
    }

    /// A field in an irregular form, through an object with `Serialize(value, json)` and `Deserialize(json)`.
    template <class T, class Serializer>
    void With(std::string_view key, T& field, const Serializer& serializer) {
        if (!IsReading())
            serializer.Serialize(field, _target->Set(key, {}));
        else if (const Json& json = Member(key); !json.IsNull())
            field = serializer.Deserialize(json);
    }

    /// A date as ISO 8601 text.
    void IsoDate(std::string_view key, DateTime& field);
    /// A date as its tick count.
    void Ticks(std::string_view key, DateTime& field);

private:
    JsonMapper(const Json* source, Json* target) : _source(source), _target(target) {}

    /// The source's member, or null.
    const Json& Member(std::string_view key) const;

    const Json* _source;
    Json* _target;
};

namespace JsonDetail {

bool Read(const Json& json, bool& value);
bool Read(const Json& json, uint8_t& value);
bool Read(const Json& json, int& value);
bool Read(const Json& json, int64_t& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, double& value);
bool Read(const Json& json, std::string& value);
bool Read(const Json& json, DateTime& value);
bool Read(const Json& json, Json& value);

/// The array that a scalar such as "1,2,3" stands for. Null for any other value.
Json SplitList(const Json& json);
/// A string without its quotes and spaces, with which names get into tables.
std::string BareName(const Json& json);

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
concept Irregular = requires(T& value, const Json& json) { value.ReadJson(json); };
template <class T>
concept Record = requires(T& value, JsonMapper& mapper) { value.Map(mapper); };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Optional = requires(T& value) { value.has_value(); };
template <class T>
concept Dictionary = requires { typename T::mapped_type; };

template <class E>
bool ReadEnum(const Json& json, E& value) {
    std::optional<E> member;
    if (const auto number = json.AsInt())
        member = static_cast<E>(*number);
    else if constexpr (NamedEnum<E>)
        member = ParseEnum<E>(BareName(json));
    value = member.value_or(value);
    return member.has_value();
}

/// What the holder already has is the default. It is copied, because others may share it.
template <class Value, class Holder>
bool ReadHeld(const Json& json, Holder& holder) {
    if (json.IsNull())
        return false;
    Value value{};
    if constexpr (std::is_copy_assignable_v<Value>) {
        if (holder)
            value = *holder;
    }
    if (!ReadJson(json, value))
        return false;
    if constexpr (Pointer<Holder>)
        holder = std::make_shared<Value>(std::move(value));
    else
        holder = std::move(value);
    return true;
}

template <class T>
bool ReadDictionary(const Json& json, T& dictionary) {
    if (!json.IsObject())
        return false;
    dictionary.clear();
    for (const JsonMember& member : json.Members()) {
        typename T::key_type key{};
        typename T::mapped_type value{};
        if (ReadJson(member.Key, key) && (ReadJson(member.Value, value) || !Pointer<decltype(value)>))
            dictionary[key] = std::move(value);
    }
    return true;
}

template <class T>
bool ReadList(const Json& json, T& list) {
    using Item = typename T::value_type;
    const Json parts = Scalar<Item> ? SplitList(json) : Json();
    if (!json.IsArray() && !parts.IsArray())
        return false;
    const bool keepsPositions = json.IsArray() && !Pointer<Item>;
    const auto elements = (json.IsArray() ? json : parts).Items();
    list.clear();
    // Sized to what is read, where growing by steps would leave up to half of it unused.
    if constexpr (requires { list.reserve(elements.size()); })
        list.reserve(elements.size());
    for (const Json& element : elements) {
        Item item{};
        if (ReadJson(element, item) || keepsPositions)
            list.insert(list.end(), std::move(item));
    }
    return true;
}

} // namespace JsonDetail

template <class T>
bool ReadJson(const Json& json, T& value) {
    using namespace JsonDetail;
    if constexpr (requires { JsonDetail::Read(json, value); }) {
        return JsonDetail::Read(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(json, value);
    } else if constexpr (Irregular<T>) {
        return !json.IsNull() && value.ReadJson(json);
    } else if constexpr (Record<T>) {
        if (auto mapper = JsonMapper::Reading(json); json.IsObject())
            value.Map(mapper);
        return json.IsObject();
    } else if constexpr (JsonDetail::Pointer<T> || Optional<T>) {
        return ReadHeld<std::remove_cvref_t<decltype(*value)>>(json, value);
    } else if constexpr (Dictionary<T>) {
        return ReadDictionary(json, value);
    } else {
        static_assert(requires { value.clear(); }, "This type has no JSON form: give it `void Map(JsonMapper&)`");
        return ReadList(json, value);
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToUnixTimestamp();
    } else if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (Record<T>) {
        Json object = Json::Object();
        auto mapper = JsonMapper::Writing(object);
        const_cast<T&>(value).Map(mapper);
        return object;
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (JsonDetail::Pointer<T> || Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Dictionary<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value)
            object.Set(ToJson(key).ToPlainText(), ToJson(item));
        return object;
    } else {
        static_assert(requires { value.begin(); }, "This type has no JSON form: give it `void Map(JsonMapper&)`");
        Json array = Json::Array();
        for (const auto& item : value)
            array.Add(ToJson(item));
        return array;
    }
}
