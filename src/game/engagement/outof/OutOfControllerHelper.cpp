/*
 * Works out what the player lacks for an action, builds the rows that would cover it, and carries
 * out the purchase of a chosen row. GetOfferItems takes the price less the balance and tries a
 * currency exchange first, then shop packs. Buy pays for a row and, unless the store handles the
 * payment, grants the goods and runs the action again. GetKeepPlayingViewdata stands apart: it
 * builds coin pack rows from a list of indices and needs no action.
 */
#include "game/engagement/outof/OutOfControllerHelper.h"

#include "commerce/actions/GameActionService.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "core/extensions/NumberExtensions.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "net/config/ConfigService.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(OutOfControllerHelper);

namespace {

std::string TextOf(const PlayerCurrency& currency) {
    return Localization::Instance().GetLocalizedText(currency);
}

} // namespace

std::optional<PlayerCurrency> OutOfControllerHelper::GetMissingCurrency(const GameAction& gameAction) const {
    const auto target = _gameActionService->GetCommerceTarget(gameAction);
    // An action without a commerce target and a target without a cost end alike, with no result.
    const auto price = target ? _commerceService->GetCost(*target) : std::nullopt;
    if (!price)
        return std::nullopt;
    // A price of 100 with a balance of 30 gives 70; with a balance of 130 it gives -30, which is
    // passed on without clamping.
    return PlayerCurrency{price->Type, price->Count - _playerCurrencyService->GetCount(price->Type)};
}

bool OutOfControllerHelper::GetOfferItems(const GameAction& gameAction, int differentItems,
                                          std::vector<OutOfItemViewData>& viewDataOffers) const {
    const auto needed = GetMissingCurrency(gameAction);
    if (!needed)
        return false;
    // The packs are only a fallback, so one call adds either a single exchange row or pack rows,
    // not both.
    if (!TryConvert(*needed, viewDataOffers))
        GetIapOutOfViews(*needed, differentItems, viewDataOffers);
    return true;
}

bool OutOfControllerHelper::TryConvert(const PlayerCurrency& currencyNeeded,
                                       std::vector<OutOfItemViewData>& buffer) const {
    const auto price = _commerceService->ConvertCurrency(currencyNeeded);
    if (!price)
        return false;
    // The target carries the currency and amount being bought, which is how GoodsOf can read the
    // goods back from it when Buy grants them.
    buffer.push_back({.Target = CommerceTarget::Exchange(currencyNeeded),
                      .RewardData = {.RewardText = TextOf(currencyNeeded)},
                      .PriceData = {.Currency = *price}});
    return true;
}

void OutOfControllerHelper::GetIapOutOfViews(const PlayerCurrency& currencyNeeded, int differentItems,
                                             std::vector<OutOfItemViewData>& viewDataOffers) const {
    for (const CommerceTarget& target : _commerceService->GetShopItems(currencyNeeded, differentItems)) {
        const double multiplier = _multiplierService->GetActiveMultiplier(target.Type);
        const auto goods = _commerceService->GetPurchaseItems(target);
        // A pack without goods is skipped, so fewer rows than asked for may be added.
        if (!goods || goods->empty())
            continue;
        const PlayerCurrency& base = goods->front();
        // Only the first good of the pack is shown, and the cast drops the fraction: 15 at a
        // multiplier of 1.25 makes 18.75 and is shown as 18. The unmultiplied amount goes into the
        // row beside it.
        const PlayerCurrency shown{base.Type, static_cast<int64_t>(static_cast<double>(base.Count) * multiplier)};
        OutOfItemViewData row{.Target = target, .RewardData = {TextOf(shown), TextOf(base), multiplier > 1.0}};
        // Just one of the two price fields is filled: the store's own price text, or an amount of
        // game currency.
        if (_commerceService->IsIapType(target))
            row.PriceData.IapPrice = _commerceService->GetLocalizedCost(target);
        else
            row.PriceData.Currency = _commerceService->GetCost(target).value_or(PlayerCurrency{});
        viewDataOffers.push_back(std::move(row));
    }
}

bool OutOfControllerHelper::GetKeepPlayingViewdata(std::vector<OutOfItemViewData>& viewDatas) const {
    std::vector<int> packs{1, 3, 5};
    if (const auto config = _configService->GetPyramidQuestConfig(); config && config->CurrencyPacks) {
        const std::vector<int>& configured = *config->CurrencyPacks;
        const bool allPriced = std::ranges::all_of(configured, [&](int index) {
            return _commerceService->GetLocalizedCost(CommerceTarget::CoinPack(index)).has_value();
        });
        // The configured packs replace the default ones only when there are as many of them,
        // three, and each has a store price. Repeats are then dropped while the order is kept, so
        // 2, 2, 4 leaves two rows, for 2 and 4.
        if (configured.size() == packs.size() && allPriced) {
            packs.clear();
            for (const int index : configured)
                if (std::ranges::count(packs, index) == 0)
                    packs.push_back(index);
        }
    }

    // This list is replaced, whereas GetOfferItems adds to the one it is given.
    viewDatas.clear();
    const std::vector<CommerceTarget> coinPacks = _commerceService->GetShopTargets(ProductType::CoinPack);
    for (const int index : packs) {
        // The indices count from 0, so the defaults 1, 3 and 5 need at least six coin packs in the
        // shop. With four packs, the rows for 1 and 3 can be made, and 5 then ends the call with
        // false.
        if (index < 0 || index >= std::ssize(coinPacks)) {
            Log::Error("{} is out of range of CommerceTargets", index);
            return false;
        }
        const CommerceTarget& target = coinPacks[index];
        const auto price = _commerceService->GetLocalizedCost(target);
        const auto goods = _commerceService->GetPurchaseItems(target);
        if (!goods || goods->empty())
            return false;
        const PlayerCurrency& first = goods->front();
        // A pack without a store price keeps its row, with "-" for the price and the row's price
        // marked as disabled.
        viewDatas.push_back({.Target = target,
                             .RewardData = {.RewardText = NumberExtensions::PrettyString(first.Count, 1000)},
                             .PriceData = {.Currency = {first.Type, first.Count},
                                           .IapPrice = price.value_or("-"),
                                           .Disabled = !price}});
    }
    return true;
}

std::vector<PlayerCurrency> OutOfControllerHelper::GoodsOf(const CommerceTarget& target) const {
    // An exchange is no row of the shop table, whose goods it would look up.
    if (const auto exchanged = CommerceService::GetExchangeTarget(target))
        return {*exchanged};
    return _commerceService->GetPurchaseItems(target).value_or(std::vector<PlayerCurrency>{});
}

bool OutOfControllerHelper::Buy(const CommerceTarget& target, const GameAction& action) {
    // One context serves both the payment and the deposits, so the two sides of the purchase are
    // booked alike.
    const CurrencyOperationContext context =
        _gameActionService->GetCurrencyOperationContext(action).value_or(CurrencyOperationContext::None());
    if (!_commerceService->TryPurchase({target, context}))
        return false;
    if (_commerceService->IsIapType(target))
        return true;
    // The goods must be deposited before the action runs, as it may need them to pay its price.
    // The result of the action is not looked at: true tells that the purchase went through, not
    // that the action did.
    for (const PlayerCurrency& good : GoodsOf(target))
        _playerCurrencyService->TryDeposit(good, context);
    _gameActionService->TryExecute(action);
    return true;
}
