#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <deque>
#include <span>
#include <string>
#include <vector>

/// The touches, keys and wheel of the current frame.
///
/// The window and synthetic players feed it through the same calls. What they feed is queued, and a touch changes its
/// phase at most once a frame, so even the quickest tap is seen to begin in one frame and to end in the next.
class Input {
public:
    /// In the order in which they began.
    std::span<const Touch> Touches() const { return _touches; }
    /// Null while nothing touches the screen.
    const Touch* FirstTouch() const { return _touches.empty() ? nullptr : &_touches.front(); }
    /// Where the mouse or a finger was last seen, pressed or not.
    Vec2 PointerPosition() const { return _pointer; }
    /// The notches that the wheel turned in this frame; y is positive away from the player.
    Vec2 Wheel() const { return _wheel; }

    std::span<const KeyStroke> KeyStrokes() const { return _strokes; }
    bool WasPressed(Key key) const;
    /// Hides a key from everyone who asks later in this frame.
    void Consume(Key key);

    /// While this is off, a finger that lands beside another is ignored.
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    bool IsMultiTouchEnabled() const { return _multiTouch; }

    void Press(Vec2 position, int touchId = 0);
    void Move(Vec2 position, int touchId = 0);
    void Release(Vec2 position, int touchId = 0);
    /// Ends every touch without a click, as when the game is sent to the background.
    void CancelTouches();
    void TurnWheel(Vec2 position, Vec2 notches);
    void PressKey(Key key);
    void Type(std::string text);

    /// Takes this frame's share of what was fed.
    void BeginFrame();

private:
    enum class Action { Press, Move, Release, Cancel, Wheel, Stroke };

    struct Pending {
        Action What;
        Vec2 Position;
        int TouchId = 0;
        Vec2 Notches;
        KeyStroke Stroke;
    };

    bool MustWait(const Pending& pending) const;
    void Apply(Pending& pending);
    void MoveTouch(int touchId, Vec2 position, TouchPhase phase);

    std::deque<Pending> _pending;
    std::vector<Touch> _touches;
    std::vector<KeyStroke> _strokes;
    Vec2 _pointer;
    Vec2 _wheel;
    bool _multiTouch = true;
};
