/*
 * Turns a `Json` value into text in two forms. `ToText` walks the value recursively through
 * `WriteJsonValue`, which appends to one shared string and yields JSON in plain ASCII without
 * whitespace. `ToPlainText` gives the bare text of a scalar instead, which `JsonMapper` uses for
 * the keys of maps and for `AsText` fields.
 */
#include "engine/json/Json.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::string FifteenDigits(double value) {
    return Format("{:.15G}", value);
}

void WriteJsonDouble(std::string& out, double value) {
    // JSON has no infinity, and one number that does not read back would lose the whole file.
    constexpr double Largest = 1e308;
    // NaN becomes 0 before the clamp, which could not order it, and infinity becomes 1E+308. The
    // limit lies below the largest double because that one, rounded up to 15 digits, would be out
    // of range when read.
    const std::string digits = FifteenDigits(std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest));
    out += digits;
    // 3.0 formats as "3", which the parser, trying whole numbers first, would read back as an
    // integer.
    if (digits.find_first_of(".E") == digits.npos)
        out += ".0";
}

void WriteJsonString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        switch (const char32_t character = Utf8::Take(text)) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            // Above 0xFFFF a character takes two escapes: U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give D83D and whose low ten bits 0x200 give DE00.
            const uint32_t code = character;
            if (code >= 0x20 && code <= 0x7E)
                out += static_cast<char>(code);
            else if (code < 0x10000)
                out += Format("\\u{:04X}", code);
            else
                out += Format("\\u{:04X}\\u{:04X}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
        }
    }
    out += '"';
}

void WriteJsonValue(std::string& out, const Json& json) {
    // Empty before the first element and a comma from then on; each nested call has its own.
    const char* separator = "";
    switch (json.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += json.TryBool() ? "true" : "false"; break;
    case Json::Kind::Int:
    case Json::Kind::Long: out += std::to_string(json.TryLong()); break;
    case Json::Kind::Double: WriteJsonDouble(out, json.TryDouble()); break;
    case Json::Kind::String: WriteJsonString(out, json.TryString()); break;
    case Json::Kind::Array:
        out += '[';
        for (const Json& item : json.Items()) {
            out += std::exchange(separator, ",");
            WriteJsonValue(out, item);
        }
        out += ']';
        break;
    case Json::Kind::Object:
        out += '{';
        for (const auto& [key, value] : json.Members()) {
            out += std::exchange(separator, ",");
            WriteJsonString(out, key);
            out += ':';
            WriteJsonValue(out, value);
        }
        out += '}';
        break;
    }
}

} // namespace

std::string Json::ToText() const {
    std::string text;
    WriteJsonValue(text, *this);
    return text;
}

std::string Json::ToPlainText() const {
    switch (_kind) {
    case Kind::Null:
    case Kind::String: return _text;
    case Kind::Bool: return TryBool() ? "True" : "False";
    case Kind::Int:
    case Kind::Long: return std::to_string(_whole);
    // Unlike in JSON, a whole double stays without ".0" here.
    case Kind::Double: return FifteenDigits(_real);
    case Kind::Array: return "<array>";
    case Kind::Object: return "<object>";
    }
    return {};
}
