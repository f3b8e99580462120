#pragma once

#include "engine/input/KeyboardTarget.h"
#include "engine/input/PointerHandlers.h"

#include <map>

class Input;
class Stage;
struct Touch;

/// Turns each frame's input into events for the objects on screen.
class InputRouter {
public:
    /// The frontmost object that takes touches at a point, or null.
    SceneObject* ObjectAt(Vec2 point) const;

    /// The target keeps the keyboard until a press elsewhere or Escape, which the game then does not see.
    void SetKeyboardTarget(KeyboardTarget* target);
    KeyboardTarget* CurrentKeyboardTarget() const { return _keyboardTarget.Get(); }

    /// Once a frame, before any update.
    void Dispatch();

private:
    /// A touch from its press to its release.
    struct Gesture {
        PointerEvent Event;
        Ref<SceneObject> AwaitsUp;
        Ref<SceneObject> AwaitsClick;
        Ref<SceneObject> Dragged;
        bool IsDrag = false;
    };

    void DispatchKeys();
    void DispatchTouch(const Touch& touch);
    void Begin(Gesture& gesture);
    void Move(Gesture& gesture);
    void End(Gesture& gesture);

    Inject<Input> _input;
    Inject<Stage> _stage;
    std::map<int, Gesture> _gestures;
    Ref<KeyboardTarget> _keyboardTarget;
};
