/*
 * Draws the trade shop's currency rows and bucks page and the badge shop's tiers. Data flows down
 * one level at a time: a page hands lists to its groups, and each tier or row fills its own
 * labels, icons and markers. Presses flow the other way, as events that carry the data of the
 * pressed row, which ShopController turns into purchases.
 */
#include "commerce/shop/views/TradeViews.h"

#include "engine/json/JsonMapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(TradeCurrencyItemView);
REGISTER_COMPONENT(TradeCurrencyGroup);
REGISTER_COMPONENT(CurrencyShopView);
REGISTER_COMPONENT(BucksShopView);
REGISTER_COMPONENT(TradeShopView);
REGISTER_COMPONENT(TradeAvatarItemView);
REGISTER_COMPONENT(TradeAvatarGroup);
REGISTER_COMPONENT(AvatarTierView);
REGISTER_COMPONENT(AvatarTierGroup);
REGISTER_COMPONENT(AvatarShopView);
REGISTER_COMPONENT(TradeBadgeView);

void TradeBadge::Map(JsonMapper& m) {
    // The entry has an ID of its own, apart from that of the badge it sells: ID 4 with BadgeID 12
    // gives ID 4 and Purchase.ID 12.
    m("ID", ID);
    m.ByName("Type", Purchase.Type);
    m("BadgeID", Purchase.ID);
    m("Cost", Cost);
}

void AvatarTierView::Render() {
    _tier->SetText(State->Tier);
    _regular->SetState(State->Regular);
    _premium->SetState(State->Premium);
    _locked->SetActive(State->Locked);
    _vip->SetActive(State->VIP);
}

void AvatarShopView::Render() {
    _tiers->SetState(State->TiersData);
}

void TradeBadgeView::Render() {
    _avatarShop->SetState(State->AvatarShop);
    _subtitle->SetText(State->Subtitle);
}

void TradeCurrencyItemView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_buyButton.Get(), "TRADE_CURRENCY_ITEM", [this] { return StateForEvents(); });
}

void TradeCurrencyItemView::Render() {
    // A row with stock 3 that the player cannot afford gets the same background as one with stock
    // 0. Only the backgrounds depend on this; the button is left as it is.
    const bool canBuy = State->TradeCurrency.Available >= 1 && State->Affordable;
    _icon->SetSprite(State->Icon);
    _amount->SetText(Localization::Instance().GetShortestLocalizedAmount(State->TradeCurrency.Purchase));
    _stock->SetText(State->Stock);
    _playerCurrencySmall->SetState(State->Price);
    _inStockBg->SetActive(canBuy);
    _outOfStockBg->SetActive(!canBuy);
}

void CurrencyShopView::Render() {
    _currencyShop->SetState(State->CurrencyShopData);
    _subtitle->SetText(State->Subtitle);
}

void BucksShopView::Render() {
    _currencyShop->SetState(State->CurrencyShopData);
    _destinationShop->SetText(State->DestinationShop);
    _bucksAmount->SetText(State->BucksAmount);
}

void TradeShopView::Render() {
    _currencyShop->SetState(State->CurrencyShop);
    _bucksShop->SetState(State->BucksShop);
    _emptyItemView->SetState(State->EmptyItemView);
    _villageLevelSubtitle->SetText(State->Subtitle);
}

void TradeAvatarItemView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_buyButton.Get(), "TRADE_AVATAR_ITEM", [this] { return StateForEvents(); });
}

void TradeAvatarItemView::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    UpdateElement();
}

void TradeAvatarItemView::Render() {
    using enum AvatarPurchaseState;
    // Both icons get the sprite, since the locked and the regular branch each have their own and
    // only one branch is shown.
    _regularIcon->SetSprite(State->Icon);
    _lockedIcon->SetSprite(State->Icon);
    _playerCurrencySmall->SetState(State->Price);
    _owned->SetActive(State->PurchaseState == Owned);
    _selected->SetActive(State->PurchaseState == Selected);
    _notOwned->SetActive(State->PurchaseState == NotOwned);
    // Every state but Locked uses the regular branch, together with exactly one of the three
    // markers above.
    _regular->SetActive(State->PurchaseState != Locked);
    _locked->SetActive(State->PurchaseState == Locked);
}
