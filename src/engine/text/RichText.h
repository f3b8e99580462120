#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text taken apart into styled characters. The tags are `<#FFE600>` or `<color=#FFE600>`, `<size=40>` (also `+8`,
/// `-8` and `120%`), `<link="id">`, each with its closing tag; `<sprite name="Coin">` and `<br>`. The one typeface
/// has no use for `<b>`, `<i>` and `<u>`, so they vanish. Anything else between angle brackets is shown as it stands.
struct RichText {
    static constexpr int NoLink = -1;
    /// The code of a character that is a sprite.
    static constexpr char32_t SpriteCode = 0xFFFC;

    struct Character {
        char32_t Code = 0;
        /// Where it begins in the source text, in bytes.
        size_t Offset = 0;
        /// Relative to the size of the whole text.
        float Scale = 1;
        std::optional<Pixel> Colour;
        /// An index into `Links`.
        int Link = NoLink;
        SpritePtr Picture;
    };

    /// May give null: that sprite is then left out.
    using SpriteFinder = std::function<SpritePtr(std::string_view name)>;

    static RichText Parse(std::string_view text, float fontSize, const SpriteFinder& findSprite);
    /// Reads no tags.
    static RichText Plain(std::string_view text);
    /// As those two, into a text whose room is used again, so that a text that changes often allocates nothing.
    static void ParseInto(RichText& result, std::string_view text, float fontSize, const SpriteFinder& findSprite);
    static void PlainInto(RichText& result, std::string_view text);
    /// What to put into a text with tags, so that `Parse` shows `text` as it stands.
    static std::string Escape(std::string_view text);

    std::vector<Character> Characters;
    std::vector<std::string> Links;
};
