/*
 * Sells the gold exchange's packs and counts, in the tree's saved record, how often each was
 * taken. A pack goes by its position from 0 or by its ID, which is one more; the counts are
 * indexed by position. ExchangeGoldForCoins checks the reward, the limit and the gold, then
 * withdraws, deposits and counts the take. RefreshAmountsUsed sets the counts back when the
 * device's calendar day has changed.
 */
#include "treeoflife/exchange/TolGoldExchangeService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/exchange/TolGoldExchangeData.h"
#include "treeoflife/trade/TolTradeGoodsService.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(TolGoldExchangeService);

namespace {

/// The player's own calendar: the refresh and its countdown both follow it.
DateTime Local(DateTime time) {
    return time.InZone(ServerTime::DeviceUtcOffset());
}

} // namespace

std::shared_ptr<TolCache> TolGoldExchangeService::Cache() const {
    return _data->Get<TolCache>();
}

std::vector<TolGoldExchangeData> TolGoldExchangeService::GetGoldExchangeDatas() const {
    std::vector<TolGoldExchangeData> rows;
    for (const auto& row : _data->GetAll<TolGoldExchangeData>())
        rows.push_back(*row);
    return rows;
}

int TolGoldExchangeService::GetExchangeAmountLeft(int id) const {
    // A pack with 5 takes a day and 2 used gives 3. An AvailableAmount of 0 gives -1, so callers
    // must test for 0 and not for a positive number.
    for (const TolGoldExchangeData& pack : GetGoldExchangeDatas())
        if (pack.ID == id)
            return pack.AvailableAmount == 0 ? -1 : pack.AvailableAmount - GetAmountUsed(id);
    return 0;
}

int TolGoldExchangeService::GetAmountUsed(int id) const {
    const auto cache = Cache();
    // IDs start at 1 and the list at 0, so ID 3 reads Amounts[2]. A pack the list has not grown to
    // yet counts as never taken.
    if (!cache || id < 1 || id > static_cast<int>(cache->GoldExchange.Amounts.size()))
        return 0;
    return cache->GoldExchange.Amounts[id - 1];
}

void TolGoldExchangeService::GoldExchangePackUsed(int position) {
    const auto cache = Cache();
    if (!cache || position < 0)
        return;
    auto& amounts = cache->GoldExchange.Amounts;
    // The new entries start at zero: position 3 on an empty list makes four entries, and only the
    // last is counted up.
    if (position >= static_cast<int>(amounts.size()))
        amounts.resize(position + 1);
    ++amounts[position];
}

void TolGoldExchangeService::RefreshAmountsUsed() {
    const auto cache = Cache();
    if (!cache)
        return;
    auto& exchange = cache->GoldExchange;
    // The list only grows here; counts beyond the table's rows are kept.
    const size_t packs = GetGoldExchangeDatas().size();
    if (exchange.Amounts.size() < packs)
        exchange.Amounts.resize(packs);
    const DateTime now = Local(ServerTime::Now());
    const DateTime last = Local(exchange.LastRefresh);
    // The year is compared before the day of the year, so 1 January is due after 31 December
    // although the day number falls. A clock set back to an earlier day is not due.
    const bool due = exchange.LastRefresh == DateTime::MinValue() || now.Year() > last.Year() ||
                     (now.Year() == last.Year() && now.DayOfYear() > last.DayOfYear());
    // LastRefresh is left alone while the tutorial is active, so the refresh stays due for a later
    // call.
    if (!due || cache->Tutorial.Active())
        return;
    exchange.LastRefresh = ServerTime::Now();
    _tradeGoods->ResetAllTradeGoods();
    std::ranges::fill(exchange.Amounts, 0);
}

TimeSpan TolGoldExchangeService::TimeLeftForRefresh() const {
    const DateTime now = Local(ServerTime::Now());
    // Date() drops the time of day: at 22:30 the result is an hour and a half.
    return now.Date().AddDays(1) - now;
}

void TolGoldExchangeService::ExchangeGoldForCoins(int position, int currentVillage) {
    std::vector<PlayerCurrency> reward;
    if (!_tradeGoods->GetGoldTradeGoodsReward(currentVillage, position, reward))
        return;
    reward = _tradeGoods->TryAdjustReward(reward);
    const int id = position + 1;
    const auto packs = GetGoldExchangeDatas();
    const auto pack = std::ranges::find(packs, id, &TolGoldExchangeData::ID);
    // The -1 of a pack without a limit passes this test; only 0 stops the take.
    if (pack == packs.end() || GetExchangeAmountLeft(id) == 0) {
        _alerts->ShowAlert(Localize("AlertNotEnoughExchangePacks"), AlertType::Error);
        return;
    }
    if (_tolService->ResourceCount(TolResources::GoldBar) < pack->GoldBars) {
        _alerts->ShowAlert(Localize("AlertNotEnoughGold"), AlertType::Error);
        return;
    }
    const auto context = CurrencyOperationContext::TolExchangeGoldBar(id);
    // Gold is taken first, and nothing is paid or counted unless that succeeds.
    if (!_currency->TryWithdraw({context, {CurrencyType::TolGoldBar, pack->GoldBars}}))
        return;
    // These sums serve the animations and the report; the deposits are made one currency at a
    // time.
    int64_t coins = 0;
    int64_t energy = 0;
    for (const PlayerCurrency& currency : reward) {
        _currency->TryDeposit(currency, context);
        coins += currency.Type == CurrencyType::Coins ? currency.Count : 0;
        energy += currency.Type == CurrencyType::Energy ? currency.Count : 0;
    }
    if (coins > 0)
        _signals->Fire(StartCoinAnimationSignal{});
    if (energy > 0)
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Energy, energy}, true);
    GoldExchangePackUsed(position);
    _events->Enqueue("TolExchangeGold", Format("coins = {} :: gold bars = {}", coins, pack->GoldBars));
}
