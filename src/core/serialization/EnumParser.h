#pragma once

#include "engine/base/Enum.h"
#include "engine/system/Random.h"

#include <algorithm>

namespace EnumParser {

std::optional<int> ParseValue(const EnumTable& table, std::string_view text);
[[noreturn]] void ThrowNoMember(std::string_view text);
int RandomIndex(int count, Random& random);

/// A member's exact name, any number, or several of them joined by commas as flags. Quotes and spaces are ignored.
template <NamedEnum E>
std::optional<E> TryParse(std::string_view name) {
    const auto value = ParseValue(TableOf(E{}), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// As `TryParse`, but anything else throws.
template <NamedEnum E>
E GetEnumElementFromName(std::string_view name) {
    if (const auto member = TryParse<E>(name))
        return *member;
    ThrowNoMember(name);
}

/// In ascending order of value.
template <NamedEnum E>
std::vector<E> GetElementsOfEnum() {
    auto members = EnumValues<E>();
    std::sort(members.begin(), members.end());
    return members;
}

template <NamedEnum E>
std::vector<std::string> GetElementNamesOfEnum() {
    std::vector<std::string> names;
    for (const E member : GetElementsOfEnum<E>())
        names.push_back(ToString(member));
    return names;
}

template <NamedEnum E>
std::optional<std::string> GetEnumElementName(E item) {
    return IsDefined(item) ? std::optional(ToString(item)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumElementDefined(std::string_view name) {
    const auto& members = TableOf(E{}).Members();
    return std::ranges::find(members, name, &EnumTable::Member::Name) != members.end();
}

/// The lowest and the highest candidate come half as often as the others.
template <NamedEnum E>
E GetRandomEnumElement(Random& random, E excludeElement) {
    auto members = GetElementsOfEnum<E>();
    std::erase(members, excludeElement);
    return members.at(RandomIndex(static_cast<int>(members.size()), random));
}

} // namespace EnumParser

namespace EnumTools {

/// The members whose bits are all set in `flags`. A zero member is always among them.
template <NamedEnum E>
std::vector<E> GetValues(E flags) {
    auto members = EnumParser::GetElementsOfEnum<E>();
    std::erase_if(members, [&](E member) { return (static_cast<int>(member) & ~static_cast<int>(flags)) != 0; });
    return members;
}

/// The zero member for a number that no member has.
template <NamedEnum E>
E TryIntoToEnum(int number) {
    return IsDefined(static_cast<E>(number)) ? static_cast<E>(number) : E{};
}

} // namespace EnumTools
