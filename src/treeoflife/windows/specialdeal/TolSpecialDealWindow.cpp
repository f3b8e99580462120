/*
 * Shows one of two things in the same window: the tree's own deal with fixed texts and rewards, or
 * a store offer that brings its own. Open picks the mode, OnOpen builds the whole state and the
 * purchase target, and OnUpdate then refreshes just the timer and decides when to close. A
 * successful purchase is noted through a signal between OnOpen and OnClose and acted on in the
 * next update.
 */
#include "treeoflife/windows/specialdeal/TolSpecialDealWindow.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "treeoflife/TolService.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"
#include "treeoflife/windows/specialdeal/TolSpecialOfferData.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TolSpecialDealController);
REGISTER_WINDOW_KIND(TolSpecialDeal, {.SubPopup = true, .Dimmed = false});
REGISTER_COMPONENT(TolSpecialDealItemView);
REGISTER_COMPONENT(TolSpecialDealItemGroup);
REGISTER_COMPONENT(TolSpecialDealTimerView);
REGISTER_COMPONENT(TolSpecialDealWindow);

void TolSpecialDealItemView::Render() {
    // Without an icon the image keeps the sprite it already has.
    if (State.Icon)
        _icon->SetSprite(State.Icon);
    _amount->SetText(std::to_string(State.Amount));
}

void TolSpecialDealTimerView::Render() {
    _time->SetText(State->TimeLeft);
}

// The parameter's type decides: a bool chooses between offer and deal, an IapReason gives the
// reason and leaves that choice alone. Anything else just resets the reason to automatic.
void TolSpecialDealController::Open(const std::any& parameters) {
    if (const bool* offer = std::any_cast<bool>(&parameters)) {
        _specialOffer = *offer;
        Reason = IapReason::Auto();
    } else if (const auto* reason = std::any_cast<IapReason>(&parameters)) {
        Reason = *reason;
    } else {
        Reason = IapReason::Auto();
    }
    WiredController::Open(parameters);
}

void TolSpecialDealController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolSpecialDealController>(); });
    On("BUY_DEAL", &TolSpecialDealController::OnBuyClicked);
}

void TolSpecialDealController::OnOpen() {
    // The handler only raises a flag, so the window closes from OnUpdate and not in the middle of
    // the signal's delivery. OnClose removes the subscription made here.
    _signalBus->Subscribe<PurchaseExecutedSignal>(this, [this](const PurchaseExecutedSignal& signal) {
        if (signal.IsSuccess())
            _updateAfterPurchase = true;
    });
    std::vector<TolSpecialDealItemViewData> items;
    // Clears the target of an earlier opening, so an offer that is gone or has no known product
    // leaves nothing to buy.
    _commerceTarget = CommerceTarget::None();
    // Reads _commerceTarget when called, not when defined, so each branch must set the target
    // before asking for the price.
    const auto priceOf = [this] {
        return _commerceService->GetLocalizedCost(_commerceTarget).value_or(Localize("Loading"));
    };
    if (_specialOffer) {
        // _state outlives the window's closing; without this, texts of an earlier opening would
        // remain when no offer is active.
        _state.TitleData = _state.SubtitleData = _state.PriceData = {};
        _state.TimerData->TimeLeft.clear();
        if (const auto offer = _tolSpecialDealService->GetActiveSpecialOffer()) {
            _state.TitleData.Text = offer->Title;
            _state.SubtitleData.Text = offer->Subtitle;
            _commerceTarget = _commerceService->GetCommerceTarget(offer->ProductId).value_or(CommerceTarget::None());
            _state.PriceData.Text = priceOf();
            _state.TimerData->TimeLeft = DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(offer->TimeLeft()));
            for (const PlayerCurrency& item : offer->OrderedItems)
                items.push_back({_tolService->SpecialOfferImage(), static_cast<int>(item.Count)});
        }
    } else {
        _state.TitleData = {Localize("TolSpecialDealTitle"), false};
        _state.SubtitleData = {Localize("TolSpecialDealSubTitle"), false};
        _commerceTarget = CommerceTarget::TolSpecialDeal(1);
        _state.PriceData = {priceOf(), !_tolSpecialDealService->IsSpecialDealActive()};
        _state.TimerData->TimeLeft =
            DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(_tolSpecialDealService->TimeLeft()));
        for (const TolSpecialDealItem& item : _tolSpecialDealService->GetSpecialDealRewards())
            items.push_back({_tolService->SpecialDealImage(item.Type), item.Amount});
    }
    // Three items have a layout of their own and any other count takes the four-item one: the two
    // default rewards, gold bars and tornados, land there. The unused layout gets an empty list.
    const bool three = items.size() == 3;
    _state.RewardThreeLayoutDatas = three ? items : std::vector<TolSpecialDealItemViewData>();
    _state.RewardFourLayoutDatas = three ? std::vector<TolSpecialDealItemViewData>() : items;
    SetState(_state);
}

void TolSpecialDealController::OnUpdate() {
    // Applies to the deal alone. An offer that runs out leaves the window open with zero time
    // left.
    if (!_specialOffer && !_tolSpecialDealService->IsSpecialDealActive())
        return _orchestrator->Close<TolSpecialDealController>();
    // Reads and clears the flag in one step, so an old purchase cannot close the window after it
    // is opened again.
    if (std::exchange(_updateAfterPurchase, false))
        return _orchestrator->Close<TolSpecialDealController>();
    const auto offer = _tolSpecialDealService->GetActiveSpecialOffer();
    _state.TimerData->TimeLeft = DateTimeExtensions::ToPrettySimpleTime(
        Countdown::Left(_specialOffer ? (offer ? offer->TimeLeft() : TimeSpan()) : _tolSpecialDealService->TimeLeft()));
    // The text was changed inside the shared timer object, so its view has to be told; the rest of
    // the state is not sent again.
    _state.TimerData->Dirtied.Invoke();
}

void TolSpecialDealController::OnBuyClicked() {
    const auto offer = _specialOffer ? _tolSpecialDealService->GetActiveSpecialOffer() : nullptr;
    // In deal mode offer is null, so the deal's own state decides whether the click counts.
    if (!offer && !_tolSpecialDealService->IsSpecialDealActive())
        return;
    if (offer) {
        // Recorded before the purchase starts, so the product and its items are already on file
        // while it runs.
        if (const auto last = _data->Get<LastSpecialOfferPurchaseData>()) {
            last->ProductId = offer->ProductId;
            last->OrderedItems = offer->OrderedItems;
        }
    }
    _commerceService->TryPurchase({_commerceTarget, CurrencyOperationContext::Auto()});
}

void TolSpecialDealController::OnClose() {
    _signalBus->Unsubscribe<PurchaseExecutedSignal>(this);
}

void TolSpecialDealWindow::SetState(const ViewData& state) {
    _title->SetState(state.TitleData);
    _subtitle->SetState(state.SubtitleData);
    _price->SetState(state.PriceData);
    _buy->SetState(state.BuyButtonData);
    _timer->SetState(state.TimerData);
    _three->SetState(state.RewardThreeLayoutDatas);
    _four->SetState(state.RewardFourLayoutDatas);
}
