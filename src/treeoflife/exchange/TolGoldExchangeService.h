#pragma once

#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"

#include <memory>
#include <vector>

class AlertController;
class CurrenciesEvents;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
class TolService;
class TolTradeGoodsService;
struct TolCache;
struct TolGoldExchangeData;

/// The gold exchange: packs that take gold bars, each a limited number of times a day.
class TolGoldExchangeService {
public:
    std::vector<TolGoldExchangeData> GetGoldExchangeDatas() const;
    /// 0 for no such pack, -1 for a pack without a limit.
    int GetExchangeAmountLeft(int id) const;
    int GetAmountUsed(int id) const;
    void GoldExchangePackUsed(int position);
    /// Once a local day, unless the tutorial runs: the takes start again and the trade slots are drawn anew.
    void RefreshAmountsUsed();
    /// Until the next local midnight.
    TimeSpan TimeLeftForRefresh() const;
    /// Takes a pack; an alert says why it could not be taken.
    void ExchangeGoldForCoins(int position, int currentVillage);

private:
    std::shared_ptr<TolCache> Cache() const;

    Inject<Library> _data;
    Inject<AlertController> _alerts;
    Inject<TolService> _tolService;
    Inject<SignalBus> _signals;
    Inject<EventQueue> _events;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerCurrencyService> _currency;
    Inject<TolTradeGoodsService> _tradeGoods;
};
