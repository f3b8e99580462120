/*
 * Moves the keyboard between debug text fields and presses buttons from keys. One component
 * resolves its neighbours and button once at start, then polls the arrow keys while its own field
 * has focus; the other polls a single key and stands back while any text field holds the keyboard.
 * Both consume the key they act on, so that one press does one thing in a frame.
 */
#include "tools/debug/DebugKeyboard.h"

#include "engine/base/Markup.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

REGISTER_COMPONENT(DebugKeyboardHelper);
REGISTER_COMPONENT(DebugKeyboardShortcut);

namespace {

// The search starts at the parent, so that a path can name a sibling entry, or at the object
// itself when it has no parent. An empty path, an unknown one or a target without a `T` gives an
// empty Ref, which callers have to test.
template <class T>
Ref<T> FindFrom(const SceneObject& object, const std::string& path) {
    const SceneObject* from = object.Parent() ? object.Parent() : &object;
    SceneObject* found = path.empty() ? nullptr : from->FindDeep(path);
    T* component = found ? found->GetComponentInChildren<T>() : nullptr;
    return component ? Ref<T>(*component) : Ref<T>();
}

} // namespace

void DebugKeyboardHelper::Configure(const Markup& markup) {
    _nextPath = markup.Get("next");
    _prevPath = markup.Get("prev");
    _enterPath = markup.Get("enter");
}

void DebugKeyboardHelper::Start() {
    if (TextInput* field = Object().GetComponentInChildren<TextInput>())
        _currentField = *field;
    _nextField = FindFrom<TextInput>(Object(), _nextPath);
    _prevField = FindFrom<TextInput>(Object(), _prevPath);
    if (!_enterPath.empty())
        if (SceneObject* target = Object().FindDeep(_enterPath))
            if (Button* button = target->GetComponent<Button>())
                _enterKeytarget = *button;
    if (_currentField)
        _currentField->Submitted.Add(this, [this](const std::string&) {
            // Tested at the moment of submitting, as the button may have been hidden since Start.
            if (_enterKeytarget && _enterKeytarget->Object().IsActiveInHierarchy())
                _enterKeytarget->OnPointerClick({});
        });
}

void DebugKeyboardHelper::Update() {
    if (!_currentField || !_currentField->IsFocused())
        return;
    // Shared by the helpers of all fields and not cleared on losing focus, so it still names the
    // field after a click elsewhere.
    _lastFocusedField = *_currentField;
    // The key is used up, or the field it moves to would move on in the same frame.
    if (_input->WasPressed(Key::Down) && _nextField) {
        _input->Consume(Key::Down);
        _nextField->Focus();
    } else if (_input->WasPressed(Key::Up) && _prevField) {
        _input->Consume(Key::Up);
        _prevField->Focus();
    }
}

void DebugKeyboardShortcut::Configure(const Markup& markup) {
    // An unknown or absent key name becomes `Key::None`, which turns the shortcut off in Update.
    _shortcutKey = ParseEnum<Key>(markup.Get("key"), true).value_or(Key::None);
}

void DebugKeyboardShortcut::Update() {
    // A field that has the keyboard keeps its keys, whichever field it is.
    if (_shortcutKey == Key::None || !_input->WasPressed(_shortcutKey) || _router->CurrentKeyboardTarget())
        return;
    _input->Consume(_shortcutKey);
    if (Button* button = Object().GetComponent<Button>())
        button->OnPointerClick({});
}
