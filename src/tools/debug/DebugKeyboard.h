#pragma once

#include "engine/di/Service.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

#include <string>

class Button;
class Input;
class InputRouter;
class TextInput;

/// Keyboard help for a debug entry's text field: Enter presses the entry's button, and Down and Up move to the next
/// and previous fields. `enter`, `next` and `prev` are paths from the entry's parent.
class DebugKeyboardHelper final : public Component {
public:
    /// The field that last had the keyboard.
    static inline Ref<TextInput> _lastFocusedField;

protected:
    void Configure(const Markup& markup) override;
    void Start() override;
    void Update() override;

private:
    std::string _nextPath, _prevPath, _enterPath;
    Ref<TextInput> _currentField, _nextField, _prevField;
    Ref<Button> _enterKeytarget;
    Inject<Input> _input;
};

/// Presses the button on its own object when its key (`key`, such as "Enter") is pressed while no text field has the
/// keyboard.
class DebugKeyboardShortcut final : public Component {
protected:
    void Configure(const Markup& markup) override;
    void Update() override;

private:
    Key _shortcutKey = Key::None;
    Inject<Input> _input;
    Inject<InputRouter> _router;
};
