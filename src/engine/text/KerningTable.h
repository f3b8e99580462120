#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>

struct _TTF_Font;

/// The kernings of a font's pairs of characters, measured when the game is built: every pair of the font's characters
/// that `Covers` names, those that are not kerned left out. The game reads them from the file rather than
/// shaping strings, which needs the shaping library's tables of the whole font, and its code, in memory. Pairs with a
/// character that the table does not hold are measured as before.
class KerningTable {
public:
    /// The size, in pixels, at which a font is opened to be measured.
    static constexpr int MeasuringSize = 1000;

    /// Latin letters, with the punctuation, currency and symbols of running text: what the game's own texts are
    /// written in.
    static bool Covers(char32_t code);

    /// How the library kerns the pair, in pixels at the font's size (`MeasuringSize` for the table): what the width of
    /// the two characters together takes from the widths of each alone, all measured between bars, which the library
    /// kerns with nothing. It applies a modern font's kerning only to whole strings.
    static int Measure(_TTF_Font* font, char32_t left, char32_t right);

    /// The libraries that `Measure` kerns with, and their versions: a table measured by others may differ.
    static std::string MeasuredBy();

    /// The file of a table of `codes`, in ascending order, and `kerning` of each pair of them.
    static std::string Write(std::span<const char32_t> codes, const std::function<int(char32_t, char32_t)>& kerning);

    /// The table in the file at `path`, of which only the characters and where their pairs lie are read at once; an
    /// empty one if there is none or it is no table.
    static KerningTable Open(const std::string& path);

    KerningTable() = default;
    KerningTable(KerningTable&& other) noexcept;
    KerningTable& operator=(KerningTable&& other) noexcept;
    ~KerningTable();

    /// The kerning of the pair, unless a character of it is not in the table. The first pair of each left character
    /// reads that character's pairs from the file.
    std::optional<int> Find(char32_t left, char32_t right);

private:
    static constexpr uint32_t Unread = UINT32_MAX;

    int _file = -1;
    std::vector<uint16_t> _codes;
    /// Where each character's pairs begin in the file, counted in pairs.
    std::vector<uint32_t> _starts;
    /// Where each character's pairs begin in those read, or `Unread`.
    std::vector<uint32_t> _groups;
    std::vector<uint32_t> _read;
    off_t _pairsAt = 0;
};
