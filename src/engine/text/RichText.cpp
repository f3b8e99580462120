/*
 * Splits marked-up text into characters that each carry the style in force where they stand. The
 * parser walks the text once: a tag it understands changes the current scale, colour or link, or
 * adds a character of its own, and anything else is added as it is, in the style on top of the
 * stacks. A tag handler that returns false must have changed nothing, since its tag is then shown
 * as text. The plain variant reads no tags and leaves each character the default style.
 */
#include "engine/text/RichText.h"

#include "engine/base/Utf8.h"

#include <charconv>

namespace {

// Takes what stands between the first quote and the next of its kind, so "Coin" in quotes gives
// Coin. Without a closing quote, it takes the rest of the value.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.find(value.front(), 1) - 1) : value;
}

std::optional<Pixel> ParseTagColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t value = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits get full opacity: #FFE600 becomes 0xFFE600FF, which is split below into 255, 230,
    // 0 and 255.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(value >> shift); };
    return Pixel{byte(24), byte(16), byte(8), byte(0)};
}

std::optional<float> ParseTagScale(std::string_view text, float fontSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    float number = 0;
    // `from_chars` accepts a minus but no plus, so a leading plus is skipped.
    if (std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    // At a font size of 32, `40` and `+8` both give 1.25 and `-8` gives 0.75, while `120%` gives
    // 1.2 at any font size.
    const float scale = text.ends_with('%') ? number / 100 : number / fontSize + (relative ? 1 : 0);
    return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

/// The values of the tags of one kind that are open, over a value that cannot be closed.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) : _base(std::move(base)) {}

    const T& Top() const { return _opened.empty() ? _base : _opened.back(); }

    // An empty value opens nothing and returns false, which makes the parser show the tag as text.
    template <class Value>
    bool Open(const std::optional<Value>& value) {
        if (value)
            _opened.push_back(*value);
        return value.has_value();
    }

    // The base stays when nothing is open, so a stray closing tag changes no style.
    void Close() {
        if (!_opened.empty())
            _opened.pop_back();
    }

private:
    T _base;
    // Most texts open no tag, and then this costs no allocation.
    std::vector<T> _opened;
};

class RichTextParser {
public:
    RichTextParser(float fontSize, const RichText::SpriteFinder& findSprite, RichText& result)
        : _fontSize(fontSize), _findSprite(findSprite), _result(result) {
        _result.Characters.clear();
        _result.Links.clear();
    }

    void Parse(std::string_view text) {
        for (std::string_view rest = text; !rest.empty();) {
            _offset = text.size() - rest.size();
            // Looks for the next bracket of either kind. In `a < b<br>` the first `<` meets
            // another one before any `>`, so it is shown as it stands, and the second gets its own
            // turn as a tag.
            const size_t end = rest.front() == '<' ? rest.find_first_of("<>", 1) : rest.npos;
            if (end != rest.npos && rest[end] == '>' && ApplyTag(rest.substr(1, end - 1)))
                rest.remove_prefix(end + 1);
            else
                Add(Utf8::Take(rest));
        }
    }

private:
    void Add(char32_t code, SpritePtr picture = nullptr) {
        _result.Characters.push_back({code, _offset, _scales.Top(), _colours.Top(), _link, std::move(picture)});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/'))
            return CloseTag(tag.substr(1));
        if (tag.starts_with('#'))
            return _colours.Open(ParseTagColour(tag));
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "color")
            return _colours.Open(ParseTagColour(value));
        if (name == "size")
            return _scales.Open(ParseTagScale(value, _fontSize));
        if (name == "br" || name == "br/") {
            Add('\n');
        } else if (name == "link") {
            // Links do not nest: a new one replaces the one that is open, and the closing tag
            // leaves none. The index is taken before the link is added, so the first is 0.
            _link = static_cast<int>(_result.Links.size());
            _result.Links.emplace_back(value);
        } else if (name == "sprite name" || name == "sprite") {
            // Without a picture nothing is added, but the result is still true, so the tag
            // vanishes instead of being shown.
            if (SpritePtr picture = _findSprite(value))
                Add(RichText::SpriteCode, std::move(picture));
        } else {
            return IsIgnored(name);
        }
        return true;
    }

    // The closing `color` tag also ends the short form `<#FFE600>`, as both open on the same
    // stack.
    bool CloseTag(std::string_view name) {
        if (name == "color")
            _colours.Close();
        else if (name == "size")
            _scales.Close();
        else if (name == "link")
            _link = RichText::NoLink;
        else
            return IsIgnored(name);
        return true;
    }

    static bool IsIgnored(std::string_view name) { return name == "b" || name == "i" || name == "u"; }

    float _fontSize;
    const RichText::SpriteFinder& _findSprite;
    RichText& _result;
    size_t _offset = 0;
    TagStack<float> _scales{1};
    TagStack<std::optional<Pixel>> _colours{std::nullopt};
    int _link = RichText::NoLink;
};

} // namespace

RichText RichText::Parse(std::string_view text, float fontSize, const SpriteFinder& findSprite) {
    RichText result;
    ParseInto(result, text, fontSize, findSprite);
    return result;
}

// `text` must not point into the links of `result`, which are cleared before the text is read.
void RichText::ParseInto(RichText& result, std::string_view text, float fontSize, const SpriteFinder& findSprite) {
    RichTextParser(fontSize, findSprite, result).Parse(text);
}

RichText RichText::Plain(std::string_view text) {
    RichText result;
    PlainInto(result, text);
    return result;
}

void RichText::PlainInto(RichText& result, std::string_view text) {
    result.Characters.clear();
    result.Links.clear();
    for (std::string_view rest = text; !rest.empty();) {
        // Taken first, because `Take` shortens `rest`.
        const size_t offset = text.size() - rest.size();
        result.Characters.push_back({Utf8::Take(rest), offset});
    }
}

// For example, `a<b` becomes `a<<b>b`. Offsets of characters parsed from the result count the
// added bytes, three for each bracket before them.
std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        // A bracket that is followed by another opens no tag, and this tag shows nothing.
        if (byte == '<')
            escaped += "<b>";
    }
    return escaped;
}
