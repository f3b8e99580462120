#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

/// A component that can have the keyboard. See `InputRouter::SetKeyboardTarget`.
class KeyboardTarget : public Component {
public:
    virtual void OnKeyStroke(const KeyStroke& stroke) = 0;
    virtual void OnKeyboardLost() = 0;
};
