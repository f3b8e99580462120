#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/di/Inject.h"
#include "treeoflife/trade/TolTradeGoodsData.h"

#include <memory>
#include <vector>

class CurrenciesEvents;
class CurrencyAdjustmentService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class RewardService;
class SignalBus;
class TolService;
class TolTradeGoodsDistributor;
struct TolCache;

/// The goods trade: three slots, each asking for a drawn set of fruit and paying a row of the reward table.
class TolTradeGoodsService {
public:
    static constexpr int SlotCount = 3;

    /// The slot's units; a row that asks for too little is drawn again first. Nothing for a slot that is not stored.
    std::vector<int> GetTradeGood(int index);
    bool HasGoods(int type, int amount) const;
    bool CanExchangeGoods(int index);
    /// How many of the three slots the player can afford.
    int AvailableFullExchangeCount();
    /// Trades the slot: takes its goods, pays its reward and draws a new row. False, with nothing changed, when the
    /// slot has no reward at that village level or the goods are short.
    bool ExchangeGoodsForChest(int index, int villageLvl);
    bool GetFruitTradeGoodsReward(int currentVillage, int order, std::vector<PlayerCurrency>& reward) const;
    bool GetGoldTradeGoodsReward(int currentVillage, int order, std::vector<PlayerCurrency>& reward) const;
    /// The reward as it is shown and paid: coins scaled to the chapter.
    std::vector<PlayerCurrency> TryAdjustReward(const std::vector<PlayerCurrency>& reward) const;
    void ResetTradeGoods(int index);
    void ResetAllTradeGoods();
    static int RefreshCostForItem(int type);
    /// The multipliers of the row with the most trades up to `attempt`, else 1 and 1. No trade applies them.
    TradeChestMultiplier GetTradeGoodsMultiplier(int attempt) const;
    TradeChestMultiplier GetCurrentMultiplier() const;

private:
    std::shared_ptr<TolCache> Cache() const;
    static bool IsShort(const std::vector<int>& row, int index);

    Inject<Library> _data;
    Inject<TolService> _tolService;
    Inject<TolTradeGoodsDistributor> _distributor;
    Inject<SignalBus> _signals;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<EventQueue> _events;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<RewardService> _rewards;
};
