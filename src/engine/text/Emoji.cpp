#include "engine/text/Emoji.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view IndexPath = "emoji/index.txt";
constexpr char32_t Joiner = 0x200D, TextStyle = 0xFE0E, EmojiStyle = 0xFE0F, Keycap = 0x20E3, CancelTag = 0xE007F;

bool IsSkinTone(char32_t code) {
    return code >= 0x1F3FB && code <= 0x1F3FF;
}

bool IsTag(char32_t code) {
    return code >= 0xE0020 && code <= 0xE007F;
}

bool IsFlagHalf(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// What follows a character and changes how it looks, never on its own.
bool IsModifier(char32_t code) {
    return code == TextStyle || code == EmojiStyle || code == Keycap || IsSkinTone(code) || IsTag(code);
}

/// The picture files leave out the variation selectors, mostly, and the tags' cancel code: so does the key.
bool IsIgnoredInKey(char32_t code) {
    return code == TextStyle || code == EmojiStyle || code == CancelTag;
}

} // namespace

Emoji::Emoji(const Resources& resources) : _resources(resources) {}

Emoji::~Emoji() = default;

size_t Emoji::SequenceLength(std::u32string_view codes) {
    if (codes.empty())
        return 0;
    size_t length = 1;
    if (IsFlagHalf(codes[0]))
        return codes.size() > 1 && IsFlagHalf(codes[1]) ? 2 : 1;
    while (length < codes.size()) {
        if (IsModifier(codes[length]))
            ++length;
        else if (codes[length] == Joiner && length + 1 < codes.size() && codes[length + 1] >= ' ')
            length += 2;
        else
            break;
    }
    return length;
}

bool Emoji::IsCandidate(std::u32string_view codes, const Font& font) const {
    const char32_t first = codes[0];
    if (first < ' ' || first == 0x7F)
        return false;
    const char32_t next = codes.size() > 1 ? codes[1] : 0;
    if (next == TextStyle && font.Has(first))
        return false;
    // A digit, "#" or "*" is only a picture as a keycap, and "©" only when asked for with a selector.
    return next == EmojiStyle || next == Keycap || next == Joiner || IsSkinTone(next) ||
           (first >= 0x80 && !font.Has(first));
}

void Emoji::ReadIndex() {
    _indexRead = true;
    const auto index = _resources.TryLoad(IndexPath);
    if (!index) {
        Log::Warning("There are no emoji pictures: {} is missing", IndexPath);
        return;
    }
    _index = *index;
    std::u32string key;
    for (size_t line = 0; line < _index.size();) {
        const size_t end = std::min(_index.find('\n', line), _index.size());
        const std::string_view name = std::string_view(_index).substr(line, _index.find(' ', line) - line);
        key.clear();
        for (const char* at = name.data(); at < name.data() + name.size();) {
            uint32_t code = 0;
            at = std::from_chars(at, name.data() + name.size(), code, 16).ptr + 1;
            if (!IsIgnoredInKey(code))
                key += static_cast<char32_t>(code);
        }
        _lines.emplace_back(key, static_cast<uint32_t>(line));
        line = end + 1;
    }
    // Of two files for one sequence, with and without a selector, the first is shown.
    std::ranges::stable_sort(_lines, {}, &std::pair<std::u32string, uint32_t>::first);
    _lines.shrink_to_fit();
}

std::optional<std::string_view> Emoji::Locate(std::u32string_view codes) {
    _scratch.clear();
    for (const char32_t code : codes)
        if (!IsIgnoredInKey(code))
            _scratch += code;
    const auto found = std::ranges::lower_bound(_lines, _scratch, {}, &std::pair<std::u32string, uint32_t>::first);
    if (found == _lines.end() || found->first != _scratch)
        return std::nullopt;
    const std::string_view rest = std::string_view(_index).substr(found->second);
    return rest.substr(0, rest.find('\n'));
}

SpritePtr Emoji::Load(std::string_view line) {
    const size_t space = line.find(' ');
    uint32_t number = 0;
    std::from_chars(line.data() + space + 1, line.data() + line.size(), number);
    auto [atlas, isNew] = _atlases.try_emplace(number);
    if (isNew) {
        const std::string path = Format("emoji/{}.bundle", number);
        if (const auto file = _resources.Locate(path))
            atlas->second = Bundle::OpenFile(Resources::Files(), *file);
        if (!atlas->second)
            Log::Warning("Cannot read the emoji pictures {}", path);
    }
    return atlas->second ? atlas->second->FindSprite(line.substr(0, space)) : nullptr;
}

Emoji::Match Emoji::Find(std::u32string_view codes, const Font& font) {
    if (codes.empty() || !IsCandidate(codes, font))
        return {};
    if (!_indexRead)
        ReadIndex();
    const size_t length = SequenceLength(codes);
    const std::u32string_view sequence = codes.substr(0, length);
    std::optional<std::string_view> line = Locate(sequence);
    if (!line) {
        // A skin tone that has no picture of its own leaves the person as they are drawn by default.
        std::u32string plain;
        for (const char32_t code : sequence)
            if (!IsSkinTone(code))
                plain += code;
        if (plain.size() != sequence.size())
            line = Locate(plain);
    }
    if (line)
        return {length, Load(*line)};
    // A sequence that is not drawn as one shows its parts: its first here, with its joiner, the rest after it.
    const size_t joiner = sequence.find(Joiner);
    if (joiner != sequence.npos) {
        const Match first = Find(sequence.substr(0, joiner), font);
        return first.Picture ? Match{joiner + 1, first.Picture} : Match{};
    }
    if (length > 1 && IsFlagHalf(codes[0]))
        return {};
    if (const auto alone = Locate(codes.substr(0, 1)))
        return {length, Load(*alone)};
    return {};
}

void Emoji::Replace(RichText& text, const Font& font) {
    auto& characters = text.Characters;
    const auto mayBeEmoji = [](const RichText::Character& character) {
        return !character.Picture && character.Code >= 0x80;
    };
    // Most texts are plain letters, and cost no more than this look.
    if (std::ranges::none_of(characters, mayBeEmoji))
        return;
    // The codes of the text, with a gap for each sprite so that no sequence runs into one.
    _codes.clear();
    for (const RichText::Character& character : characters)
        _codes += character.Picture ? char32_t{0} : character.Code;
    size_t kept = 0;
    for (size_t index = 0; index < characters.size();) {
        const Match match = characters[index].Picture ? Match{} : Find(std::u32string_view(_codes).substr(index), font);
        RichText::Character character = std::move(characters[index]);
        if (match.Picture) {
            character.Code = RichText::SpriteCode;
            character.Picture = match.Picture;
        }
        characters[kept++] = std::move(character);
        index += match.Picture ? match.Length : 1;
    }
    characters.resize(kept);
}
