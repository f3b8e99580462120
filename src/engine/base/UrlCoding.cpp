/*
 * Converts between raw bytes and their percent form, one byte at a time and without looking at
 * character encoding, so a UTF-8 character becomes several escapes.
 */
#include "engine/base/UrlCoding.h"

namespace {

constexpr std::string_view Hex = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string UrlCoding::Encode(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
            continue;
        }
        out += '%';
        out += Hex[byte >> 4];
        out += Hex[byte & 15];
    }
    return out;
}

std::string UrlCoding::Decode(std::string_view value, bool plusIsSpace) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 && HexValue(value[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a slash. The loop's own step passes the third
            // character. Output is not decoded again, so "%2541" ends as "%41".
            out += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}
