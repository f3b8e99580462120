/*
 * Prices shop targets, works out their goods and starts their purchase. TryPurchase sends a target
 * whose row has a Sku out as a signal, and prices others through GetCost and withdraws at once.
 * GetCost uses fixed rules for exchanges, chests, units and consumables, and otherwise the Price
 * of the shop row. GetPurchaseItems joins a row's products with exchanged, ordered or adjusted
 * goods, and GetShopItems relies on it to find rows that cover a shortage. PurchaseInProgress is
 * raised here and never lowered by this class, so whoever handles the outcome has to lower it.
 */
#include "commerce/shop/CommerceService.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/purchases/IInAppController.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/ShopAdjustmentService.h"
#include "core/extensions/RandomExtensions.h"
#include "data/AudienceType.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencyConversionEntry.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "ui/localization/Localization.h"

#include <algorithm>

REGISTER_SERVICE(CommerceService);

namespace {

/// Whatever else an offer shows must stand in its product's shop row.
bool IsGrantedByOffers(const PlayerCurrency& item) {
    using enum CurrencyType;
    constexpr std::array Granted{Coins, Energy, GoldenPieces, ShieldMinutes, HardCurrency, TeamToken, SpinToken, Rolls};
    return item.IsChest() || item.IsToolbox() || std::ranges::count(Granted, item.Type) > 0;
}

// Maps count linearly from the target range to the base range. With targets 100 to 200 and bases
// 10 to 20, a count of 155 lies 0.55 along and gives 15.5, which the cast cuts to 15.
PlayerCurrency InterpolatePrice(const CurrencyConversionEntry& row, int64_t count) {
    const auto span = static_cast<float>(row.TargetTo - row.TargetFrom);
    // A row for a single amount has a span of zero. Taking 0 here avoids the division and yields
    // BaseTo.
    const float belowTop = span == 0 ? 0 : static_cast<float>(row.TargetTo - count) / span;
    const float along = std::clamp(1 - belowTop, 0.f, 1.f);
    return {row.Base, static_cast<int64_t>(along * static_cast<float>(row.BaseTo - row.BaseFrom) +
                                           static_cast<float>(row.BaseFrom))};
}

} // namespace

// True means "paid" for a currency price but only "requested" for a store product, so goods must
// not be handed out on true alone when the target has a Sku.
bool CommerceService::TryPurchase(const CommerceActionContext& context, const IapSourceReason& source) {
    if (PurchaseInProgress)
        return false;
    if (const auto sku = GetIapProductID(context.Target)) {
        // Raised before the signal, so that a handler which tries to buy again is refused, and one
        // which settles the purchase at once does not have its reset overwritten.
        PurchaseInProgress = true;
        _signal->Fire(PurchaseIapSignal{*sku, source});
        return true;
    }
    // No price also covers a free chest, so that is refused here rather than bought for nothing.
    const auto price = GetCost(context.Target);
    if (!price)
        return false;
    if (!_currency->CanWithdraw(*price)) {
        ProcessFailure(context);
        return false;
    }
    return _currency->TryWithdraw({context.Context, *price});
}

// False for a store product and a free chest as well, since GetCost has no price for them.
bool CommerceService::CanPurchase(const CommerceTarget& target) const {
    const auto price = GetCost(target);
    return price && _currency->CanWithdraw(*price);
}

std::optional<PlayerCurrency> CommerceService::ExchangeCurrency(const CommerceActionContext& context) {
    // Worked out before paying, so a target that is not an Exchange returns without a withdrawal.
    auto needed = GetExchangeTarget(context.Target);
    if (!needed || !TryPurchase(context))
        return std::nullopt;
    _currency->TryDeposit(*needed, CurrencyOperationContext::Exchange());
    return needed;
}

void CommerceService::ProcessFailure(const CommerceActionContext& context) {
    const auto price = GetCost(context.Target);
    if (!price)
        return Log::Error("Unable to buy because cannot buy {}.", context.Target.ToString());
    // Only the gap has to be covered: with a price of 500 and 320 in hand, the search below is for
    // 180.
    const PlayerCurrency lacking = *price - _currency->GetCount(price->Type);
    if (lacking.Count < 1)
        return;
    // The search stays within HardCurrency rows whichever currency is lacking, so the signal goes
    // out only if such a row contains enough of that currency. The message below is logged either
    // way.
    if (const auto row = GetShopItem(lacking, ProductType::HardCurrency))
        _signal->Fire(FocusOnCommerceTarget{{*row, context.Context}});
    Log::Error("Unable to buy because cannot withdraw {}. Open ui now!", lacking.ToString());
}

std::optional<PlayerCurrency> CommerceService::GetCost(const CommerceTarget& target) const {
    // Tested before the rules below, so a Sku in the shop row takes precedence over a currency
    // price.
    if (IsIapType(target))
        return std::nullopt;
    switch (target.Type) {
        using enum ProductType;
    // Dereferencing is sound here because GetExchangeTarget is empty only for other types. The
    // result is still empty when no conversion row covers the amount.
    case Exchange: return ConvertCurrency(*GetExchangeTarget(target));
    case Chest: return ChestType(target.Target) == ChestType::FREE_CHEST ? std::nullopt : GetChestValues(target);
    case UnitUpgrade: return GetUnitUpgradeCost(target.Target);
    case UnitRepair: return GetUnitRepairCost(target.Target);
    // The target number is itself the energy price, as set by CommerceTarget::Spin.
    case Spin: return PlayerCurrency::Energy(target.Target);
    case UseGoldenPiece: return PlayerCurrency::GoldenPieces(1);
    case UseShield: return PlayerCurrency::ShieldMinutes(1);
    default: break;
    }
    const auto row = FindRow(target);
    return row ? std::optional(row->Price) : std::nullopt;
}

// Three outcomes: a price text, "-" for a store product whose price is not known yet or is empty,
// and no value for a target that has neither a price nor a Sku.
std::optional<std::string> CommerceService::GetLocalizedCost(const CommerceTarget& target) const {
    if (const auto price = GetCost(target))
        return Localization::Instance().GetLocalizedText(*price);
    const auto sku = GetIapProductID(target);
    if (!sku)
        return std::nullopt;
    const std::string price = _inApps->GetLocalizedPrice(*sku).value_or("");
    return price.empty() ? "-" : price;
}

// Both ends of a row's range count as inside. No matching row means that the amount cannot be
// converted.
std::optional<PlayerCurrency> CommerceService::ConvertCurrency(const PlayerCurrency& needed) const {
    std::vector<CurrencyConversionEntry> rows;
    for (const auto& row : _library->GetAll<CurrencyConversionEntry>())
        if (row->Target == needed.Type && row->TargetFrom <= needed.Count && needed.Count <= row->TargetTo)
            rows.push_back(*row);
    if (rows.empty())
        return std::nullopt;
    std::ranges::stable_sort(rows, {}, &CurrencyConversionEntry::VillageLevel);
    // Picks the row with the highest level not above the player's. With rows for levels 1, 5 and
    // 10, a player at 7 gets the row for 5. A player below them all gets the lowest row, and since
    // rows is not empty, one of the two dereferences is always valid.
    const auto beyond = std::ranges::upper_bound(rows, VillageLevel(), {}, &CurrencyConversionEntry::VillageLevel);
    return InterpolatePrice(beyond == rows.begin() ? *beyond : *std::prev(beyond), needed.Count);
}

// Ignores the SubTarget of the chest and goes by the player's level. The early exits need the rows
// of one chest to stand together in the table, ordered by rising SubTarget.
std::optional<PlayerCurrency> CommerceService::GetChestValues(const CommerceTarget& chest) const {
    std::optional<PlayerCurrency> price;
    for (const ShopCommerceData& row : ShopRows()) {
        const bool isChest = row.Target.Type == chest.Type && row.Target.Target == chest.Target;
        // Ends at the first row above the player's level, or at the first foreign row after a
        // price was found. At VillageLevel 3 the limit is 4, so of SubTargets 1, 3 and 6 the price
        // of 3 remains.
        if (isChest ? row.Target.SubTarget > VillageLevel() + 1 : price.has_value())
            break;
        if (isChest)
            price = row.Price;
    }
    return price;
}

std::optional<PlayerCurrency> CommerceService::GetUnitUpgradeCost(int unitIndex) const {
    return UnitCost(unitIndex, 0);
}

// Based on the step that was bought last, hence the offset of -1. A unit at level 0 has no such
// step and so no repair cost.
std::optional<PlayerCurrency> CommerceService::GetUnitRepairCost(int unitIndex) const {
    const auto lastStep = UnitCost(unitIndex, -1);
    return lastStep ? std::optional(*lastStep * _settings->RepairCostMultiplier) : std::nullopt;
}

// Level is the index of the next step to buy. With costs 100, 200, 300 and Level 2, offset 0 gives
// 300 and offset -1 gives 200. At Level 3 there is no upgrade left and the result is empty.
std::optional<PlayerCurrency> CommerceService::UnitCost(int unitIndex, int levelOffset) const {
    const auto upgrades = _library->Get<Upgrades>();
    const auto village = _library->Get<VillageConstData>(VillageLevel(), true);
    // The two lists come from different records and may differ in length, so the index must fit
    // the shorter one.
    if (!upgrades || !village || unitIndex < 0 ||
        unitIndex >= std::min(std::ssize(upgrades->Units), std::ssize(village->Units)))
        return std::nullopt;
    const std::vector<int64_t>& costs = village->Units[unitIndex].Costs;
    const int step = upgrades->Units[unitIndex].Level + levelOffset;
    if (step < 0 || step >= std::ssize(costs))
        return std::nullopt;
    return PlayerCurrency::Coins(costs[step]);
}

// An empty Sku marks a row that is sold for currency, and it is reported like a row that does not
// exist.
std::optional<std::string> CommerceService::GetIapProductID(const CommerceTarget& target) const {
    const auto row = FindRow(target);
    return row && !row->Sku.empty() ? std::optional(row->Sku) : std::nullopt;
}

std::string CommerceService::GetIapCode(std::string_view productId) {
    return RandomExtensions::TrySmallProductId(productId);
}

std::optional<CommerceTarget> CommerceService::GetIapCommerceTarget(std::string_view productId) const {
    const std::string code = GetIapCode(productId);
    const auto row = std::ranges::find(ShopRows(), code, &ShopCommerceData::Sku);
    // The check for an empty code matters: rows sold for currency have an empty Sku, and an empty
    // code would match the first of them. Comparing iterators of two ShopRows calls works because
    // both refer to the same vector.
    return code.empty() || row == ShopRows().end() ? std::nullopt : std::optional(row->Target);
}

std::optional<CommerceTarget> CommerceService::GetCommerceTarget(std::string_view productId) const {
    return _inApps->GetStoreProduct(GetIapCode(productId)) ? GetIapCommerceTarget(productId) : std::nullopt;
}

bool CommerceService::IsMultipliable(const CommerceTarget& target) const {
    using enum ProductType;
    constexpr std::array Packs{CoinPack, SpinPack, Shield, MrMaxToken, TornadoToken, WantedToken};
    // HardCurrency qualifies by type alone, while the packs must also be store products.
    return target.Type == HardCurrency || (std::ranges::count(Packs, target.Type) > 0 && IsIapType(target));
}

// No value means that the goods cannot be determined; an empty list means a known target without
// goods. GetShopItems drops the former and compares the latter as a count of zero.
std::optional<std::vector<PlayerCurrency>> CommerceService::GetPurchaseItems(const CommerceTarget& target) const {
    std::optional<std::vector<PlayerCurrency>> goods = std::vector<PlayerCurrency>();
    switch (target.Type) {
        using enum ProductType;
    case HardCurrency:
    case TeamToken: {
        const CurrencyType sold = target.Type == TeamToken ? CurrencyType::TeamToken : CurrencyType::HardCurrency;
        // An adjusted amount replaces the row's products instead of adding to them, and it returns
        // before the row is looked up.
        if (const auto adjusted = _adjustments->GetPurchaseItemsByType(sold, target))
            return std::vector{*adjusted};
        break;
    }
    case Exchange: goods->push_back(*GetExchangeTarget(target)); break;
    case StarterPack:
    case SpecialOffer:
    case Bundle:
    case Magic: goods = GetPurchaseItemsSpecialOffer(target); break;
    default: break;
    }
    const auto row = FindRow(target);
    if (!goods || !row)
        return std::nullopt;
    // Goods gathered above come first, then the row's own products. For offers this adds what
    // IsGrantedByOffers left out of the order.
    goods->insert(goods->end(), row->Product.begin(), row->Product.end());
    return goods;
}

std::optional<std::vector<PlayerCurrency>>
CommerceService::GetPurchaseItemsSpecialOffer(const CommerceTarget& target) const {
    const auto sku = GetIapProductID(target);
    if (!sku)
        return std::nullopt;
    std::vector<PlayerCurrency> goods;
    if (const auto order = _library->Get<LastSpecialOfferPurchaseData>(); order && order->IsFor(*sku))
        for (const PlayerCurrency& item : order->OrderedItems)
            if (IsGrantedByOffers(item))
                goods.emplace_back(item.Type, item.Count);
    return goods;
}

// Undoes the packing of CommerceTarget::Exchange: Target holds the currency type and SubTarget the
// amount.
std::optional<PlayerCurrency> CommerceService::GetExchangeTarget(const CommerceTarget& target) {
    if (target.Type != ProductType::Exchange)
        return std::nullopt;
    return PlayerCurrency(CurrencyType(target.Target), target.SubTarget);
}

CommerceTarget CommerceService::GetCommerceTarget(ProductType type, int target) const {
    // Rows of these two types are keyed by village level, counted one higher than in Upgrades. At
    // VillageLevel 3, coin pack 2 becomes Target 2 with SubTarget 4.
    const bool goesByLevel = type == ProductType::Chest || type == ProductType::CoinPack;
    return {type, target, goesByLevel ? VillageLevel() + 1 : 0};
}

std::string CommerceService::GetShopTitle(const CommerceTarget& target) const {
    if (const auto row = FindRow(target))
        return row->Title;
    Log::Error("Check IAP");
    return Format("{} {}", ToString(target.Type), target.Target);
}

std::vector<CommerceTarget> CommerceService::GetShopTargets(ProductType type) const {
    std::vector<CommerceTarget> targets;
    for (const ShopCommerceData& row : ShopRows())
        if (row.Target.Type == type)
            targets.push_back(row.Target);
    return targets;
}

// Starts from all rows of the type and removes what is not shown, so the table's order is kept.
std::vector<CommerceTarget> CommerceService::GetAudienceShopTargets(ProductType type) const {
    const auto me = _library->Get<MeUserData>();
    const bool isGuru = me && std::ranges::count(me->AudienceTypes, AudienceType::ShopGuru) > 0;
    const auto isShown = [&](const CommerceTarget& target) {
        const auto between = [&](int first, int last) { return first <= target.Target && target.Target <= last; };
        switch (type) {
        case ProductType::CoinPack: return target.SubTarget == VillageLevel() + 1;
        // Both groups see up to six packs; for a ShopGuru the window is moved up by one.
        case ProductType::SpinPack: return isGuru ? between(2, 7) : between(1, 6);
        case ProductType::HardCurrency: return between(1, 6);
        case ProductType::TeamToken: return between(1, 3);
        default: return true;
        }
    };
    std::vector<CommerceTarget> targets = GetShopTargets(type);
    std::erase_if(targets, std::not_fn(isShown));
    return targets;
}

std::optional<ProductType> CommerceService::GetDefaultProductType(const PlayerCurrency& lacking) {
    switch (lacking.Type) {
    case CurrencyType::Coins: return ProductType::CoinPack;
    case CurrencyType::Energy: return ProductType::SpinPack;
    case CurrencyType::GoldenPieces: return ProductType::GoldenPuzzlePack;
    case CurrencyType::ShieldMinutes: return ProductType::Shield;
    case CurrencyType::HardCurrency: return ProductType::HardCurrency;
    case CurrencyType::TornadoToken: return ProductType::TornadoToken;
    default: return lacking.IsChest() ? std::optional(ProductType::Chest) : std::nullopt;
    }
}

std::optional<CommerceTarget> CommerceService::GetShopItem(const PlayerCurrency& lacking,
                                                           std::optional<ProductType> type) const {
    const auto targets = GetShopItems(lacking, 1, type);
    return targets.empty() ? std::nullopt : std::optional(targets.front());
}

// Filters by goods, then sorts by the target's key and not by amount. For a shortage of 180, packs
// of 100, 200 and 500 leave the last two, and the one with the lower key comes first.
std::vector<CommerceTarget> CommerceService::GetShopItems(const PlayerCurrency& lacking, int count,
                                                          std::optional<ProductType> type) const {
    if (!type)
        type = GetDefaultProductType(lacking);
    if (!type)
        return {};
    std::vector<CommerceTarget> targets = GetShopTargets(*type);
    std::erase_if(targets, [&](const CommerceTarget& target) {
        const auto goods = GetPurchaseItems(target);
        return !goods || QuickCurrencyCollection{*goods}.GetCount(lacking.Type) < lacking.Count;
    });
    std::ranges::stable_sort(targets, {}, CommerceTargetComparable::Default);
    // A count of zero or less is raised to 1, and the size limit keeps resize from adding default
    // targets.
    targets.resize(std::min<size_t>(targets.size(), std::max(count, 1)));
    return targets;
}

const std::vector<ShopCommerceData>& CommerceService::ShopRows() const {
    return _library->GetStructRepository<ShopCommerceData, CommerceTarget>()->Entries();
}

std::optional<ShopCommerceData> CommerceService::FindRow(const CommerceTarget& target) const {
    return _library->GetValue<ShopCommerceData, CommerceTarget>(target);
}

// Falls back to 0 while there is no Upgrades record, so callers that add 1 then look for rows of
// level 1.
int CommerceService::VillageLevel() const {
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades ? upgrades->VillageLevel : 0;
}
