/*
 * Pays coins for the bingo items left over in the saved cache and shows what was paid. Opening the
 * window does the real work: it counts the items, prices them, deposits the sum and empties the
 * cache. The collect button only releases the frozen coin display and starts the coin flight.
 * Coins stay frozen from opening until collecting or closing, so the header doesn't show the
 * payment early.
 */
#include "social/teams/bingo/BingoPayoutController.h"

#include "data/profile/BingoEventCache.h"
#include "data/records/BingoEventRecords.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "social/teams/bingo/BingoEventService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(BingoPayoutController);
REGISTER_COMPONENT(BingoPayoutWindow);
REGISTER_WINDOW_KIND(BingoPayout, {.SubPopup = true});

void BingoPayoutWindow::SetState(const ViewData& state) {
    _bingoItems->SetState(state.BingoItems);
    _collectButton->SetState(state.CollectButton);
    _rewardAmount->SetText(state.RewardAmount);
}

void BingoPayoutController::OnWindowBound() {
    On("COLLECT_BTN", &BingoPayoutController::Collect);
}

void BingoPayoutController::OnOpen() {
    _tweens->FreezeCoins(true);
    // Cleared first, so a sum from an earlier opening can't be deposited again when SetViewData
    // fails. In that case CollectReward pays nothing and just clears the cache.
    _rewardAmount = 0;
    if (!SetViewData()) {
        _tweens->FreezeCoins(false);
        Dismiss();
    }
    CollectReward();
}

bool BingoPayoutController::SetViewData() {
    const auto cache = _bingo->Cache();
    if (!cache || cache->PayoutItems.empty())
        return false;
    // Every held item is paid: those of the collection in its order, and any that it does not know after them.
    std::vector<int> ids;
    std::vector<BingoItem> group;
    _settings->GetItemGroupById(cache->PayoutItemGroupId, group);
    for (const BingoItem& item : group)
        ids.push_back(item.ID);
    // The search also drops repeats. With collection items 1, 2, 3 and held items 2 and 9, the ids
    // become 1, 2, 3, 9.
    for (const SimpleBingoItem& held : cache->PayoutItems)
        if (held.Amount > 0 && std::ranges::find(ids, held.Id) == ids.end())
            ids.push_back(held.Id);
    _state.BingoItems.clear();
    int64_t total = 0;
    for (const int id : ids) {
        // A negative count is treated as 0, so it can't lower the total. Items not held still get
        // a row, shown as x0 and not enabled.
        const int held = std::max(_bingo->GetPayoutItemCountById(id), 0);
        auto row = std::make_shared<BingoCollectibleViewData>();
        row->ID = id;
        row->Count = Format("x{0}", held);
        row->Enabled = held > 0;
        _state.BingoItems.push_back(std::move(row));
        total += held;
    }
    if (total == 0)
        return false;
    CalculateRewardAmount(total);
    _state.RewardAmount = std::to_string(_rewardAmount);
    SetState(_state);
    return true;
}

void BingoPayoutController::CalculateRewardAmount(int64_t total) {
    int64_t perItem = _settings->BingoCollectionItemPayout;
    // A positive price from the running event overrides the one in the settings; a missing or zero
    // price leaves the settings in force.
    if (const auto* addOn = _eventService->GetAdditionalDataTyped<BingoEventAddOnData>(TlEventType::Bingo);
        addOn && addOn->SpareItemPayout > 0)
        perItem = addOn->SpareItemPayout;
    // The adjustment applies to the price of one item, which is then multiplied. If 100 is
    // adjusted to 150, four items pay 600.
    const int64_t adjusted = _adjustment->AdjustCoinAmountWithCoef(PlayerCurrency(CurrencyType::Coins, perItem)).Count;
    _rewardAmount = adjusted * total;
    _events->Enqueue(
        "bingo-event-item-payout",
        Json::Object({{"Items", total}, {"Default", perItem}, {"Adjusted", adjusted}, {"Sum", _rewardAmount}}));
}

void BingoPayoutController::CollectReward() {
    const auto cache = _bingo->Cache();
    if (!cache)
        return;
    // The leftovers go with the payment, in the same frame, so that they are paid once.
    if (_rewardAmount > 0)
        _currency->TryDeposit(CurrencyType::Coins, _rewardAmount, CurrencyOperationContext::BingoSpareItemPayout());
    // With the list empty, a later opening fails in SetViewData and dismisses itself.
    cache->PayoutItems.clear();
    cache->PayoutItemGroupId = 0;
}

void BingoPayoutController::Collect() {
    _tweens->FreezeCoins(false);
    // The coins were already deposited on opening; this signal only animates them.
    _signal->Fire(StartCoinAnimationSignal{.UnitIndex = -1, .SortingOrder = 1500});
    Dismiss();
}

void BingoPayoutController::OnClose() {
    // Closed by a tap beside it or the back key, the header's coins show the payment without their flight.
    _tweens->FreezeCoins(false);
}
