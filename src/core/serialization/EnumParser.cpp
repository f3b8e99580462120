#include "core/serialization/EnumParser.h"

#include "core/math/Rounding.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

std::optional<int> EnumParser::ParseValue(const EnumTable& table, std::string_view text) {
    const std::string names = JsonDetail::BareName(text);
    int flags = 0;
    for (const std::string_view name : Split(names, ',')) {
        const auto value = ParseInt(name) ? ParseInt(name) : table.ValueOf(Trim(name), false);
        if (!value)
            return std::nullopt;
        flags |= *value;
    }
    return flags;
}

void EnumParser::ThrowNoMember(std::string_view text) {
    Fail("\"{}\" names no member of the enumeration", text);
}

int EnumParser::RandomIndex(int count, Random& random) {
    return RoundToInt(random.Value() * static_cast<float>(count - 1));
}
