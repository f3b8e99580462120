/*
 * Replaces the amounts of gem and team token rows with those of special offers made for these
 * shops. Collect matches offers with shop targets through CommerceService, and
 * GetPurchaseItemsByType picks the entry for one target. CommerceService::GetPurchaseItems calls
 * back into this class, so the target lookup used by Collect must not itself ask for purchase
 * items, or the calls would never end.
 */
#include "commerce/shop/ShopAdjustmentService.h"

#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/shop/CommerceService.h"
#include "data/Library.h"
#include "engine/base/Log.h"

REGISTER_SERVICE(ShopAdjustmentService);

namespace {

// Tiers are searched in order and the first match wins; amounts in later tiers are not added.
std::optional<PlayerCurrency> FirstItemOfType(const SpecialOfferData& offer, CurrencyType type) {
    for (const OfferTierData& tier : offer.Tiers)
        if (const auto item = std::ranges::find(tier.Items, type, &PlayerCurrency::Type); item != tier.Items.end())
            return PlayerCurrency{type, item->Count};
    return std::nullopt;
}

} // namespace

std::vector<ShopAdjustments> ShopAdjustmentService::GetGemShopAdjustments() const {
    return Collect(SpecialOfferData::DisplayType::GemsShop, CurrencyType::HardCurrency, 6);
}

std::vector<ShopAdjustments> ShopAdjustmentService::GetTeamTokenShopAdjustments() const {
    return Collect(SpecialOfferData::DisplayType::TeamTokenShop, CurrencyType::TeamToken, 3);
}

std::vector<ShopAdjustments> ShopAdjustmentService::Collect(SpecialOfferData::DisplayType display, CurrencyType type,
                                                            int rows) const {
    std::vector<ShopAdjustments> found;
    for (const auto& offer : _library->GetAll<SpecialOfferData>()) {
        if (offer->Display != display)
            continue;
        const auto price = _inApps->GetLocalizedPrice(offer->ProductId());
        const auto target = _commerce->GetCommerceTarget(offer->ProductId());
        // An offer counts only with an item of the currency, a known price and a shop target.
        // While prices may not be shown, it is still listed, with "-" as its price.
        if (const auto item = FirstItemOfType(*offer, type); item && price && target)
            found.push_back({*target, *item, _inApps->CanShowPrice() ? *price : "-"});
    }
    // All or nothing: with five offers for six rows the result is empty, and GetPurchaseItems
    // falls back to the shop row. This also keeps the subtraction below within the vector.
    if (std::ssize(found) < rows)
        return {};
    std::ranges::stable_sort(found, {}, [](const ShopAdjustments& row) { return row.Currency.Count; });
    // Keeps the largest amounts in ascending order. Of eight offers for six rows, the two smallest
    // are dropped.
    return {found.end() - rows, found.end()};
}

std::optional<PlayerCurrency> ShopAdjustmentService::GetPurchaseItemsByType(CurrencyType type,
                                                                            const CommerceTarget& target) const {
    if (type != CurrencyType::TeamToken && type != CurrencyType::HardCurrency) {
        Log::Error("ERROR! CurrencyType: {} has not been defined in ShopAdjustmentService", ToString(type));
        return std::nullopt;
    }
    const auto rows = type == CurrencyType::TeamToken ? GetTeamTokenShopAdjustments() : GetGemShopAdjustments();
    // Compares the whole key, SubTarget included. No match gives no value, which leaves the shop
    // row's products in force.
    const auto row = std::ranges::find(rows, target, &ShopAdjustments::CommerceTarget);
    return row != rows.end() ? std::optional(row->Currency) : std::nullopt;
}
