/*
 * Fills the gem popup's packs and offer card from the state, and reports a press on a pack's
 * button with that pack's data.
 */
#include "game/engagement/outof/gems/OutOfGemsWindow.h"

#include "engine/ui/Label.h"
#include "game/engagement/outof/gems/OutOfGemsController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(OutOfGemsItemView);
REGISTER_COMPONENT(OutOfGemsItemGroup);
REGISTER_COMPONENT(OutOfGemsWindow);

void OutOfGemsItemView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventOutOfGemsButtonPress, [this] { return StateForEvents(); });
}

void OutOfGemsItemView::Render() {
    _price->SetText(State.Price);
    _amount->SetText(State.Amount);
}

void OutOfGemsWindow::SetState(const ViewData& state) {
    _outOfGemsGroup->SetState(state.OutOfGemsDatas);
    _specialOfferArea->SetState(state.SpecialOfferArea);
    // Passed even while the area is disabled, so before any offer this is the empty default card.
    _gemOfferView->SetState(state.GemOfferView);
}
