#include "engine/text/KerningTable.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// The file, in little-endian order: "KERN", the number of characters and of kerned pairs, the characters in
// ascending order (4 bytes each), the pairs' keys in ascending order (4 bytes: the left character above the right),
// and each pair's kerning (2 bytes, signed).

namespace {

constexpr char Magic[4] = {'K', 'E', 'R', 'N'};
constexpr size_t HeaderSize = sizeof(Magic) + 2 * sizeof(uint32_t);

struct Range {
    char32_t First, Last;
};

constexpr std::array<Range, 4> Covered{{
    {0x0020, 0x024F}, // Basic Latin to Latin Extended-B
    {0x1E00, 0x1EFF}, // Latin Extended Additional
    {0x2000, 0x20CF}, // General Punctuation, super- and subscripts, currency
    {0xFFFD, 0xFFFD}, // what stands for a character that the font cannot draw
}};

uint32_t Key(char32_t left, char32_t right) {
    return static_cast<uint32_t>(left) << 16 | static_cast<uint32_t>(right);
}

void Put(std::string& bytes, uint32_t value, int size) {
    for (int at = 0; at < size; ++at)
        bytes.push_back(static_cast<char>(value >> (8 * at) & 0xFF));
}

uint32_t Get(const std::byte* at, int size) {
    uint32_t value = 0;
    for (int byte = 0; byte < size; ++byte)
        value |= static_cast<uint32_t>(at[byte]) << (8 * byte);
    return value;
}

/// The index of `wanted` among `count` ascending values of `size` bytes from `at`, or `count`.
uint32_t Search(const std::byte* at, uint32_t count, uint32_t wanted) {
    uint32_t low = 0, high = count;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (Get(at + size_t{middle} * 4, 4) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low < count && Get(at + size_t{low} * 4, 4) == wanted ? low : count;
}

int WidthBetweenBars(TTF_Font* font, std::u32string_view codes) {
    std::string text = "|";
    for (char32_t code : codes)
        Utf8::Append(text, code);
    text += '|';
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

} // namespace

bool KerningTable::Covers(char32_t code) {
    return std::ranges::any_of(Covered,
                               [code](const Range& range) { return code >= range.First && code <= range.Last; });
}

int KerningTable::Measure(TTF_Font* font, char32_t left, char32_t right) {
    const char32_t pair[] = {left, right};
    const int apart = WidthBetweenBars(font, {pair, 1}) + WidthBetweenBars(font, {pair + 1, 1});
    return WidthBetweenBars(font, {pair, 2}) + WidthBetweenBars(font, {}) - apart;
}

std::string KerningTable::Write(std::span<const char32_t> codes,
                                const std::function<int(char32_t, char32_t)>& kerning) {
    if (!std::ranges::is_sorted(codes) || std::ranges::adjacent_find(codes) != codes.end() ||
        std::ranges::any_of(codes, [](char32_t code) { return code > 0xFFFF; }))
        throw std::invalid_argument("A kerning table holds characters below U+10000, each once, in ascending order");
    std::vector<std::pair<uint32_t, int>> kerned;
    for (char32_t left : codes)
        for (char32_t right : codes)
            if (const int value = kerning(left, right); value != 0) {
                if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
                    throw std::out_of_range("A kerning does not fit in a table");
                kerned.emplace_back(Key(left, right), value);
            }
    std::string bytes(Magic, sizeof(Magic));
    Put(bytes, static_cast<uint32_t>(codes.size()), 4);
    Put(bytes, static_cast<uint32_t>(kerned.size()), 4);
    for (char32_t code : codes)
        Put(bytes, code, 4);
    for (const auto& [key, value] : kerned)
        Put(bytes, key, 4);
    for (const auto& [key, value] : kerned)
        Put(bytes, static_cast<uint16_t>(value), 2);
    return bytes;
}

KerningTable KerningTable::Open(const std::string& path) {
    KerningTable table;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return table;
    struct stat status{};
    const bool sized = fstat(file, &status) == 0 && static_cast<size_t>(status.st_size) >= HeaderSize;
    void* mapped = sized ? mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    close(file);
    if (mapped == MAP_FAILED)
        return table;
    table._mapped = static_cast<const std::byte*>(mapped);
    table._size = static_cast<size_t>(status.st_size);
    const uint32_t codes = Get(table._mapped + 4, 4), pairs = Get(table._mapped + 8, 4);
    const bool whole = std::memcmp(table._mapped, Magic, sizeof(Magic)) == 0 &&
                       table._size == HeaderSize + 4 * (size_t{codes} + pairs) + 2 * size_t{pairs};
    if (!whole)
        return {};
    table._codes = codes;
    table._pairs = pairs;
    return table;
}

KerningTable::KerningTable(KerningTable&& other) noexcept
    : _mapped(std::exchange(other._mapped, nullptr)),
      _size(std::exchange(other._size, 0)),
      _codes(std::exchange(other._codes, 0)),
      _pairs(std::exchange(other._pairs, 0)) {}

KerningTable& KerningTable::operator=(KerningTable&& other) noexcept {
    std::swap(_mapped, other._mapped);
    std::swap(_size, other._size);
    std::swap(_codes, other._codes);
    std::swap(_pairs, other._pairs);
    return *this;
}

KerningTable::~KerningTable() {
    if (_mapped)
        munmap(const_cast<std::byte*>(_mapped), _size);
}

std::optional<int> KerningTable::Find(char32_t left, char32_t right) const {
    const std::byte* codes = _mapped + HeaderSize;
    if (_codes == 0 || Search(codes, _codes, left) == _codes || Search(codes, _codes, right) == _codes)
        return std::nullopt;
    const std::byte* keys = codes + size_t{_codes} * 4;
    const uint32_t at = Search(keys, _pairs, Key(left, right));
    if (at == _pairs)
        return 0;
    return static_cast<int16_t>(Get(keys + size_t{_pairs} * 4 + size_t{at} * 2, 2));
}
