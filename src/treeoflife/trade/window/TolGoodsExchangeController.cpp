/*
 * Builds the state of the exchange window from the trade and gold services and sends the player's
 * clicks back to them. `SetViewDatas` rebuilds both tabs and runs on opening, on a tab switch and
 * after each exchange click. Between rebuilds, `OnUpdate` changes only the countdown text in the
 * same `_state`. A single slot can also be refilled in place, which lets its goods swap with an
 * animation.
 */
#include "treeoflife/trade/window/TolGoodsExchangeController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/exchange/TolGoldExchangeData.h"
#include "treeoflife/exchange/TolGoldExchangeService.h"
#include "treeoflife/trade/TolTradeGoodsService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <map>
#include <string>

REGISTER_SERVICE(TolGoodsExchangeController);
REGISTER_WINDOW_KIND(TolGoodsExchange, {.SubPopup = true, .Dimmed = false});

void TolGoodsExchangeController::OnWindowBound() {
    On("CLOSE", &TolGoodsExchangeController::OnCloseClicked);
    // This closes the window without `TolExchangePopupClosedSignal`, which only "CLOSE" fires.
    On("GET_MORE", [this] { _orchestrator->Close<TolGoodsExchangeController>(); });
    On(VillageTabButton::EventButtonPressed, &TolGoodsExchangeController::OnTabSwitched);
    On(GoodsExchangeItemView::EventShowRewards, &TolGoodsExchangeController::OnTryRedeem);
    On(GoldExchangeItemView::EventGoldExchange, &TolGoodsExchangeController::OnGoldExchangeClicked);
}

void TolGoodsExchangeController::OnOpen() {
    _selectedTabType = VillageTabType::GoodsExchange;
    // Runs before `SetViewDatas`, which reads how many exchanges each pack has left.
    _goldExchangeService->RefreshAmountsUsed();
    SetViewDatas();
}

void TolGoodsExchangeController::OnUpdate() {
    if (!IsOpen())
        return;
    // The rest of `_state` still holds what the last `SetViewDatas` built, so it must stay
    // complete between calls.
    _state.RefreshTimeData.Text =
        Localize("TolRefreshIn",
                 DateTimeExtensions::ToShortTimeString(Countdown::Left(_goldExchangeService->TimeLeftForRefresh())));
    SetState(_state);
}

// Without an `Upgrades` record the level is 0, and the rewards are looked up for that level.
int TolGoodsExchangeController::VillageLevel() const {
    const auto upgrades = _data->Get<Upgrades>();
    return upgrades ? upgrades->VillageLevel : 0;
}

void TolGoodsExchangeController::SetViewDatas() {
    using enum VillageTabType;
    _state.GoodsExchangeButtonData.Type = GoodsExchange;
    _state.GoodsExchangeButtonData.Selected = _selectedTabType == GoodsExchange;
    _state.GoldExchangeButtonData.Type = GoldExchange;
    _state.GoldExchangeButtonData.Selected = _selectedTabType == GoldExchange;
    _state.GoodsViewData.Disabled = _selectedTabType != GoodsExchange;
    _state.GoldExchangeViewData.Disabled = _selectedTabType != GoldExchange;

    // `_state` outlives each rebuild, so the lists are emptied first; otherwise each tab switch or
    // trade would append the entries again.
    _state.GoodsViewData.OwnGoodsData.clear();
    for (const TolResources type : EnumValues<TolResources>())
        if (type != TolResources::GoldBar)
            _state.GoodsViewData.OwnGoodsData.push_back(
                {_tolService->ResourceImage(type, 1), std::to_string(_tolService->ResourceCount(type))});
    _state.GoodsViewData.GoodsExchangeData.clear();
    for (int index = 0; index < TolTradeGoodsService::SlotCount; ++index) {
        // Each rebuild makes new objects. Shared pointers compare by address, so the new list
        // differs from the old one even when the contents match.
        auto item = std::make_shared<GoodsExchangeItemViewData>();
        UpdateGoodExchangeView(index, *item);
        _state.GoodsViewData.GoodsExchangeData.push_back(std::move(item));
    }

    const int level = VillageLevel();
    const int64_t gold = _tolService->ResourceCount(TolResources::GoldBar);
    GoldExchangeViewData& packs = _state.GoldExchangeViewData;
    packs.TotalGold = static_cast<int>(gold);
    packs.GoldExchangeData.clear();
    const auto rows = _goldExchangeService->GetGoldExchangeDatas();
    for (size_t position = 0; position < rows.size(); ++position) {
        const TolGoldExchangeData& pack = rows[position];
        std::vector<PlayerCurrency> reward;
        // The reward goes by the position of the pack in the list, while the amount left goes by
        // the pack's own ID. When no reward is found, the list stays empty.
        _tradeGoodsService->GetGoldTradeGoodsReward(level, static_cast<int>(position), reward);
        const int left = _goldExchangeService->GetExchangeAmountLeft(pack.ID);
        // -1 left means no limit, so only 0 blocks the pack. With 10 gold bars, a pack for 8 can
        // be exchanged at -1 or 3 left, but not at 0. The entry's `ID` is the position, which a
        // click later passes on.
        packs.GoldExchangeData.push_back({
            .ID = static_cast<int>(position),
            .CoinsAmount = pack.Coins,
            .GoodsRewards = _tradeGoodsService->TryAdjustReward(reward),
            .GoldAmount = pack.GoldBars,
            .AvailableAmount = left == -1 ? Localize("Unlimited") : std::to_string(left),
            .CanExchange = gold >= pack.GoldBars && left != 0,
        });
    }
    SetState(_state);
}

void TolGoodsExchangeController::UpdateGoodExchangeView(int index, GoodsExchangeItemViewData& item) {
    item.GoodsNeed.clear();
    std::map<int, int> counted;
    for (const int good : _tradeGoodsService->GetTradeGood(index))
        item.GoodsNeed.push_back({_tolService->ResourceImage(static_cast<TolResources>(good), 1),
                                  _tradeGoodsService->HasGoods(good, ++counted[good])});
    std::vector<PlayerCurrency> reward;
    _tradeGoodsService->GetFruitTradeGoodsReward(VillageLevel(), index, reward);
    item.GoodsRewards = _tradeGoodsService->TryAdjustReward(reward);
    item.ID = index;
    // Read after `GetTradeGood`, which may have redrawn the row, so the check applies to the goods
    // listed above.
    item.Active = _tradeGoodsService->CanExchangeGoods(index);
    item.Animate = false;
}

void TolGoodsExchangeController::UpdateGoodsExchangeData(int index) {
    for (const auto& item : _state.GoodsViewData.GoodsExchangeData)
        if (item->ID == index) {
            // The order matters: the refill resets `Animate`, so the flag is set after it, and
            // `Dirtied` comes last because changing the object in place leaves its pointer the
            // same.
            UpdateGoodExchangeView(index, *item);
            item->Animate = true;
            item->Dirtied.Invoke();
            return;
        }
}

void TolGoodsExchangeController::OnTabSwitched(const VillageTabButtonViewData& tab) {
    const auto tree = _data->Get<TolCache>();
    // Tabs stay locked until the tutorial's `CollectRewardTask` is set; a click before that, or
    // without a cache, changes nothing.
    if (!tree || !tree->Tutorial.CollectRewardTask)
        return;
    _selectedTabType = tab.Type;
    SetViewDatas();
}

void TolGoodsExchangeController::OnTryRedeem(const std::shared_ptr<GoodsExchangeItemViewData>& item) {
    if (!item)
        return;
    // Checked against the current stock, not the `Active` flag of the view, which dates from the
    // last refill.
    if (!_tradeGoodsService->CanExchangeGoods(item->ID)) {
        _alertController->ShowAlert(Localize("AlertNotEnoughGoodsToTrade"), AlertType::Error);
        return;
    }
    _tradeGoodsService->ExchangeGoodsForChest(item->ID, VillageLevel());
    // Rebuilds all the slots, not just the traded one, since the goods spent may have been needed
    // by the others too.
    SetViewDatas();
}

void TolGoodsExchangeController::OnGoldExchangeClicked(const GoldExchangeItemViewData& item) {
    // `item.ID` is the position that `SetViewDatas` gave the pack, not the ID from the pack's
    // table row.
    _goldExchangeService->ExchangeGoldForCoins(item.ID, VillageLevel());
    SetViewDatas();
}

void TolGoodsExchangeController::OnCloseClicked() {
    _orchestrator->Close<TolGoodsExchangeController>();
    _signals->Fire(TolExchangePopupClosedSignal{});
}
