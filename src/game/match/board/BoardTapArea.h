#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

/// Lies under the cards, which take no touches themselves, and tells where it was tapped.
class BoardTapArea : public Component, public IPointerClickHandler {
public:
    /// Where the finger came down: a quick player is on the way to the next card before letting go.
    Event<Vec2> Tapped;

    void OnPointerClick(const PointerEvent& event) override { Tapped.Invoke(event.PressPosition); }
};
