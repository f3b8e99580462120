/*
 * Prices, describes and sells single-tier offers for the windows that show them. Describe builds
 * the card from the first tier, using GetPrice, GetOldPrice and the bought count that
 * SpecialOfferService keeps. The card's button data later comes back to Buy, which looks the offer
 * up again, writes the order into LastSpecialOfferPurchaseData and only then starts the purchase.
 */
#include "commerce/offers/OfferCounter.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/shop/CommerceService.h"
#include "core/math/Rounding.h"
#include "data/Library.h"
#include "data/records/StoreProduct.h"
#include "engine/base/Format.h"
#include "shell/alerts/AlertController.h"
#include "ui/localization/Localization.h"

std::optional<ShopPriceGroupViewData> OfferCounter::GetPrice(std::string_view productId) const {
    const auto storePrice = _inApps->GetLocalizedPrice(productId);
    // The store has to know the product even when a remembered price is shown instead of its own.
    if (!storePrice)
        return std::nullopt;
    if (const auto remembered = _offers->TryGetPriceFromHistory(productId))
        return ShopPriceGroupViewData{*remembered};
    // While prices may not be shown the text is "-", and the loading flag goes along with it.
    return ShopPriceGroupViewData{_inApps->CanShowPrice() ? *storePrice : "-", _inApps->IsLoading()};
}

// Uses the first tier, so the offer must have one. The result has the form of a whole number less
// a cent: 4.99 at 1.5 times is 7.485, which rounds to 7 and gives "6.99". A price that rounds to 0
// gives nothing, as it would otherwise start with -1.
std::optional<std::string> OfferCounter::GetOldPrice(const SpecialOfferData& offer) const {
    const OfferTierData& tier = offer.Tiers.front();
    const StoreProduct* product = _inApps->GetStoreProduct(tier.ProductId);
    if (!product)
        return std::nullopt;
    // In whole millionths first, so that a product which is a half in decimals is one here too.
    constexpr double Millionths = 1e6;
    const double exact = static_cast<double>(RoundToLong(product->price * tier.OldPriceMultiplier * Millionths));
    const int64_t whole = RoundToLong(exact / Millionths);
    return whole >= 1 ? std::optional(Format("{}.99 {}", whole - 1, product->isoCurrencyCode)) : std::nullopt;
}

OfferContent::Items OfferCounter::CreateItemGroupData(const OfferTierData& tier,
                                                      SpecialOfferCurrencySubTarget subTarget, int blueprintId) {
    using enum SpecialOfferItemViewData::DisplayType;
    OfferContent::Items items;
    // Chests keep the Main sub-target whatever the caller asks for; the other goods take the
    // caller's.
    for (const PlayerCurrency& item : SpecialOfferService::GetAdjustedCoinAmount(tier.Items))
        items.push_back({item, blueprintId < 1 ? NumbersFull : ShortForm,
                         item.IsChest() ? SpecialOfferCurrencySubTarget::Main : subTarget});
    return items;
}

SpecialOfferBonusViewData OfferCounter::BonusView(const std::vector<PlayerCurrency>& items) {
    if (items.empty())
        return {.Disabled = true};
    // Only the first bonus is shown, though Buy orders them all.
    return {SpecialOfferService::GetAdjustedCoinAmount(items).front()};
}

std::optional<OfferContent> OfferCounter::Describe(const SpecialOfferData& offer,
                                                   SpecialOfferCurrencySubTarget subTarget, int blueprintId) const {
    const OfferTierData& tier = offer.Tiers.front();
    OfferContent content;
    // When SetItems answers false the limit counts as 0, so the offer cannot be sold out here and
    // is marked Unlimited. With a limit of 3 and one bought, the card says "2/3".
    const int limit = content.SetItems(CreateItemGroupData(tier, subTarget, blueprintId)) ? tier.MaxCount : 0;
    const int bought = _offers->GetOfferBoughtAmount(offer, 0);
    if (limit >= 1 && bought >= limit)
        return std::nullopt;

    const auto oldPrice = tier.IsOldPriceActive() ? GetOldPrice(offer) : std::nullopt;
    content.BuyData = {.Price = GetPrice(tier.ProductId).value_or(ShopPriceGroupViewData{"-"}),
                       .ProductId = tier.ProductId,
                       .ProductDbId = offer.ProductDbId(),
                       .Title = Localize(offer.Title),
                       .Subtitle1 = offer.Subtitle1,
                       .Subtitle2 = {offer.Subtitle2, oldPrice.has_value()},
                       .AvailableData = Format("{}/{}", limit - bought, limit),
                       .MultiplierValue = tier.VisualMultiplier,
                       .MultiplierType = tier.MultiplierType,
                       .Unlimited = limit < 1};
    content.TimerData->TimeLeft = offer.VisualTimeLeft();
    content.BackgroundData.Theme = _settings->GetVisual(offer.Theme.Value()).BackgroundPath;
    content.BonusBadgeData = BonusView(tier.Bonus);
    content.OldPriceData = {oldPrice.value_or(""), !oldPrice || _inApps->IsLoading()};
    return content;
}

void OfferCounter::Buy(const SpecialOfferBuyViewData& pressed, const IapSourceReason& source) {
    // A second press must not replace the order that is being paid.
    if (_commerce->PurchaseInProgress)
        return;
    // The button carries only ids. The goods and the limit are taken from the current list, so a
    // card made before a sync cannot sell what it used to show.
    const auto offer = _offers->GetOfferByDbId(pressed.ProductDbId);
    const auto target = _commerce->GetCommerceTarget(pressed.ProductId);
    // The server may have withdrawn the offer since its card was made; the product alone would be sold empty.
    const bool onSale = target && offer && offer->ProductId() == pressed.ProductId && _offers->IsWithinLimit(*offer);
    if (pressed.SoldOut || !onSale)
        return _alerts->ShowAlert(Localize("SpecialOfferSoldOut"), AlertType::Error);

    const OfferTierData& tier = offer->Tiers.front();
    std::vector<PlayerCurrency> goods = tier.Items;
    // Bonus goods join the regular ones before the coin adjustment, so both are adjusted alike.
    goods.insert(goods.end(), tier.Bonus.begin(), tier.Bonus.end());
    // The order has to be complete before TryPurchase, since it is the record of what the payment
    // is for.
    const auto order = _library->Get<LastSpecialOfferPurchaseData>();
    order->ProductId = tier.ProductId;
    order->OfferType = SpecialOfferData::OfferType::Simple;
    order->ProductDbId = pressed.ProductDbId;
    order->TieredIndex = -1;
    order->OrderedItems = SpecialOfferService::GetAdjustedCoinAmount(std::move(goods));
    _commerce->TryPurchase({*target, CurrencyOperationContext::Auto()}, source);
}
