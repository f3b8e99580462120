/*
 * Builds the entries of the shop's pages and carries out their purchases. For a regular page, each
 * target is resolved to goods, cost and title, and the server's replacements are laid over the
 * finished list. The deals page is built from the active offers, each turned into a card by the
 * offer counter. A press is reported first and then handed to the commerce service or the counter.
 * Entries and cards are shared pointers, so later steps change them in place even through a
 * constant list.
 */
#include "commerce/shop/ShopService.h"

#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/ShopAdjustmentService.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "net/telemetry/EventQueue.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

class PurchaseSuccessController;

REGISTER_SERVICE(ShopService);

namespace {

/// Unlimited lives are counted in days.
int64_t CountedAmount(const PlayerCurrency& item) {
    // The division drops the remainder: 4320 minutes count as 3 days, and 2000 minutes as 1.
    constexpr int MinutesPerDay = 1440;
    return item.Type == CurrencyType::ShieldMinutes ? item.Count / MinutesPerDay : item.Count;
}

ShopItemMultiplierViewData MultiplierPanels(MultiplierType type, double multiplier, int64_t amount) {
    // The amount is cut to a whole number, so 1.5 times 25 shows 37. The last value is true when
    // the multiplier is 1 or less, that is, when there is no gain to show.
    const auto panel = [&](std::string text) {
        return SmallMultiplierPanelViewData{std::move(text), static_cast<int64_t>(multiplier * amount),
                                            multiplier <= 1};
    };
    // The share on top of the normal amount: a multiplier of 1.5 gives 50.
    const double percent = (multiplier - 1) * 100;
    const std::string more = Localize("GetMoreCouponPurchase");
    // Each type fills a panel of its own and leaves the other ones at their defaults; types
    // without a case here use the normal panel.
    switch (type) {
    case MultiplierType::PurchaseEvent:
        return {.PurchaseMultiplierData = panel(Format(
                    "<size=40><#FFFFFF>{:g}%</color></size><br><size=20><#FFFFFF>{}</color></size>", percent, more))};
    case MultiplierType::CouponEvent:
        return {.CouponMultiplierData = panel(Format(
                    "<size=32><#DB004B>{:g}%</color></size><br><size=20><#463C01>{}</color></size>", percent, more))};
    case MultiplierType::GemEvent: return {.GemMultiplierData = panel(Format("+{:g}%", multiplier))};
    default: return {.NormalMultiplierData = panel(Format("x{:g}", multiplier))};
    }
}

/// The first of the highest multiplier, if any has one.
void MarkBestValue(const ShopOfferCards& cards) {
    const auto best =
        std::ranges::max_element(cards, {}, [](const auto& card) { return card->BuyData.MultiplierValue; });
    // The check for the end has to come first, as an empty page has no card to read.
    if (best == cards.end() || (*best)->BuyData.MultiplierValue <= 0)
        return;
    (*best)->IsSpecial = true;
    (*best)->BestValueData.Disabled = false;
}

} // namespace

ShopItems ShopService::CreateViewData(ProductType type, MultiplierType multiplierType) const {
    ShopItems items;
    for (const CommerceTarget& target : _commerce->GetAudienceShopTargets(type)) {
        const auto goods = _commerce->GetPurchaseItems(target);
        // A target without goods gets no entry, which also shortens the list that the replacements
        // are later matched against.
        if (!goods || goods->empty())
            continue;
        const auto cost = _commerce->GetLocalizedCost(target);
        // The reference is to the shared object and not to the list's slot, so it would stay valid
        // if the list grew.
        ShopItemViewData& item = *items.emplace_back(std::make_shared<ShopItemViewData>());
        item.Currency = goods->front();
        item.ProductId = target;
        const std::string title = _commerce->GetShopTitle(target);
        item.Title = Localize(title.empty() ? "No Title" : title);
        // Without a localized cost the entry is kept, with a dash for its price and the flag
        // beside it set.
        item.Price = {cost.value_or("-"), !cost, _commerce->GetCost(target).value_or(PlayerCurrency{})};
        item.MultiplierData =
            MultiplierPanels(multiplierType, _multipliers->GetActiveMultiplier(type), CountedAmount(item.Currency));
    }
    // This has to wait for the whole page, because the replacements are accepted or refused by the
    // number of entries.
    TryApplyAdjustments(items, type);
    return items;
}

void ShopService::TryApplyAdjustments(const ShopItems& viewDatas, ProductType type) const {
    if (type != ProductType::TeamToken && type != ProductType::HardCurrency)
        return;
    const auto rows = type == ProductType::TeamToken ? _adjustments->GetTeamTokenShopAdjustments()
                                                     : _adjustments->GetGemShopAdjustments();
    // Replacements are matched by position, so the counts must agree. Six gem rows against a page
    // of five entries leave the page as the table made it; so does an empty answer.
    if (rows.size() != viewDatas.size())
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        // This is the target that `PurchaseProduct` later buys, so it has to change together with
        // the goods and the price shown.
        viewDatas[i]->ProductId = rows[i].CommerceTarget;
        viewDatas[i]->Currency = rows[i].Currency;
        viewDatas[i]->Price.Price = rows[i].Price;
    }
}

// The kind of goods decides the event's text, not the product type. Goods of other currencies are
// not reported.
void ShopService::ReportPress(const ShopItemViewData& item) {
    const CommerceTarget& target = item.ProductId;
    if (item.Currency.Type == CurrencyType::TeamToken)
        _events->Enqueue("purchase-button",
                         Format("shop-team-tokens-{}, ProductId: {}", target.Target, target.ToString()));
    else if (item.Currency.Type == CurrencyType::HardCurrency)
        _events->Enqueue("purchase-button", Format("shop-gems-{}", target.Target));
    else if (item.Currency.Type == CurrencyType::Energy)
        _events->Enqueue("purchase-button", Format("shop-energy-{}", target.Target));
}

void ShopService::PurchaseProduct(const ShopItemViewData& item, const IapSourceReason& sourceReason) {
    // Reported before the purchase is tried, so presses that end in no purchase are counted too.
    ReportPress(item);
    const CommerceTarget target = item.ProductId;
    // What is bought in the store is granted when the store reports it.
    if (!_commerce->TryPurchase({target, CurrencyOperationContext::Shop()}, sourceReason) ||
        _commerce->IsIapType(target))
        return;
    // Only targets paid for outside the store get here, with the payment already accepted, so the
    // goods are handed over at once.
    const auto goods = _commerce->GetPurchaseItems(target).value_or(std::vector<PlayerCurrency>{});
    for (const PlayerCurrency& currency : goods)
        _currency->TryDeposit(currency, CurrencyOperationContext::Shop());
    _orchestrator->Open<PurchaseSuccessController>(IAPTransactionDetails{PlayerCurrencyCollection(goods)});
}

void ShopService::BuyOffer(const SpecialOfferBuyViewData& pressed, const IapSourceReason& sourceReason) {
    _events->Enqueue("purchase-button", "shop-special-offer-" + pressed.ProductId);
    _counter.Buy(pressed, sourceReason);
}

std::shared_ptr<ShopSpecialOfferViewData> ShopService::CreateCard(const SpecialOfferData& offer) const {
    using enum SpecialOfferData::DisplayType;
    // The counter may have nothing to describe; the caller then leaves the offer out.
    auto content = _counter.Describe(offer, SpecialOfferCurrencySubTarget::Icon, 0);
    if (!content)
        return nullptr;
    const auto card = std::make_shared<ShopSpecialOfferViewData>(std::move(*content));
    card->DisplayType = offer.Display;
    // The timer is shown for these two display types alone.
    card->TimerData->Disabled = offer.Display != PopAndShop && offer.Display != PopAndShopAlt;
    card->ImportantItemData.Currency = _offerSettings->GetVisual(offer.Theme.Value()).Currency;
    return card;
}

SpecialOfferService::Offers ShopService::SetSpecialOfferShop(RegularShopViewData& regularShop) const {
    const auto offers = _offers->GetActiveOffers();
    ShopOfferCards cards;
    bool allPriced = true;
    for (const auto& offer : offers) {
        if (!_counter.GetPrice(offer->ProductId())) {
            Log::Error("Couldn't Get Special Offer Price {}", offer->ProductId());
            // One offer without a price affects the whole panel, not just its own card: of three
            // offers with one unpriced, the other two may still become cards, but the panel is
            // told that it is not ready.
            allPriced = false;
        } else if (const auto card = CreateCard(*offer)) {
            cards.push_back(card);
        }
    }
    // The mark must be set before the cards reach the view, which picks the blueprint of a new
    // card by `IsSpecial`.
    MarkBestValue(cards);
    // Read before the next line moves the cards away; after it, the test for an empty list would
    // no longer tell anything.
    regularShop.SpecialOfferPanel = EmptyViewViewData(cards.empty() || !allPriced);
    regularShop.SpecialOfferViewDatas = std::move(cards);
    return offers;
}
