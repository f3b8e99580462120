/*
 * Parses the text of an enumerator list once into names and values, which the lookups then search
 * in order of declaration.
 */
#include "engine/base/Enum.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Strings::Words(declaration, ",")) {
        const auto words = Strings::Words(member, " =");
        if (words.empty())
            continue;
        if (words.size() > 1) {
            const std::string_view number = words[1];
            if (words.size() > 2 || std::from_chars(number.begin(), number.end(), next).ptr != number.end())
                Fail("The value of \"{}\" is not a decimal literal", member);
        }
        // The name is a view into the declaration, so that text must outlive the table; the macro
        // passes a string literal.
        _members.push_back({words[0], next});
        // A member without a number follows the one before: `None = 0, Apple, Pear = 7` gives 0, 1
        // and 7. Added as unsigned, since stepping past the largest int would be undefined.
        next = static_cast<int>(static_cast<unsigned>(next) + 1);
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member == _members.end() ? std::to_string(value) : std::string(member->Name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members)
        if (ignoreCase ? Strings::EqualIgnoringCase(member.Name, name) : member.Name == name)
            return member.Value;
    return std::nullopt;
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(_members, value, &Member::Value) != _members.end();
}
