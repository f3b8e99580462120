#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The members of an enumeration that was declared with `NAMED_ENUM`.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    /// A value that names no member is spelt as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;
    bool Has(int value) const;

private:
    std::vector<Member> _members;
};

#define PAIRTILE_ENUM(linkage, Name, ...)                                                                              \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const EnumTable& TableOf(Name) {                                                          \
        static const EnumTable table(#__VA_ARGS__);                                                                    \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// Declares an enumeration and its names from one list: `NAMED_ENUM(Fruit, None = 0, Apple, Pear = 7);`.
/// Values are decimal literals. Other headers can forward-declare it as `enum class Fruit;`.
#define NAMED_ENUM(Name, ...) PAIRTILE_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) PAIRTILE_ENUM(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOf(value); };

template <NamedEnum E>
std::string ToString(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = TableOf(E{}).ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TableOf(value).Has(static_cast<int>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf(E{}).Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}
