#pragma once

#include "engine/base/Enum.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <cstddef>
#include <memory>
#include <span>

class Fonts;
class ITextSource;
class Sprites;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalTextAlign, Top, Middle, Bottom);

/// `<Label text="Key" font-size="48" color="#ffffff" outline="#2e1a66" align="left" valign="top"/>`
///
/// `text` is a key of the `ITextSource`; `literal="12/25"` is shown as it stands. The text wraps (`wrap="false"`),
/// and shrinks until it fits, down to `min-size` (half the font size); `ellipsis="true"` then cuts it short. A width
/// or height of 0 is no limit. `RichText` lists the tags; `tags="false"` is for what players wrote. Emoji are drawn
/// as pictures (`Emoji`), and a character that nothing can draw as an empty box.
/// Further: `outline-width` and `line-height` in ems, `shadow` (a colour) and `shadow-offset` in ems.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Shows the translation of `key`, or the key itself if it has none.
    void SetKey(std::string_view key);
    /// Looks the key up again, after a change of language. Nothing happens to a text that came from no key.
    void Retranslate();
    /// Switch tags off before showing anything that a player wrote.
    void SetTagsEnabled(bool enabled);
    bool AreTagsEnabled() const { return _tags; }
    /// True if it shows a key that has no text, or one such as "DailyGiftTitle" that was set in place of its text.
    bool ShowsKey() const;

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetWrap(bool wrap);
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { _align = align; }
    void SetVerticalAlign(VerticalTextAlign align) { _verticalAlign = align; }
    Color OutlineColor() const { return _outline; }
    void SetOutlineColor(Color color) { _outline = color; }
    void SetOutlineWidth(float ems) { _outlineWidth = ems; }
    void SetShadowColor(Color color) { _shadow = color; }

    /// The font size after shrinking.
    float ShownFontSize();
    int LineCount();
    /// True if the text sticks out of the rectangle even at its smallest.
    bool IsOverflowing();
    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 worldPoint);
    /// The line's height, with no width, before the character at a byte offset of the text; in local space.
    Rect CaretRect(size_t offset);
    /// The byte offset of the caret position nearest to a point of the screen.
    size_t CaretAt(Vec2 worldPoint);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Painter& painter) override;
    Rect PaintBounds() override;

protected:
    void Configure(const Markup& markup) override;

private:
    void ConfigureText(const Markup& markup);
    void Show(std::string_view text);
    void Invalidate();
    void Shape();
    /// Takes the text apart, into a text whose room is used again.
    void Parse(RichText& into, bool warn) const;
    /// The styled characters of the shown text: kept for a text with colours, links or pictures, and taken apart
    /// again on demand for a plain one.
    const RichText& Content();
    void Arrange();
    bool TryFit(float fontSize, Vec2 box, bool splitWords = false);
    /// Where a line's pen starts, `below` ems under the top of the text.
    Vec2 PenStart(const TextLayout::Line& line, float below) const;
    const TextLayout::Line& LineAt(Vec2 localPoint) const;
    /// All that the shapes of the letters follow from besides the placement, for `Painter::Repeat`; valid until the
    /// next label's.
    std::span<const std::byte> LookOfGlyphs();
    /// Notes that the glyphs, their lines or the characters' colours may have changed.
    void Relaid();
    /// With a colour, draws the outline in that colour; without, the letters in their own. True if it picked a
    /// picture for any of them.
    bool PaintGlyphs(Painter& painter, Vec2 offset, std::optional<Color> silhouette);
    void PaintSprites(Painter& painter);

    // The flags and the alignment first, where they fill the end of `Graphic`'s last word rather than words of their
    // own.
    bool _wrap = true;
    bool _ellipsis = false;
    bool _tags = true;
    bool _shaped = false;
    bool _overflowing = false;
    TextAlign _align : 8 = TextAlign::Center;

    Inject<Fonts> _fonts;
    Inject<Sprites> _sprites;
    InjectOptional<ITextSource> _texts;

    std::string _text;
    /// The shared copy of the key of the texts' table that the text comes from, or null for a text given as it is.
    /// Keys are written in templates and code, a few hundred of them.
    const std::string* _key = nullptr;
    float _fontSize = 44;
    std::optional<float> _minSize;
    float _lineHeight = 1.15f;
    VerticalTextAlign _verticalAlign : 8 = VerticalTextAlign::Middle;
    Color _outline{0, 0, 0, 0};
    float _outlineWidth = 0.075f;
    Color _shadow{0, 0, 0, 0};
    Vec2 _shadowOffset{0, -0.07f};
    /// Names what the layout and the styled characters hold: a number never given before each time they change, so
    /// that a look compares it in place of them.
    uint64_t _laidOut = 0;

    /// Null while the text is plain: most texts are, and they need their characters only while they are shaped.
    std::unique_ptr<RichText> _styled;
    TextLayout _layout;
    float _naturalWidth = 0;
    /// The last answer of `PreferredHeight`, with the width that it was asked for.
    std::optional<Vec2> _measured;
    std::optional<Vec2> _arrangedFor;
    float _shownSize = 0;
};
