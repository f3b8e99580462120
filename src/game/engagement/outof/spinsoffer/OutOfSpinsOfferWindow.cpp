/*
 * Shows the offer pages and returns to the first page with each new state; automation looks for
 * its target under the window's own object.
 */
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferWindow.h"

#include "commerce/offers/OfferAutomation.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"

REGISTER_COMPONENT(OutOfSpinsOfferWindow);

void OutOfSpinsOfferWindow::SetState(const ViewData& state) {
    _offers->SetState(state.OfferDatas);
    _offers->Focus(0);
}

std::unique_ptr<IAutomationAction> OutOfSpinsOfferWindow::GetAction(std::string_view target) {
    return OfferAutomation::GetAction(Object(), target);
}
