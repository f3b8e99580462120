/*
 * Shows the coin count in a label, and turns a click on an area into an event with the clicked
 * point.
 */
#include "game/match/window/HudViews.h"

#include "engine/ui/Label.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(CoinCounterView);
REGISTER_COMPONENT(PairtileClickView);

void CoinCounterView::Render() {
    _count->SetText(std::to_string(State->CoinCount));
}

void PairtileClickView::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = Object().ToLocal(event.Position);
    // Local y points up, so it is negated: (3, -5) is sent as (3, 5).
    UIViewExtensions::Send(*this, State.EventPress, Vec2{point.X, -point.Y}, "");
}
