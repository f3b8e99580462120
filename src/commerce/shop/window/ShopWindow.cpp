/*
 * Passes the shop's view data down to the child views of the popup and of the full shop. Each
 * SetState splits one state among the children. The tab buttons only draw their state and send
 * their press as an event, so a change of tab comes back as new state.
 */
#include "commerce/shop/window/ShopWindow.h"

#include "commerce/shop/window/PopupShopController.h"
#include "commerce/shop/window/ShopController.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(PopupShopWindow);
REGISTER_COMPONENT(ShopTabButton);
REGISTER_COMPONENT(ShopWindow);

void PopupShopWindow::SetState(const ViewData& state) {
    _regularShop->SetState(state.RegularShop);
    _scroll->SetState(state.ScrollData);
}

void ShopTabButton::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(Object().GetComponent<Button>(), EventButtonPressed);
}

void ShopTabButton::Render() {
    _onButton->SetActive(!State.Selected);
    _offButton->SetActive(State.Selected);
}

void ShopWindow::SetState(const ViewData& state) {
    _regularShop->SetState(state.RegularShop);
    _dealsTab->SetState(state.TabButtonShopData);
    _tradeTab->SetState(state.TabButtonTradeData);
    _badgesTab->SetState(state.TabButtonBadgeData);
    _scroll->SetState(state.ScrollData);
    // The deals page is a plain scene object without a state of its own, so its tab's Selected
    // flag shows or hides it.
    _dealsPage->SetActive(state.TabButtonShopData.Selected);
    _tradeShop->SetState(state.TradeShop);
    _badgeShop->SetState(state.BadgeShop);
    _restockTimer->SetState(state.RestockTimer);
}
