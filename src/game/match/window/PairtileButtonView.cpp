/*
 * Fills a booster's button with its count and price, and shows either the owned part or the
 * for-sale part.
 */
#include "game/match/window/PairtileButtonView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(PairtileButtonView);

PairtileButtonView::PairtileButtonView() = default;

// The inner button has its own state, which the base class doesn't pass on.
void PairtileButtonView::SetState(const std::shared_ptr<ViewData>& state) {
    _button->SetState(state->ButtonData);
    ObjectUIView::SetState(state);
}

void PairtileButtonView::Render() {
    // Exactly one of the two is active: 0 shows the sale part, 1 the owned part.
    _havePowerup->SetActive(State->Powerups > 0);
    _dontHavePowerup->SetActive(State->Powerups < 1);
    _powerUpCount->SetText(std::to_string(State->Powerups));
    _cost->SetText(std::to_string(State->Cost));
}
