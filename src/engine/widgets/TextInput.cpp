/*
 * Connects the keyboard and pointer to a TextBuffer and draws the result with a label and a caret
 * object. A key stroke goes through Edit to the buffer, then ShowText copies the text to the
 * label, and listeners are told last. The router alone knows which field has the keyboard, so
 * focus is asked for each time and not stored. OnBeforeRender scrolls before it places the caret,
 * because the caret's position on screen depends on where the label ended up.
 */
#include "engine/widgets/TextInput.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TextInput);

namespace {

/// The share of each second that a blinking caret shows.
constexpr double CaretShown = 0.55;

} // namespace

TextInput::TextInput() : _label("Text") {}

void TextInput::Configure(const Markup& markup) {
    markup.Read("limit", _buffer.Limit);
    markup.Read("multiline", _buffer.AllowsLineBreaks);
    markup.Read("digits", _buffer.DigitsOnly);
    markup.Read("autofocus", _autofocus);
    // The value comes last, because Assign filters it by the limit and the two flags read above.
    _buffer.Assign(markup.Get("value"));
}

void TextInput::OnCreated() {
    _label->SetTagsEnabled(false);
    _label->SetWrap(_buffer.AllowsLineBreaks);
    // With both anchors at the parent's top left corner, the size delta is the label's full size
    // and its position is the scroll offset, as ScrollToCaret expects.
    _label->Object().SetAnchors({0, 1}, {0, 1});
    _label->Object().SetPivot({0, 1});
    ShowText();
    OnBeforeRender();
}

void TextInput::OnEnable() {
    if (_autofocus)
        Focus();
}

void TextInput::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextWithoutNotify(text);
    // Compared after the buffer has filtered the text: setting "12a" in a digits field that holds
    // "12" raises no event.
    if (Text() != before)
        ValueChanged.Invoke(std::string(Text()));
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    if (text == Text())
        return;
    _buffer.Assign(text);
    ShowText();
}

bool TextInput::IsFocused() const {
    return _router->CurrentKeyboardTarget() == this;
}

void TextInput::Focus() {
    if (IsActiveAndEnabled())
        _router->SetKeyboardTarget(this);
    // Restarts the blink, so the caret shows at once.
    _lastActivity = Time::UnscaledNow();
}

void TextInput::Unfocus() {
    // Without this check, disabling one field would take the keyboard away from another.
    if (IsFocused())
        _router->SetKeyboardTarget(nullptr);
}

void TextInput::OnKeyboardLost() {
    ShowCaret();
    EditingEnded.Invoke(std::string(Text()));
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(Object()))
        return;
    _buffer.MoveCaretTo(_label->CaretAt(event.Position));
    Focus();
}

// Listeners get a copy of the text, because they may well set another.
void TextInput::OnKeyStroke(const KeyStroke& stroke) {
    const std::string before = Text();
    if (stroke.Code == Key::Enter && !_buffer.AllowsLineBreaks) {
        Unfocus();
        // Submits the copy taken before Unfocus, so a listener that changes the text as editing
        // ends doesn't alter what is submitted.
        Submitted.Invoke(before);
        return;
    }
    Edit(stroke);
    _lastActivity = Time::UnscaledNow();
    if (Text() != before) {
        ShowText();
        ValueChanged.Invoke(std::string(Text()));
    }
}

void TextInput::Edit(const KeyStroke& stroke) {
    const float line = _label->CaretRect(_buffer.Caret()).Height();
    switch (stroke.Code) {
    case Key::None: _buffer.Insert(stroke.Text); break;
    case Key::Enter: _buffer.Insert("\n"); break;
    case Key::Backspace: _buffer.EraseBefore(); break;
    case Key::Delete: _buffer.EraseAfter(); break;
    case Key::Left: _buffer.MoveCaretTo(_buffer.Before(_buffer.Caret())); break;
    case Key::Right: _buffer.MoveCaretTo(_buffer.After(_buffer.Caret())); break;
    case Key::Up: MoveCaretBy({0, line}); break;
    case Key::Down: MoveCaretBy({0, -line}); break;
    // A shift by the label's whole width lands at or beyond the start of the line, whatever the
    // caret's place in it, and CaretAt finds the nearest position.
    case Key::Home: MoveCaretBy({-_label->Object().Size().X, 0}); break;
    case Key::End: MoveCaretBy({_label->Object().Size().X, 0}); break;
    case Key::Escape:
    case Key::F5: break;
    }
}

void TextInput::MoveCaretBy(Vec2 shift) {
    // CaretRect is in the label's own space while CaretAt takes a world position, hence the
    // conversion. Starting from the centre keeps a sideways shift on the same line.
    const Vec2 point = _label->CaretRect(_buffer.Caret()).Center() + shift;
    _buffer.MoveCaretTo(_label->CaretAt(_label->Object().ToWorld(point)));
}

void TextInput::ShowText() {
    _label->SetText(Text());
    if (_placeholder)
        _placeholder->SetActive(Text().empty());
    ScrollToCaret();
}

void TextInput::OnBeforeRender() {
    ScrollToCaret();
    ShowCaret();
}

void TextInput::ScrollToCaret() {
    SceneObject& text = _label->Object();
    const Vec2 view = text.Parent()->Size();
    const float caretWidth = _caret ? _caret->Size().X : 0;
    Vec2 size = view;
    if (!_buffer.AllowsLineBreaks)
        size.X = std::max(view.X, std::ceil(_label->PreferredWidth() + caretWidth));
    // The height depends on the width through wrapping, so the width must be settled first.
    size.Y = std::max(view.Y, std::ceil(_label->PreferredHeight(size.X)));
    text.SetSizeDelta(size);

    Vec2 position;
    if (IsFocused()) {
        const Rect caret = _label->CaretRect(_buffer.Caret());
        position = text.AnchoredPosition();
        // Moves the text only as far as the caret needs. In a view 200 wide with a caret 2 wide at
        // 250, position 0 becomes 200 - 2 - 250 = -52.
        position.X = std::min(std::max(position.X, -caret.Min.X), view.X - caretWidth - caret.Min.X);
        // Leaves no gap on the right after text is erased: if the line shrinks to 222 with the
        // caret, -52 comes back to 200 - 222 = -22.
        position.X = std::min(std::max(position.X, view.X - std::max(size.X, caret.Min.X + caretWidth)), 0.f);
        // Y grows upwards and the label hangs from its top, so scrolling down means a larger Y.
        // For a view 100 high and a caret from -150 to -120, position 0 becomes 50.
        position.Y = std::min(std::max(position.Y, -view.Y - caret.Min.Y), -caret.Max.Y);
        position.Y = std::clamp(position.Y, 0.f, size.Y - view.Y);
    }
    text.SetAnchoredPosition(position);
}

void TextInput::ShowCaret() {
    if (_focusMark)
        _focusMark->SetActive(IsFocused());
    if (!_caret)
        return;
    // It shows for a little more than half of each second from the last key, and tells the window when it turns.
    const double phase = std::fmod(Time::UnscaledNow() - _lastActivity, 1.0);
    _caret->SetActive(IsFocused() && phase < CaretShown);
    // At phase 0.2 the next turn is 0.35 seconds away, when the caret hides; at 0.8 it is 0.2
    // away, when it shows again.
    if (IsFocused())
        _lifecycle->ChangeDueIn(phase < CaretShown ? CaretShown - phase : 1 - phase);
    if (!_caret->IsActiveSelf())
        return;
    const Rect caret = _label->CaretRect(_buffer.Caret());
    // The pivot at the middle of the left edge makes the caret's width extend to the right of the
    // insertion point, the room that ScrollToCaret reserves for it.
    _caret->SetPivot({0, 0.5f});
    _caret->SetSize({_caret->Size().X, caret.Height() * 0.85f});
    _caret->SetScreenPosition(_label->Object().ToWorld(caret.Center()));
}
