/*
 * Passes the coin popup's state to both of its layouts, where the Disabled flags set by the
 * controller tell them apart, and renders the card that offers coins.
 */
#include "game/engagement/outof/coins/OutOfCoinsWindow.h"

#include "commerce/offers/OfferAutomation.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/engagement/outof/coins/OutOfCoinsController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(OutOfCoinsRegularView);
REGISTER_COMPONENT(OutOfCoinsView);
REGISTER_COMPONENT(OutOfCoinsWindow);

void OutOfCoinsRegularView::Render() {
    _outOfItemViewGroup->SetState(State.ItemViews);
}

void OutOfCoinsView::DoSetUp(IUIWindow&) {
    // The state goes in as a lambda, so it is read when that runs and not frozen at set-up.
    UIViewExtensions::TrySubscribe(_buy.Get(), EventBuyClicked, [this] { return StateForEvents(); });
}

void OutOfCoinsView::Render() {
    // An amount of zero shows dots instead of a plus sign and a number.
    _offer->SetText(State.CoinsOffered != 0
                        ? Format("+{} {}!", NumberExtensions::PrettyString(State.CoinsOffered, 1000), Localize("Coins"))
                        : "...");
    _price->SetState(State.PriceData);
}

void OutOfCoinsWindow::SetState(const ViewData& state) {
    _outOfCoinsRegularView->SetState(state.RegularData);
    _specialOfferView->SetState(state.OfferData);
}

std::unique_ptr<IAutomationAction> OutOfCoinsWindow::GetAction(std::string_view) {
    return OfferAutomation::GetAction(Object(), "CLOSE");
}
