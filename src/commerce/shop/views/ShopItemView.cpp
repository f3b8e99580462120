/*
 * Fills the rows of the shop table and the small multiplier panels inside them. A row hands its
 * price to the price group in Render and its multipliers to the optional multiplier view in
 * SetState; that view passes the four parts straight on to its panels. Markup attributes read in
 * Configure decide how amounts are worded, and a press on the buy button sends the row's own data.
 */
#include "commerce/shop/views/ShopItemView.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(SmallMultiplierPanelView);
REGISTER_COMPONENT(ShopItemMultiplierView);
REGISTER_COMPONENT(ShopItemView);
REGISTER_COMPONENT(ShopItemRow);
REGISTER_COMPONENT(ShopItemViewGroup);

void SmallMultiplierPanelView::Configure(const Markup& markup) {
    markup.Read("amount-key", _localizeAmount);
    markup.Read("extended", _localizeExtended);
}

void SmallMultiplierPanelView::Render() {
    const std::string amount = NumberExtensions::PrettyString(State.MultipliedAmount);
    // With the key "Spin", an amount of 5 looks up "Spins", while 1 and 0 look up "Spin". Only the
    // branch without extended text treats 0 as still loading.
    if (_localizeExtended)
        _multipliedAmount->SetText(Localize(_localizeAmount + (State.MultipliedAmount > 1 ? "s" : ""), amount));
    else
        _multipliedAmount->SetText(State.MultipliedAmount == 0 ? Localize("Loading") : amount);
    _multiplier->SetText(State.Multiplier);
}

void ShopItemMultiplierView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _normalMultiplierPanelView->SetState(state.NormalMultiplierData);
    _couponMultiplierPanelView->SetState(state.CouponMultiplierData);
    _purchaseMultiplierPanelView->SetState(state.PurchaseMultiplierData);
    _gemMultiplierPanelView->SetState(state.GemMultiplierData);
}

void ShopItemView::Configure(const Markup& markup) {
    markup.Read("amount-key", _localizeAmount);
    markup.Read("extended", _localizeExtended);
}

void ShopItemView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_buyButton.Get(), EventButtonPressed, [this] { return StateForEvents(); });
}

void ShopItemView::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    // The multiplier view is optional in a row's layout, so its presence is tested first.
    if (_multiplierView)
        _multiplierView->SetState(state->MultiplierData);
}

std::string ShopItemView::AmountText() const {
    // A zero count reads as goods that are not known yet, so it is tested before either wording is
    // chosen.
    if (State->Currency.Count == 0)
        return Localize("Loading");
    if (_localizeExtended)
        return Localization::Instance().GetLocalizedText(State->Currency);
    const std::string amount = NumberExtensions::PrettyString(State->Currency.Count);
    return _localizeAmount.empty() ? amount : Localize(_localizeAmount, amount);
}

void ShopItemView::Render() {
    _amount->SetText(AmountText());
    _title->SetText(State->Title.empty() ? Localize("Loading") : State->Title);
    _priceGroupView->SetState(State->Price);
}
