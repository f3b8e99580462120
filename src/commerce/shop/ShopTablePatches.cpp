/*
 * Registers at startup a patch that swaps the shop's coin packs for those of the configuration.
 * The packs are checked and collected first, and the library is changed only in one last step, so
 * a refused pack leaves the table as it was.
 */
#include "commerce/shop/ShopCommerceData.h"
#include "data/configs/ConfigWrapper.h"
#include "engine/base/TypeId.h"
#include "net/config/TablePatches.h"

#include <algorithm>

// The configuration's coin packs replace the shop's.

namespace {

// The row is looked up by product id without a subtarget, and needs a price or a store id.
bool IsSellable(const Library& library, const ConfigWrapper::CurrencyPack& pack) {
    const auto row = library.GetValue<ShopCommerceData, CommerceTarget>({ProductType::CoinPack, pack.ProductId});
    const bool hasCost = row && (!row->Price.IsEmpty() || !row->Sku.empty());
    return hasCost && !pack.Currencies.empty() &&
           std::ranges::all_of(pack.Currencies, [](const PlayerCurrency& amount) { return amount.Count >= 1; });
}

/// One pack that the shop cannot sell, or that holds nothing, rejects them all.
bool TryApplyCoinPacks(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs) {
    std::vector<ShopCommerceData> added;
    for (const ConfigWrapper::CurrencyPack& pack : packs) {
        const CommerceTarget target{pack.ProductType, pack.ProductId, pack.Subtarget};
        const auto shipped = library.GetValue<ShopCommerceData, CommerceTarget>(target);
        if (!IsSellable(library, pack) || !shipped || shipped->Sku.empty())
            return false;
        // The store id and the title are kept from the existing row; only the goods come from the
        // configuration.
        added.push_back({.Sku = shipped->Sku, .Target = target, .Product = pack.Currencies, .Title = shipped->Title});
    }
    // The subtarget is left out of the comparison, so a pack for target 3 replaces the rows of its
    // type with target 3 under every subtarget.
    const auto isOutdated = [&](const CommerceTarget& target) {
        return std::ranges::any_of(added, [&](const ShopCommerceData& row) {
            return row.Target.Type == target.Type && row.Target.Target == target.Target;
        });
    };
    return !added.empty() && TablePatches::ReplaceRows(library, isOutdated, added);
}

} // namespace

RUN_AT_STARTUP(TablePatches::RegisterCoinPacks(&TryApplyCoinPacks));
