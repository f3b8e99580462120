/*
 * Runs the goods trade on the rows stored in `TolCache`, one list of resource values per slot.
 * Reading a slot can redraw and store its row, which is why even the checks are not const. A trade
 * reads the row, looks up the reward, checks the goods, withdraws them, deposits the adjusted
 * reward and draws the next row. Signals, animations and telemetry follow the payment.
 */
#include "treeoflife/trade/TolTradeGoodsService.h"

#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/trade/TolTradeGoodsDistributor.h"
#include "ui/anim/CoinAnimationSignals.h"

#include <map>
#include <numeric>

REGISTER_SERVICE(TolTradeGoodsService);

namespace {

// Turns a list of units into amounts per good: {2, 2, 3} becomes two of 2 and one of 3. Checking
// unit by unit would let a single 2 satisfy both.
std::map<int, int> CountUnits(const std::vector<int>& row) {
    std::map<int, int> counts;
    for (const int good : row)
        ++counts[good];
    return counts;
}

} // namespace

std::shared_ptr<TolCache> TolTradeGoodsService::Cache() const {
    return _data->Get<TolCache>();
}

bool TolTradeGoodsService::IsShort(const std::vector<int>& row, int index) {
    // This adds up the resource values, not the number of units. An empty row sums to 0 and is
    // short in every slot. With values of 1 or more, a full row of `index` + 1 units always sums
    // to more than `index`.
    return std::accumulate(row.begin(), row.end(), 0) <= index;
}

std::vector<int> TolTradeGoodsService::GetTradeGood(int index) {
    const auto cache = Cache();
    if (!cache || index < 0 || index >= static_cast<int>(cache->TradeGoods.RequirementType.size()))
        return {};
    // A reference into the cache, so that a redrawn row is stored and the next read returns the
    // same goods. The caller gets a copy, which a later redraw does not change.
    std::vector<int>& row = cache->TradeGoods.RequirementType[index];
    if (IsShort(row, index))
        row = _distributor->Refresh(index);
    return row;
}

bool TolTradeGoodsService::HasGoods(int type, int amount) const {
    return _tolService->ResourceCount(static_cast<TolResources>(type)) >= amount;
}

bool TolTradeGoodsService::CanExchangeGoods(int index) {
    return std::ranges::all_of(CountUnits(GetTradeGood(index)),
                               [this](const auto& unit) { return HasGoods(unit.first, unit.second); });
}

// Each slot is checked on its own against the same stock. If two slots both ask for the one fruit
// the player has, both count, although trading one uses up the goods for the other.
int TolTradeGoodsService::AvailableFullExchangeCount() {
    int count = 0;
    for (int index = 0; index < SlotCount; ++index)
        count += CanExchangeGoods(index) ? 1 : 0;
    return count;
}

bool TolTradeGoodsService::ExchangeGoodsForChest(int index, int villageLvl) {
    const auto cache = Cache();
    if (!cache)
        return false;
    // The row that is checked is the row that is traded: a short row would be drawn anew on the next read.
    const std::vector<int> row = GetTradeGood(index);
    std::vector<PlayerCurrency> reward;
    // The reward is looked up before anything is withdrawn, so a missing reward row ends the trade
    // with the goods still in place.
    if (!GetFruitTradeGoodsReward(villageLvl, index, reward))
        return false;
    if (!std::ranges::all_of(CountUnits(row), [this](const auto& unit) { return HasGoods(unit.first, unit.second); }))
        return false;
    // The goods go first, so that nothing is paid for goods that could not be taken.
    for (const int good : row)
        if (const auto currency = PlayerCurrencyService::ToCurrency(static_cast<TolResources>(good)))
            _currency->TryWithdraw({CurrencyOperationContext::TolExchangeForChest(), {*currency, 1}});
    const std::vector<PlayerCurrency> adjusted = TryAdjustReward(reward);
    for (const PlayerCurrency& currency : adjusted)
        _currency->TryDeposit(currency, CurrencyOperationContext::TolTrade(index));
    // The row just traded is replaced whether or not it counts as short, so the slot asks for a
    // new draw next time.
    ResetTradeGoods(index);
    _signals->Fire(TolChestClaimedSignal{});

    // These totals come from the adjusted reward, so the animation and the telemetry show the
    // amounts after scaling. Other currencies are deposited above but not counted here.
    int64_t coins = 0;
    int64_t energy = 0;
    for (const PlayerCurrency& currency : adjusted) {
        coins += currency.Type == CurrencyType::Coins ? currency.Count : 0;
        energy += currency.Type == CurrencyType::Energy ? currency.Count : 0;
    }
    if (coins > 0)
        _signals->Fire(StartCoinAnimationSignal{});
    if (energy > 0)
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Energy, energy}, true);
    _events->Enqueue("TolExchangeChest", Format("coins = {} :: energy = {}", coins, energy));
    // `GetCurrentMultiplier` looks up its row by this count, which grows only when a trade reaches
    // its end.
    ++cache->TradeAttempt;
    return true;
}

// On failure `reward` is left as it was, so a caller that passes an empty list and ignores the
// result still holds an empty list.
bool TolTradeGoodsService::GetFruitTradeGoodsReward(int currentVillage, int order,
                                                    std::vector<PlayerCurrency>& reward) const {
    const auto found = _rewards->GetClosestRewardItems(
        RewardTarget::TolTradeReward(currentVillage, RewardTarget::TolTradeType::Fruits, order));
    if (!found)
        return false;
    reward = *found;
    return true;
}

// Works like the fruit lookup, but on the gold bar rows, where `order` is the position of the
// pack.
bool TolTradeGoodsService::GetGoldTradeGoodsReward(int currentVillage, int order,
                                                   std::vector<PlayerCurrency>& reward) const {
    const auto found = _rewards->GetClosestRewardItems(
        RewardTarget::TolTradeReward(currentVillage, RewardTarget::TolTradeType::GoldBar, order));
    if (!found)
        return false;
    reward = *found;
    return true;
}

std::vector<PlayerCurrency> TolTradeGoodsService::TryAdjustReward(const std::vector<PlayerCurrency>& reward) const {
    std::vector<PlayerCurrency> adjusted;
    for (const PlayerCurrency& currency : reward)
        adjusted.push_back(_adjustment->AdjustCoinsByCoef(currency, false, 0));
    return adjusted;
}

// Unlike `GetTradeGood`, this draws a new row even when the stored one is long enough. An index
// without a stored row is ignored and sends no event.
void TolTradeGoodsService::ResetTradeGoods(int index) {
    const auto cache = Cache();
    if (!cache || index < 0 || index >= static_cast<int>(cache->TradeGoods.RequirementType.size()))
        return;
    cache->TradeGoods.RequirementType[index] = _distributor->Refresh(index);
    _events->Enqueue("TolRefreshTradeGoods");
}

void TolTradeGoodsService::ResetAllTradeGoods() {
    const auto cache = Cache();
    if (!cache)
        return;
    // Clearing first leaves exactly `SlotCount` rows whatever was stored before. In this class the
    // list grows only here; the other methods replace rows that already exist.
    cache->TradeGoods.RequirementType.clear();
    for (int index = 0; index < SlotCount; ++index)
        cache->TradeGoods.RequirementType.push_back(_distributor->Refresh(index));
}

int TolTradeGoodsService::RefreshCostForItem(int type) {
    switch (type) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5: return 3;
    default: return 0;
    }
}

TradeChestMultiplier TolTradeGoodsService::GetTradeGoodsMultiplier(int attempt) const {
    std::vector<TolTradeGoodsDataMultiplier> rows;
    for (const auto& row : _data->GetAll<TolTradeGoodsDataMultiplier>())
        rows.push_back(*row);
    // After sorting, the last row that does not exceed `attempt` wins. With rows at 0, 5 and 10,
    // attempt 7 ends on the row for 5. The stable sort lets the later loaded row win when two
    // share an attempt.
    std::ranges::stable_sort(rows, {}, &TolTradeGoodsDataMultiplier::Attempt);
    TradeChestMultiplier multiplier{1, 1};
    for (const TolTradeGoodsDataMultiplier& row : rows)
        if (row.Attempt <= attempt)
            multiplier = row.Multiplier;
    return multiplier;
}

TradeChestMultiplier TolTradeGoodsService::GetCurrentMultiplier() const {
    const auto cache = Cache();
    return GetTradeGoodsMultiplier(cache ? cache->TradeAttempt : 0);
}
