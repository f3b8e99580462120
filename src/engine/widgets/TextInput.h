#pragma once

#include "engine/base/Event.h"
#include "engine/input/KeyboardTarget.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Child.h"
#include "engine/widgets/TextBuffer.h"

class InputRouter;
class Label;
class Lifecycle;

/// A field to type in: `<TextInput value="..." limit="20" multiline="true" digits="true" autofocus="true">`. Disabled,
/// it only shows. With `autofocus` it takes the keyboard whenever it comes into view, as a field that a window opens
/// for should.
///
/// Its label "Text" is sized and moved inside its parent, which should have a `RectMask`, so that the caret stays in
/// view. Optional parts: "Placeholder" shows while there is no text, "Focus" while the field has the keyboard, and
/// "Caret", which keeps its width, blinks where the next character goes.
class TextInput : public KeyboardTarget, public IPointerClickHandler {
public:
    /// The whole text, after every change.
    Event<const std::string&> ValueChanged;
    /// Enter was pressed in a field of one line.
    Event<const std::string&> Submitted;
    /// The field has lost the keyboard, in whatever way.
    Event<const std::string&> EditingEnded;

    const std::string& Text() const { return _buffer.Text(); }
    /// Setting the text that is already there leaves the caret alone.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In characters; 0 is no limit.
    void SetLimit(int limit) { _buffer.Limit = limit; }

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnKeyStroke(const KeyStroke& stroke) override;
    void OnKeyboardLost() override;

    TextInput();

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnBeforeRender() override;
    void OnEnable() override;
    void OnDisable() override { Unfocus(); }

private:
    void Edit(const KeyStroke& stroke);
    /// Moves the caret to what is nearest to a point `shift` away from it.
    void MoveCaretBy(Vec2 shift);
    void ShowText();
    void ScrollToCaret();
    void ShowCaret();

    Inject<InputRouter> _router;
    Inject<Lifecycle> _lifecycle;
    Child<Label> _label;
    OptionalChild<SceneObject> _placeholder{"Placeholder"};
    OptionalChild<SceneObject> _focusMark{"Focus"};
    OptionalChild<SceneObject> _caret{"Caret"};
    TextBuffer _buffer;
    double _lastActivity = 0;
    bool _autofocus = false;
};
