#include "engine/text/KerningTable.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/text/KerningLibrary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The file, in little-endian order: "KRN2", the number of characters and of kerned pairs, the characters in
// ascending order (2 bytes each), where each character's pairs begin among them and where those of its pairs begin
// whose right character is past ASCII (4 bytes each, and one more for where the last character's end), and the pairs
// grouped by their left character, each group in the order of the right one: the index of the right character (2
// bytes) and the kerning (2 bytes, signed). A group's half is read from the file when a pair of it is first looked up,
// so English text reads little of it.

namespace {

constexpr char Magic[4] = {'K', 'R', 'N', '2'};
constexpr size_t HeaderSize = sizeof(Magic) + 2 * sizeof(uint32_t);
/// Where the later half of a character's pairs begins: those with a right character past ASCII.
constexpr char32_t LaterHalf = 0x80;

struct Range {
    char32_t First, Last;
};

constexpr std::array<Range, 4> Covered{{
    {0x0020, 0x024F}, // Basic Latin to Latin Extended-B
    {0x1E00, 0x1EFF}, // Latin Extended Additional
    {0x2000, 0x20CF}, // General Punctuation, super- and subscripts, currency
    {0xFFFD, 0xFFFD}, // what stands for a character that the font cannot draw
}};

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

/// Reads `size` bytes at `offset` of the file whole; false if it cannot.
bool ReadAt(int file, void* into, size_t size, off_t offset) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t read = pread(file, at, size, offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        at += read;
        size -= static_cast<size_t>(read);
        offset += read;
    }
    return true;
}

int WidthBetweenBars(TTF_Font* font, std::u32string_view codes) {
    std::string text = "|";
    for (char32_t code : codes)
        Utf8::Append(text, code);
    text += '|';
    int width = 0;
    KerningLibrary::Load().SizeUTF8(font, text.c_str(), &width, nullptr);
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

std::string KerningTable::MeasuredBy() {
    // The library tells the version of the one below it only once it has started.
    const KerningLibrary& library = KerningLibrary::Load();
    if (library.Init() != 0)
        Fail("Cannot start the font library: {}", SDL_GetError());
    const SDL_version ttf = *library.LinkedVersion();
    int shaping[3] = {}, outlines[3] = {};
    library.GetHarfBuzzVersion(&shaping[0], &shaping[1], &shaping[2]);
    library.GetFreeTypeVersion(&outlines[0], &outlines[1], &outlines[2]);
    library.Quit();
    return Format("SDL_ttf {}.{}.{}, HarfBuzz {}.{}.{}, FreeType {}.{}.{}", ttf.major, ttf.minor, ttf.patch, shaping[0],
                  shaping[1], shaping[2], outlines[0], outlines[1], outlines[2]);
}

std::string KerningTable::Write(std::span<const char32_t> codes,
                                const std::function<int(char32_t, char32_t)>& kerning) {
    if (!std::ranges::is_sorted(codes) || std::ranges::adjacent_find(codes) != codes.end() ||
        std::ranges::any_of(codes, [](char32_t code) { return code > 0xFFFF; }))
        throw std::invalid_argument("A kerning table holds characters below U+10000, each once, in ascending order");
    std::string starts, pairs;
    uint32_t kerned = 0;
    for (char32_t left : codes) {
        for (const bool later : {false, true}) {
            Put(starts, kerned, 4);
            for (size_t right = 0; right < codes.size(); ++right) {
                const int value = (codes[right] >= LaterHalf) == later ? kerning(left, codes[right]) : 0;
                if (value == 0)
                    continue;
                if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
                    throw std::out_of_range("A kerning does not fit in a table");
                Put(pairs, static_cast<uint32_t>(right), 2);
                Put(pairs, static_cast<uint16_t>(value), 2);
                ++kerned;
            }
        }
    }
    Put(starts, kerned, 4);
    std::string bytes(Magic, sizeof(Magic));
    Put(bytes, static_cast<uint32_t>(codes.size()), 4);
    Put(bytes, kerned, 4);
    for (char32_t code : codes)
        Put(bytes, code, 2);
    return bytes + starts + pairs;
}

KerningTable KerningTable::Open(const std::string& path) {
    KerningTable table;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return table;
    table._file = file;
    struct stat status{};
    std::byte header[HeaderSize];
    if (fstat(file, &status) != 0 || !ReadAt(file, header, HeaderSize, 0) ||
        std::memcmp(header, Magic, sizeof(Magic)) != 0)
        return {};
    const uint32_t codes = Get(header + 4, 4), pairs = Get(header + 8, 4);
    const size_t indexSize = 2 * size_t{codes} + 4 * (2 * size_t{codes} + 1);
    if (static_cast<size_t>(status.st_size) != HeaderSize + indexSize + 4 * size_t{pairs})
        return {};
    std::vector<std::byte> index(indexSize);
    if (!ReadAt(file, index.data(), indexSize, HeaderSize))
        return {};
    table._codes.resize(codes);
    table._starts.resize(2 * size_t{codes} + 1);
    for (uint32_t at = 0; at < codes; ++at)
        table._codes[at] = static_cast<uint16_t>(Get(index.data() + 2 * size_t{at}, 2));
    for (uint32_t at = 0; at <= 2 * codes; ++at)
        table._starts[at] = Get(index.data() + 2 * size_t{codes} + 4 * size_t{at}, 4);
    const bool ordered = std::ranges::is_sorted(table._starts) && table._starts.back() == pairs &&
                         std::ranges::adjacent_find(table._codes, std::ranges::greater_equal()) == table._codes.end();
    if (!ordered)
        return {};
    table._pairsAt = static_cast<off_t>(HeaderSize + indexSize);
    table._groups.assign(2 * size_t{codes}, Unread);
    return table;
}

KerningTable::KerningTable(KerningTable&& other) noexcept
    : _file(std::exchange(other._file, -1)),
      _codes(std::move(other._codes)),
      _starts(std::move(other._starts)),
      _groups(std::move(other._groups)),
      _read(std::move(other._read)),
      _pairsAt(other._pairsAt) {}

KerningTable& KerningTable::operator=(KerningTable&& other) noexcept {
    std::swap(_file, other._file);
    std::swap(_codes, other._codes);
    std::swap(_starts, other._starts);
    std::swap(_groups, other._groups);
    std::swap(_read, other._read);
    std::swap(_pairsAt, other._pairsAt);
    return *this;
}

KerningTable::~KerningTable() {
    if (_file >= 0)
        close(_file);
}

std::optional<int> KerningTable::Find(char32_t left, char32_t right) {
    const auto indexOf = [this](char32_t code) -> std::optional<uint16_t> {
        const auto at = std::ranges::lower_bound(_codes, code);
        if (at == _codes.end() || *at != code)
            return std::nullopt;
        return static_cast<uint16_t>(at - _codes.begin());
    };
    const auto leftAt = indexOf(left), rightAt = indexOf(right);
    if (!leftAt || !rightAt)
        return std::nullopt;
    const size_t half = 2 * size_t{*leftAt} + (right >= LaterHalf);
    uint32_t& group = _groups[half];
    const uint32_t count = _starts[half + 1] - _starts[half];
    if (group == Unread) {
        std::vector<std::byte> bytes(size_t{count} * 4);
        if (!ReadAt(_file, bytes.data(), bytes.size(), _pairsAt + off_t{4} * _starts[half]))
            return std::nullopt;
        group = static_cast<uint32_t>(_read.size());
        for (uint32_t pair = 0; pair < count; ++pair)
            _read.push_back(Get(bytes.data() + 4 * size_t{pair}, 4));
    }
    // Each pair read is the right character's index in its low half and the kerning in its high one.
    const auto pairs = std::span(_read).subspan(group, count);
    const auto at = std::ranges::lower_bound(pairs, *rightAt, {}, [](uint32_t pair) { return pair & 0xFFFF; });
    if (at == pairs.end() || (*at & 0xFFFF) != *rightAt)
        return 0;
    return static_cast<int16_t>(*at >> 16);
}
