/*
 * Runs the window of a starter offer that is built in code. `OnOpen` builds the offer, sees to its
 * cache entry and calls `SetStates`, which then runs on each update: first to describe the whole
 * page, later just to move the timer. Signals about the shop or the offers clear `_updated` and so
 * bring about a new description. A purchase that succeeds turns auto spin off and closes the
 * window.
 */
#include "commerce/offers/newbie/NewbieOfferController.h"

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "engine/base/Log.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(NewbieOfferController);
REGISTER_WINDOW_KIND(NewbieOffer, {.PopupRank = 70, .TapOutsideCloses = false});
REGISTER_COMPONENT(NewbieOfferWindow);

namespace {

/// No order is saved for it, so what it pays is the shop row of its product.
SpecialOfferData BuildNewbieOffer() {
    constexpr int Identifier = 1, Hours = 3, Stock = 1;
    constexpr double Worth = 9, OldPrice = 3;
    return SpecialOfferService::CreateLocalSpecialOfferData(
        true, "SpecialOfferBG7", "Newb Offer", "Amazing value!", Identifier, Hours, Stock, Worth, OldPrice,
        {PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(500), PlayerCurrency::ShieldMinutes(72)},
        {PlayerCurrency::Energy(50)});
}

} // namespace

void NewbieOfferController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &NewbieOfferController::BuyOffer);
    On("CLOSE", &NewbieOfferController::Dismiss);
    // Clearing the flag is enough, as the next update describes the page again.
    _signal->Subscribe<InAppsInitializedSignal>(this, [this] { _updated = false; });
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, [this] { _updated = false; });
}

void NewbieOfferController::OnOpen() {
    _updated = false;
    _checkPopups = _offers->HasShownNewbieOffer = true;
    // Subscribed at each opening and dropped in `OnClose`, so that purchases made while the window
    // is closed do not reach it. The subscriptions in `OnWindowBound` stay.
    _signal->Subscribe<PurchaseExecutedSignal>(this, &NewbieOfferController::OnPurchased);
    _newbieOffer = BuildNewbieOffer();
    // Done before `SetStates`, so that the page is described from an offer that already has its
    // cache entry.
    if (!_offers->CheckCacheForNewbieOffer(_newbieOffer)) {
        _offers->CreateNewbieCachedOffer(_newbieOffer, 0);
        Log::Error("Creating NewbieOffer Cache");
    }
    SetStates();
}

void NewbieOfferController::OnClose() {
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
    _signal->Unsubscribe<PurchaseExecutedSignal>(this);
}

void NewbieOfferController::SetStates() {
    // While the offer is not active and no page has been described, neither branch runs and the
    // next update tries again.
    if (_updated) {
        _state.NewbieOfferData.TimerData->SetTimeLeft(_newbieOffer.VisualTimeLeft());
    } else if (_newbieOffer.IsActive()) {
        _state = {DescribeOffer()};
        SetState(_state);
        _updated = true;
    }
}

SpecialOfferViewData NewbieOfferController::DescribeOffer() const {
    const OfferTierData& tier = _newbieOffer.Tiers.front();
    SpecialOfferViewData page;
    // If `SetItems` returns false the limit becomes 0, which the page treats as unlimited. With a
    // limit of 1, nothing bought gives "1/1", and one bought gives "0/1" and sold out.
    const int limit = page.SetItems(OfferCounter::CreateItemGroupData(tier, SpecialOfferCurrencySubTarget::Main, 0))
                          ? tier.MaxCount
                          : 0;
    const int bought = _offers->GetOfferBoughtAmount(_newbieOffer, 0);
    const auto oldPrice = tier.IsOldPriceActive() ? _counter.GetOldPrice(_newbieOffer) : std::nullopt;
    page.BuyData = {.Price = _counter.GetPrice(tier.ProductId).value_or(ShopPriceGroupViewData{"-"}),
                    .ProductId = tier.ProductId,
                    .ProductDbId = _newbieOffer.ProductDbId(),
                    .Title = _newbieOffer.Title,
                    .Subtitle1 = _newbieOffer.Subtitle1,
                    .Subtitle2 = {"", oldPrice.has_value()},
                    .AvailableData = Format("{}/{}", limit - bought, limit),
                    .SoldOut = limit > 0 && bought >= limit,
                    .Unlimited = limit < 1};
    page.BonusBadgeData = OfferCounter::BonusView(tier.Bonus);
    page.BackgroundData.Theme = _newbieOffer.Theme.Value();
    // Has to follow `BuyData`, since it reads `SoldOut` from it. The flag is set without an old
    // price, while the purchases are loading and once the offer is sold out.
    page.OldPriceData = {oldPrice.value_or(""), !oldPrice || _inApps->IsLoading() || page.BuyData.SoldOut};
    return page;
}

void NewbieOfferController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    // A product without a commerce target is passed over, with no alert.
    if (pressed.SoldOut)
        _alerts->ShowAlert(Localize("SpecialOfferSoldOut"), AlertType::Error);
    else if (const auto target = _commerce->GetCommerceTarget(pressed.ProductId))
        _commerce->TryPurchase({*target, CurrencyOperationContext::Auto()});
}

void NewbieOfferController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    // A failed purchase leaves the window open for another try.
    if (!purchase.IsSuccess())
        return;
    // Must be cleared before `Dismiss`, because `OnClose` reads it to decide whether to check
    // popups and try auto spin.
    _checkPopups = false;
    _mainMechanic->SetAutoSpinState(false);
    Dismiss();
}
