/*
 * Sells gems from a popup with two areas: a card for the best active gem offer and a list of shop
 * packs. Each opening refills both parts of the same state object and then sends it to the window
 * once. The packs are built from the shop first and replaced as a whole when the price adjustments
 * match them in number. Presses come back as events, and a successful purchase closes the popup.
 */
#include "game/engagement/outof/gems/OutOfGemsController.h"

#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/ShopAdjustmentService.h"
#include "commerce/shop/ShopCommerceData.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfGemsController);
REGISTER_WINDOW_KIND(OutOfGems, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});

void OutOfGemsController::OnWindowBound() {
    On(OutOfGemsItemView::EventOutOfGemsButtonPress, &OutOfGemsController::BuyGems);
    On(SpecialOfferBuyView::EventBuy, &OutOfGemsController::BuyOffer);
    On("CLOSE", &OutOfGemsController::ClosePopup);
    _signal->Subscribe<PurchaseExecutedSignal>(this, [this](const PurchaseExecutedSignal& result) {
        if (result.IsSuccess())
            ClosePopup();
    });
}

void OutOfGemsController::OnOpen() {
    SetSpecialOffer();
    SetOutOfGemsViews();
    SetState(_state);
}

void OutOfGemsController::SetSpecialOffer() {
    // An offer that has ended since the last opening is not shown again.
    _state.SpecialOfferArea.Disabled = true;
    const auto offer = _specialOfferService->GetBestValueActiveOfferByCurrency(CurrencyType::HardCurrency);
    if (!offer)
        return;
    auto content = _offerView.Build(*offer, {.FollowLayout = false, .SubTarget = SpecialOfferCurrencySubTarget::Icon});
    if (!content)
        return Log::Error("Couldn't Get Special Offer Price {}", offer->ProductId());
    using enum SpecialOfferData::DisplayType;
    // Only the OfferContent part is moved into the shop card; the view it came from is not used
    // again.
    auto card = std::make_shared<ShopSpecialOfferViewData>(std::move(static_cast<OfferContent&>(*content)));
    // The timer is enabled for PopAndShop and PopAndShopAlt and disabled for other display types.
    card->TimerData->Disabled = offer->Display != PopAndShop && offer->Display != PopAndShopAlt;
    card->BestValueData = EmptyViewViewData(true);
    card->DisplayType = offer->Display;
    card->ImportantItemData = {{CurrencyType::HardCurrency, 0}};
    _state.GemOfferView = std::move(card);
    // Enabled last, so that each early return above leaves the area hidden.
    _state.SpecialOfferArea.Disabled = false;
}

void OutOfGemsController::SetOutOfGemsViews() {
    _state.OutOfGemsDatas.clear();
    const auto shop = _data->GetStructRepository<ShopCommerceData, CommerceTarget>();
    if (!shop || shop->Entries().empty())
        return;
    for (const ShopCommerceData& row : shop->Entries()) {
        const CommerceTarget& target = row.Target;
        if (target.Type != ProductType::HardCurrency ||
            (target.Target != 1 && target.Target != 3 && target.Target != 5))
            continue;
        // A pack without a localized cost is still listed, with a dash as its price.
        const std::string price = _commerceService->GetLocalizedCost(target).value_or("-");
        // A pack without items is left out, and the amount shown is that of the first item.
        if (const auto goods = _commerceService->GetPurchaseItems(target); goods && !goods->empty())
            _state.OutOfGemsDatas.push_back(
                {price, NumberExtensions::PrettyString(goods->front().Count, 1000), target});
    }

    // Six entries, 0 to 5, are thinned to 0, 2 and 4. The erasing runs from the highest index
    // down, because removing 1 first would shift the entry at 3 to 2.
    std::vector<ShopAdjustments> adjustments = _shopAdjustmentService->GetGemShopAdjustments();
    if (adjustments.size() < 6)
        return;
    // Every other one, from the first.
    for (const size_t index : {5, 3, 1})
        adjustments.erase(adjustments.begin() + static_cast<std::ptrdiff_t>(index));
    // Rows are matched by position, so a difference in number keeps the shop's own. Seven
    // adjustments thin to four and cannot replace three rows.
    if (adjustments.size() != _state.OutOfGemsDatas.size())
        return;
    // The target is replaced along with the texts, so BuyGems buys the pack whose price is shown.
    for (size_t i = 0; i < adjustments.size(); ++i)
        _state.OutOfGemsDatas[i] = {adjustments[i].Price,
                                    NumberExtensions::PrettyString(adjustments[i].Currency.Count, 1000),
                                    adjustments[i].CommerceTarget};
}

void OutOfGemsController::BuyGems(const OutOfGemsItemViewData& row) {
    // Logged before the attempt, so a refused purchase is counted too; a Target of 3 gives
    // out-of-gems-3.
    _events->Enqueue("purchase-button", Format("out-of-gems-{}", row.Target.Target));
    if (_commerceService->TryPurchase({row.Target, CurrencyOperationContext::OutOfGems()}))
        ClosePopup();
}

void OutOfGemsController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    if (pressed.SoldOut)
        return _alertController->ShowAlert(Localize("SpecialOfferSoldOut"), AlertType::Error);
    // The offer is fetched again at the press, and the card's own ids go along with whatever the
    // lookup returns.
    const auto offer = _specialOfferService->GetActiveSimpleOffer(pressed.ProductId, false);
    _offerView.Buy(pressed.ProductId, offer.get(), pressed.ProductDbId,
                   "out-of-gems-special-offer-" + pressed.ProductId, CurrencyOperationContext::Auto());
}

void OutOfGemsController::ClosePopup() {
    _orchestrator->CloseController(this);
}
