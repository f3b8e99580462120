#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <utility>

/// Lies under the cards, which take no touches themselves, and tells where it was tapped.
class BoardTapArea : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    /// Where the finger came down: a quick player is on the way to the next card before letting go.
    Event<Vec2> Tapped;
    /// Whether some finger is down on the board, from its press to its release.
    Event<bool> Held;

    void OnPointerDown(const PointerEvent&) override {
        if (_presses++ == 0)
            Held.Invoke(true);
    }
    void OnPointerUp(const PointerEvent&) override {
        if (_presses > 0 && --_presses == 0)
            Held.Invoke(false);
    }
    void OnPointerClick(const PointerEvent& event) override { Tapped.Invoke(event.PressPosition); }

private:
    /// A board that goes away under a finger hears of no release.
    void OnDisable() override {
        if (std::exchange(_presses, 0) > 0)
            Held.Invoke(false);
    }

    int _presses = 0;
};
