/*
 * Turns the first tier of an offer into the record that the popups show, and starts its purchase.
 * Build combines the tier with the store's price, the price history, the theme's visuals and the
 * saved entry. Buy queues telemetry, writes the order into the library and only then asks for the
 * purchase. SendEvent is independent of both and just queues an event.
 */
#include "game/engagement/outof/OutOfOffer.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/shop/CommerceService.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "net/telemetry/EventQueue.h"
#include "ui/localization/Localization.h"

std::optional<SpecialOfferViewData> OutOfOffer::Build(const SpecialOfferData& offer,
                                                      const OutOfOfferStyle& style) const {
    if (offer.Tiers.empty())
        return std::nullopt;
    const OfferTierData& tier = offer.Tiers.front();
    const auto entry = _offers->GetCachedOffer(offer, 0);
    const auto localized = _inApps->GetLocalizedPrice(tier.ProductId);
    if (!localized)
        return std::nullopt;

    const auto oldPrice = GetOldPrice(offer);
    const bool oldPriceShown = oldPrice && tier.IsOldPriceActive();
    const bool loading = _inApps->IsLoading();
    const auto remembered = _offers->TryGetPriceFromHistory(tier.ProductId);
    const SpecialOfferVisuals& visuals = _settings->GetVisual(offer.Theme.Value());
    // The goods follow the theme's layout only when both flags are set. With FollowLayout off they
    // use 0, even though the view itself still gets the theme's BlueprintId below.
    const int blueprintId = style.ThemeVisuals && style.FollowLayout ? visuals.BlueprintId : 0;

    SpecialOfferViewData view;
    const bool filled = view.SetItems(OfferCounter::CreateItemGroupData(tier, style.SubTarget, blueprintId));
    // A limit below 1 means unlimited, and that is also the result when SetItems returns false.
    // With a MaxCount of 3 and 3 bought, the offer is sold out and the counter reads "0/3".
    const int limit = filled ? tier.MaxCount : 0;
    const int bought = entry ? entry->AmountBought : 0;
    const bool soldOut = limit > 0 && bought >= limit;
    // Either the popup's heading or the offer's own title and subtitles are filled, never both.
    const bool ownTitles = style.OutOfTitleKey.empty();

    // A remembered price comes first and is shown even while the store is loading. Without one,
    // the localized price is used if it may be shown, else "-", and the loading flag follows the
    // store.
    view.BuyData = {
        .Price = {remembered ? *remembered : (_inApps->CanShowPrice() ? *localized : "-"), loading && !remembered},
        .ProductId = tier.ProductId,
        .ProductDbId = offer.ProductDbId(),
        .OutOfTitle = ownTitles ? "" : Localize(style.OutOfTitleKey),
        .Title = ownTitles ? Localize(offer.Title) : "",
        .Subtitle1 = ownTitles ? offer.Subtitle1 : "",
        .Subtitle2 = {ownTitles ? offer.Subtitle2 : "", oldPriceShown},
        .AvailableData = Format("{}/{}", limit - bought, limit),
        .MultiplierValue = tier.VisualMultiplier,
        .MultiplierType = tier.MultiplierType,
        .SoldOut = soldOut,
        .Unlimited = limit < 1};
    // The cast gives both choices the same base type, so the reference binds to the entry or the
    // offer itself without a copy. Without a saved entry the offer's own deadline counts, whatever
    // the style says.
    const OfferDeadline& deadline = style.FromCacheEntry && entry ? static_cast<const OfferDeadline&>(*entry) : offer;
    view.TimerData->TimeLeft = deadline.VisualTimeLeft();
    view.BonusBadgeData = OfferCounter::BonusView(tier.Bonus);
    view.BackgroundData.Theme = style.ThemeVisuals ? visuals.BackgroundPath : offer.Theme.Value();
    // The old price is held back when it is missing or inactive, while the store is loading, and
    // once the offer is sold out, except in the style that reads from the saved entry.
    view.OldPriceData = {oldPrice.value_or(""), !oldPriceShown || loading || (soldOut && !style.FromCacheEntry)};
    if (style.ThemeVisuals) {
        view.BlueprintId = visuals.BlueprintId;
        view.StoreViewData = {
            ObjectStorageAddress::SpecialOfferTitle(visuals.BackgroundPath, Localization::Instance().LanguageId)};
    }
    return view;
}

void OutOfOffer::Buy(const std::string& productId, const SpecialOfferData* offer, const std::string& productDbId,
                     const std::string& telemetry, const CurrencyOperationContext& context) {
    // A second press must not replace the order of the purchase that is being paid.
    if (_commerce->PurchaseInProgress)
        return;
    _eventQueue->Enqueue("purchase-button", telemetry);
    if (offer && !offer->Tiers.empty()) {
        const OfferTierData& tier = offer->Tiers.front();
        // A copy, so that the bonus can be joined to the tier's items without changing the offer.
        std::vector<PlayerCurrency> goods = tier.Items;
        goods.insert(goods.end(), tier.Bonus.begin(), tier.Bonus.end());
        const auto order = _library->Get<LastSpecialOfferPurchaseData>();
        order->ProductId = tier.ProductId;
        order->ProductDbId = productDbId;
        order->OfferType = SpecialOfferData::OfferType::Simple;
        order->TieredIndex = -1;
        order->OrderedItems = SpecialOfferService::GetAdjustedCoinAmount(std::move(goods));
    }
    // A product without a commerce target starts no purchase, though the telemetry is already
    // queued by then.
    if (const auto target = _commerce->GetCommerceTarget(productId))
        _commerce->TryPurchase({*target, context});
}

void OutOfOffer::SendEvent(const SpecialOfferData& offer) {
    Json value = Json::Object();
    value.Set("type", static_cast<int>(offer.Display));
    value.Set("identifier", offer.Identifier);
    value.Set("productId", offer.ProductId());
    _eventQueue->Enqueue("out-of-spins-offer", std::move(value));
}
