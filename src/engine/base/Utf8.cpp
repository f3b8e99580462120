/*
 * Decodes and encodes UTF-8 by hand. The counting and prefix functions walk the text through Take,
 * so they agree on what one character is, malformed bytes included.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Utf8 {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading ones give the sequence's length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one and gives 0, which is refused along with anything above 3.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size())
        return Replacement;
    // Keeps the lead's payload bits: with two bytes following the mask is 0x0F, and 0xE2 leaves 2.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // Only the lead has been consumed at this point, so the next call starts at the byte after
        // it.
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);

    // Refuses characters spelled with more bytes than they need: C0 80 decodes to 0, below the
    // 0x80 that two bytes start from.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[following] || character > 0x10FFFF || surrogate ? Replacement : character;
}

void Append(std::string& text, char32_t character) {
    constexpr char32_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC passes two of the limits, so two bytes follow the lead: E2 82 AC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(Leads[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length)
        Take(text);
    return length;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty())
        length += Take(text) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view Prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        Take(rest);
    // `rest` is a tail of `text`, so the difference in size is the length of what was taken.
    return text.substr(0, text.size() - rest.size());
}

namespace {

size_t Utf16Units(char32_t character) {
    return character >= 0x10000 ? 2 : 1;
}

} // namespace

std::string_view Utf16Prefix(std::string_view text, size_t units) {
    std::string_view rest = text;
    while (!rest.empty()) {
        // Taken from a copy, so that a character that does not fit stays in `rest`.
        std::string_view next = rest;
        const size_t needed = Utf16Units(Take(next));
        if (needed > units)
            break;
        units -= needed;
        rest = next;
    }
    return text.substr(0, text.size() - rest.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace Utf8
