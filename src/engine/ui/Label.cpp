/*
 * Turns a text or a key into laid-out lines, and answers questions about their size, links and
 * caret positions. The work is done on demand: a change only drops the old results, `Shape` then
 * takes the text apart once, and `Arrange` breaks it into lines and looks for a font size that
 * fits the object's present size. Measuring and arranging share one layout, so whoever breaks it
 * anew for another purpose must make `Arrange` run again. The layout counts in ems, which a font
 * size turns into lengths.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Sprites.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/text/ITextSource.h"

#include <atomic>

REGISTER_COMPONENT(Label);

namespace {

float LimitOf(float length) {
    return length > 0 ? length : TextLayout::Unlimited;
}

} // namespace

void Label::Configure(const Markup& markup) {
    Graphic::Configure(markup);
    markup.Read("font-size", _fontSize);
    // Read through a local, so that without the attribute `_minSize` stays empty and `Arrange`
    // falls back to half the font size.
    if (float size = 0; markup.Read("min-size", size))
        _minSize = size;
    if (_fontSize <= 0 || _minSize.value_or(1) <= 0)
        markup.Fail("a font size must be more than 0");
    markup.Read("line-height", _lineHeight);
    _align = markup.Get("align", TextAlign{_align});
    _verticalAlign = markup.Get("valign", VerticalTextAlign{_verticalAlign});
    markup.Read("outline", _outline);
    markup.Read("outline-width", _outlineWidth);
    markup.Read("shadow", _shadow);
    markup.Read("shadow-offset", _shadowOffset);
    markup.Read("wrap", _wrap);
    markup.Read("ellipsis", _ellipsis);
    markup.Read("tags", _tags);
    // Comes last, because checking the text depends on the tags flag and the font size read above.
    ConfigureText(markup);
}

// A literal wins over a key. An unknown key is an error only where there is a source of texts to
// look in.
void Label::ConfigureText(const Markup& markup) {
    const std::string key = markup.Get("text");
    if (const std::string literal = markup.Get("literal"); !literal.empty())
        SetText(literal);
    else if (_texts && !key.empty() && !_texts->FindText(key))
        markup.Fail(Format("there is no text \"{}\"", key));
    else
        SetKey(key);

    // Parses only to check the sprite names and throws the result away, hence the null sprites. A
    // wrong name fails here, while `Shape` merely warns of it.
    if (_tags && _text.find("<sprite") != _text.npos) {
        RichText::Parse(_text, _fontSize, [&](std::string_view name) -> SpritePtr {
            if (!_sprites->Find(name))
                markup.Fail(Format("there is no sprite \"{}\"", name));
            return nullptr;
        });
    }
}

void Label::SetText(std::string_view text) {
    // Forgetting the key keeps `Retranslate` from replacing this text.
    _key = nullptr;
    Show(text);
}

void Label::SetKey(std::string_view key) {
    _key = key.empty() ? nullptr : &SceneObject::SharedName(std::string(key));
    Show((_key && _texts ? _texts->FindText(*_key) : std::nullopt).value_or(std::string(key)));
}

void Label::Retranslate() {
    if (_key)
        SetKey(*_key);
}

bool Label::ShowsKey() const {
    if (_key)
        return !_texts || !_texts->FindText(*_key);
    // Looks for an underscore with something after it, or a small letter before a capital, like
    // the "yG" in "DailyGiftTitle". Such a text counts as a key only if the source has a different
    // text for it, so an ordinary name with that pattern does not.
    const auto joinsWords = [](char a, char b) { return a == '_' || (a >= 'a' && a <= 'z' && b >= 'A' && b <= 'Z'); };
    const bool looksLikeKey = _tags && std::ranges::adjacent_find(_text, joinsWords) != _text.end();
    return looksLikeKey && _texts && _texts->FindText(_text).value_or(_text) != _text;
}

void Label::Show(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Invalidate();
}

void Label::SetTagsEnabled(bool enabled) {
    if (std::exchange(_tags, enabled) != enabled)
        Invalidate();
}

void Label::SetFontSize(float size) {
    size = std::max(size, 1.f);
    if (std::exchange(_fontSize, size) != size)
        Invalidate();
}

void Label::SetWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap)
        Invalidate();
}

// Everything is dropped before the event, since a listener may ask for the new preferred size at
// once.
void Label::Invalidate() {
    _shaped = false;
    _measured.reset();
    _arrangedFor.reset();
    PreferredSizeChanged.Invoke();
}

namespace {

/// The characters of the plain text being shaped; shared, as only the styled ones need keeping.
RichText& Scratch() {
    // The next plain text parsed on this thread overwrites it, so a reference to it must not be
    // kept.
    thread_local RichText scratch;
    return scratch;
}

bool IsStyled(const RichText& content) {
    return !content.Links.empty() || std::ranges::any_of(content.Characters, [](const RichText::Character& character) {
        return character.Colour || character.Picture || character.Link != RichText::NoLink;
    });
}

} // namespace

void Label::Parse(RichText& into, bool warn) const {
    const auto findSprite = [this, warn](std::string_view name) {
        SpritePtr sprite = _sprites->Find(name);
        if (!sprite && warn)
            Log::Warning("{} shows a text with the unknown sprite \"{}\"", Object().Path(), name);
        return sprite;
    };
    if (_tags)
        RichText::ParseInto(into, _text, _fontSize, findSprite);
    else
        RichText::PlainInto(into, _text);
    _fonts->Emojis().Replace(into, _fonts->Main());
}

void Label::Shape() {
    if (_shaped)
        return;
    RichText& content = _styled ? *_styled : Scratch();
    Parse(content, true);
    _layout.Shape(content, _fonts->Main(), _lineHeight);
    // One unlimited pass gives the natural width, before `Arrange` breaks the lines for a box.
    _layout.Break(TextLayout::Unlimited);
    _naturalWidth = _layout.Width() * _fontSize;
    if (!IsStyled(content))
        _styled.reset();
    else if (!_styled)
        _styled = std::make_unique<RichText>(content);
    Relaid();
    _shaped = true;
}

void Label::Relaid() {
    // Shared by all labels, so that one made where another was painted never takes its number.
    static std::atomic<uint64_t> layouts = 0;
    // Numbers start at 1, which leaves 0 for a label never laid out. Only their uniqueness
    // matters, so relaxed ordering is enough.
    _laidOut = layouts.fetch_add(1, std::memory_order_relaxed) + 1;
}

const RichText& Label::Content() {
    Shape();
    if (_styled)
        return *_styled;
    // Silent, because `Shape` has already warned about unknown sprites in this text.
    Parse(Scratch(), false);
    return Scratch();
}

// Leaves the layout broken for this size even if it does not fit, so the last call decides what is
// shown. The box is converted to ems: a width of 300 at size 50 is 6.
bool Label::TryFit(float fontSize, Vec2 box, bool splitWords) {
    const float width = LimitOf(box.X) / fontSize;
    _layout.Break(_wrap ? width : TextLayout::Unlimited, splitWords);
    Relaid();
    return _layout.Fits(width, LimitOf(box.Y) / fontSize);
}

void Label::Arrange() {
    Shape();
    const Vec2 box = Object().Size();
    if (std::exchange(_arrangedFor, box) == box)
        return;
    _shownSize = _fontSize;
    _overflowing = false;
    if (TryFit(_fontSize, box))
        return;

    // The limit keeps a minimum above the font size from enlarging the text.
    _shownSize = std::min(_minSize.value_or(_fontSize / 2), _fontSize);
    // A word too long for any size has to be split, and is then no reason to shrink.
    const bool splitWords = !TryFit(_shownSize, {box.X, 0});
    if (splitWords && TryFit(_fontSize, box, true))
        _shownSize = _fontSize;
    // Halves the range between a size taken as fitting and one known to be too large, until they
    // are less than 2 apart. From 22 and 44, if 35 is the largest that fits, it tries 33, 38, 35
    // and 36 and keeps 35.
    for (float tooLarge = _fontSize; tooLarge - _shownSize >= 2;) {
        const float middle = std::floor((_shownSize + tooLarge) / 2);
        (TryFit(middle, box, splitWords) ? _shownSize : tooLarge) = middle;
    }
    // The search may have ended on a size that failed, so the lines are broken again for the
    // chosen one.
    const bool fits = TryFit(_shownSize, box, splitWords);
    _overflowing = !fits && !_ellipsis;
    if (_ellipsis) {
        _layout.Truncate(LimitOf(box.X) / _shownSize, LimitOf(box.Y) / _shownSize, _fonts->Main());
        Relaid();
    }
}

float Label::ShownFontSize() {
    Arrange();
    return _shownSize;
}

int Label::LineCount() {
    Arrange();
    return static_cast<int>(_layout.Lines().size());
}

bool Label::IsOverflowing() {
    Arrange();
    return _overflowing;
}

float Label::PreferredWidth() {
    Shape();
    return _naturalWidth;
}

// Measures at the full font size, without shrinking, and remembers the answer for one width.
float Label::PreferredHeight(float width) {
    Shape();
    if (!_measured || _measured->X != width) {
        TryFit(_fontSize, {width, 0}, true);
        _measured = {width, _layout.Height() * _fontSize};
        // Measuring has broken the shared layout for another width, so the next `Arrange` must not
        // take it for its own.
        _arrangedFor.reset();
    }
    return _measured->Y;
}

Vec2 Label::PenStart(const TextLayout::Line& line, float below) const {
    const Rect box = Object().LocalRect();
    const Vec2 spare = box.Size() - Vec2{line.Width, _layout.Height()} * _shownSize;
    // The alignments 0, 1 and 2 leave none, half or all of the spare room before the line: with
    // 100 to spare, `Center` starts 50 in. Y points up, so the vertical share is taken off the
    // top. Spare room is negative for a text that sticks out.
    return {box.Min.X + spare.X * static_cast<float>(_align) / 2,
            box.Max.Y - spare.Y * static_cast<float>(_verticalAlign) / 2 - below * _shownSize};
}

const TextLayout::Line& Label::LineAt(Vec2 localPoint) const {
    const auto& lines = _layout.Lines();
    // The search leaves out the last line, which is therefore the answer for a point below all the
    // others. There must be at least one line.
    return *std::ranges::find_if(lines.begin(), lines.end() - 1, [&](const TextLayout::Line& line) {
        return localPoint.Y >= PenStart(line, line.Bottom).Y;
    });
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) {
    Arrange();
    if (!_styled)
        return std::nullopt;
    const Vec2 point = Object().ToLocal(worldPoint);
    const TextLayout::Line& line = LineAt(point);
    // In ems from the line's start and bottom, the measure of the glyphs' cells. Glyphs and
    // characters share their indices.
    const Vec2 inLine = (point - PenStart(line, line.Bottom)) / _shownSize;
    for (size_t index = line.Begin; index < line.End; ++index) {
        const TextLayout::Glyph& glyph = _layout.Glyphs()[index];
        const Rect cell{{glyph.X - glyph.Kerning, 0}, {glyph.X + glyph.Advance, line.Bottom - line.Top}};
        if (const int link = _styled->Characters[index].Link; link != RichText::NoLink && cell.Contains(inLine))
            return _styled->Links[link];
    }
    return std::nullopt;
}

Rect Label::CaretRect(size_t offset) {
    Arrange();
    const auto& characters = Content().Characters;
    // The first character at or after the offset; an offset inside a character's bytes moves on to
    // the next one.
    const size_t index =
        std::ranges::lower_bound(characters, offset, {}, &RichText::Character::Offset) - characters.begin();
    const auto& lines = _layout.Lines();
    // An index equal to a line's end belongs to the next line, except on the last, which also
    // takes the end of the text.
    const auto& line = *std::ranges::upper_bound(lines.begin(), lines.end() - 1, index, {}, &TextLayout::Line::End);
    Vec2 advance;
    if (const size_t before = std::min(index, line.End); before > line.Begin)
        advance.X = (_layout.Glyphs()[before - 1].X + _layout.Glyphs()[before - 1].Advance) * _shownSize;
    return {PenStart(line, line.Bottom) + advance, PenStart(line, line.Top) + advance};
}

size_t Label::CaretAt(Vec2 worldPoint) {
    Arrange();
    const Vec2 point = Object().ToLocal(worldPoint);
    const TextLayout::Line& line = LineAt(point);
    const float x = (point.X - PenStart(line, 0).X) / _shownSize;
    const bool isLastLine = &line == &_layout.Lines().back();
    const auto& characters = Content().Characters;
    for (size_t index = line.Begin; index < line.End; ++index) {
        const TextLayout::Glyph& glyph = _layout.Glyphs()[index];
        // The left half of a glyph puts the caret before it, the right half passes to the next.
        // The last glyph of a wrapped line takes both halves, because the offset after it would
        // show at the start of the following line.
        if (x < glyph.X + glyph.Advance / 2 || (index + 1 == line.End && !isLastLine))
            return characters[index].Offset;
    }
    return _text.size();
}
