#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Bundle;
class Font;
class Resources;
struct RichText;

/// The pictures that emoji are drawn with, since the font has none. The index is read when a text first holds a
/// character that the font lacks, and each small atlas of pictures when one of its pictures is first wanted.
class Emoji {
public:
    struct Match {
        /// How many codes of the text the picture stands for; 0 if there is no picture.
        size_t Length = 0;
        SpritePtr Picture;
    };

    explicit Emoji(const Resources& resources);
    ~Emoji();

    /// How many codes belong to the character that begins `codes`: its variation selector, skin tone, keycap and tags,
    /// what zero width joiners join to it, and the second half of a flag. At least 1 for a text that is not empty.
    static size_t SequenceLength(std::u32string_view codes);

    /// The picture for the start of `codes`: the whole sequence where there is one, otherwise the one without its skin
    /// tone, otherwise the picture of its first part. Nothing if the font draws the character itself.
    Match Find(std::u32string_view codes, const Font& font);
    /// Turns each emoji of the text into one character that shows its picture.
    void Replace(RichText& text, const Font& font);

    /// The atlases that have been read.
    size_t OpenAtlases() const { return _atlases.size(); }

private:
    bool IsCandidate(std::u32string_view codes, const Font& font) const;
    std::optional<std::string_view> Locate(std::u32string_view codes);
    SpritePtr Load(std::string_view line);
    void ReadIndex();

    const Resources& _resources;
    bool _indexRead = false;
    /// "1f44d-1f3fb 12": the picture's name, and the number of its atlas.
    std::string _index;
    /// The sequences without variation selectors and the tags' cancel code, in order, each with its line of `_index`.
    std::vector<std::pair<std::u32string, uint32_t>> _lines;
    std::map<uint32_t, std::shared_ptr<const Bundle>> _atlases;
    std::u32string _scratch;
    std::u32string _codes;
};
