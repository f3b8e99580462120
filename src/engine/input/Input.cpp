/*
 * Queues touch, wheel and key calls, and `BeginFrame` turns the queue into what one frame shows.
 * It first drops the touches that ended and clears last frame's movement, strokes and wheel, then
 * applies queued entries in order until `MustWait` holds one back. That entry and those behind it
 * stay for a later frame, so order is kept.
 */
#include "engine/input/Input.h"

#include <algorithm>

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_strokes, key, &KeyStroke::Code) != _strokes.end();
}

// Typed text carries the code `None`, so consuming `None` would drop all of this frame's text.
void Input::Consume(Key key) {
    std::erase_if(_strokes, [key](const KeyStroke& stroke) { return stroke.Code == key; });
}

void Input::Press(Vec2 position, int touchId) {
    _pending.push_back({Action::Press, position, touchId});
}

void Input::Move(Vec2 position, int touchId) {
    _pending.push_back({Action::Move, position, touchId});
}

void Input::Release(Vec2 position, int touchId) {
    _pending.push_back({Action::Release, position, touchId});
}

void Input::CancelTouches() {
    _pending.push_back({Action::Cancel});
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
    _pending.push_back({.What = Action::Wheel, .Position = position, .Notches = notches});
}

void Input::PressKey(Key key) {
    _pending.push_back({.What = Action::Stroke, .Stroke = {.Code = key}});
}

void Input::Type(std::string text) {
    _pending.push_back({.What = Action::Stroke, .Stroke = {.Text = std::move(text)}});
}

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    _strokes.clear();
    _wheel = {};

    // A press and release of touch 0 fed together take two frames: the press is applied and the
    // release waits, then the next call makes the touch `Stationary` and applies the release as
    // `Ended`.
    while (!_pending.empty() && !MustWait(_pending.front())) {
        Apply(_pending.front());
        _pending.pop_front();
    }
}

bool Input::MustWait(const Pending& pending) const {
    // Strokes of one key look like one in `WasPressed`, so a second Escape waits to count as a
    // press of its own.
    if (pending.What == Action::Stroke && pending.Stroke.Code == Key::Escape && WasPressed(Key::Escape))
        return true;
    // Keys wait too, so that they go to whatever the tap before them has focused.
    const bool concernsOneTouch =
        pending.What == Action::Press || pending.What == Action::Move || pending.What == Action::Release;
    // With multi-touch on, another finger's entry need not wait for this one. A cancel, wheel turn
    // or stroke waits for any touch that has just begun or ended.
    return std::ranges::any_of(_touches, [&](const Touch& touch) {
        const bool beganOrEnded = touch.Phase == TouchPhase::Began || touch.IsOver();
        return beganOrEnded && (!concernsOneTouch || !_multiTouch || touch.Id == pending.TouchId);
    });
}

void Input::Apply(Pending& pending) {
    switch (pending.What) {
    case Action::Press:
        if (std::ranges::count(_touches, pending.TouchId, &Touch::Id) == 0 && (_multiTouch || _touches.empty()))
            _touches.push_back({.Id = pending.TouchId, .Position = pending.Position});
        _pointer = pending.Position;
        break;
    case Action::Move: MoveTouch(pending.TouchId, pending.Position, TouchPhase::Moved); break;
    case Action::Release: MoveTouch(pending.TouchId, pending.Position, TouchPhase::Ended); break;
    case Action::Cancel:
        for (Touch& touch : _touches)
            touch.Phase = TouchPhase::Canceled;
        break;
    case Action::Wheel:
        _pointer = pending.Position;
        _wheel += pending.Notches;
        break;
    case Action::Stroke: _strokes.push_back(std::move(pending.Stroke)); break;
    }
}

void Input::MoveTouch(int touchId, Vec2 position, TouchPhase phase) {
    _pointer = position;
    const auto touch = std::ranges::find(_touches, touchId, &Touch::Id);
    if (touch == _touches.end())
        return;
    // Adds up, since several moves can land in one frame: from x 0 to 5 and then 8 gives a delta
    // of 8.
    touch->Delta += position - touch->Position;
    touch->Position = position;
    touch->Phase = phase;
}
