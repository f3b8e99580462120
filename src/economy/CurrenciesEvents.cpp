/*
 * Pays out prizes of spins and cards, remembers the last spin's outcome for the views, and queues
 * units for their build animation. Spin coins go one of two ways: AddSpinCoinPrize pays and shows
 * them at once, while DepositSpinCoinPrize pays them with the shown coins frozen until
 * ShowSpinCoinPrize releases them. Card coins follow the second way, with AddCardCoinPrize as the
 * release. Outcomes are recorded through SetLastSpinResult, which signals the listeners.
 */
#include "economy/CurrenciesEvents.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/CurrencyTweens.h"
#include "economy/IWalletScreens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "ui/anim/CoinAnimationSignals.h"

REGISTER_SERVICE(CurrenciesEvents);

void CurrenciesEvents::PlayClaimAnimation(const PlayerCurrency& currency, bool addToCustom) {
    if (currency.Count <= 0)
        return;
    // The coin animation is started without an amount, and addToCustom matters just for the other
    // currencies.
    if (currency.Type == CurrencyType::Coins)
        return _signals->Fire<StartCoinAnimationSignal>();
    _screens->PlayGainAnimation(currency.Type, currency.Count, addToCustom);
}

void CurrenciesEvents::SetLastSpinResult(SpinResultType type, int64_t amount) {
    // Both values are set before the signal goes out, because it carries neither and a listener
    // has to read them from here.
    LastSpinResultAmount = amount;
    _lastSpinResultType = type;
    _signals->Fire<LastSpinResultTypeSignal>();
}

void CurrenciesEvents::DepositSpinCoins(int64_t amount) {
    _currencyTweens->FreezeCoins(false);
    _playerCurrencyService->TryDeposit(CurrencyType::Coins, amount, CurrencyOperationContext::SpinReward());
    _signals->Fire(IncrementAchievementSignal{AchievementType::Coins, amount});
    Log::Info("Coins----- {}", amount);
}

void CurrenciesEvents::AddSpinCoinPrize(int64_t amount, int largeCoinSymbols) {
    if (amount == 0)
        return;
    DepositSpinCoins(amount);
    // One large symbol is enough: 0 gives SmallCoins, 1 or more gives LargeCoins.
    SetLastSpinResult(largeCoinSymbols >= 1 ? SpinResultType::LargeCoins : SpinResultType::SmallCoins, amount);
    _currencyTweens->FreezeCoins(false);
}

void CurrenciesEvents::DepositHeldCoins(int64_t amount) {
    // Nothing is frozen for 0, and the showing methods likewise skip 0. Both halves must therefore
    // get the same amount: a 0 passed to the second after a real deposit would leave the shown
    // coins frozen.
    if (amount == 0)
        return;
    // The freeze has to come before the deposit, or the shown coins could move with the new
    // balance before the reels or the card are done.
    _currencyTweens->FreezeCoins(true);
    _playerCurrencyService->TryDeposit(CurrencyType::Coins, amount, CurrencyOperationContext::SpinReward());
    _signals->Fire(IncrementAchievementSignal{AchievementType::Coins, amount});
    Log::Info("Coins----- {}", amount);
}

void CurrenciesEvents::DepositSpinCoinPrize(int64_t amount) {
    DepositHeldCoins(amount);
}

void CurrenciesEvents::ShowSpinCoinPrize(int64_t amount, int largeCoinSymbols) {
    if (amount == 0)
        return;
    _currencyTweens->FreezeCoins(false);
    SetLastSpinResult(largeCoinSymbols >= 1 ? SpinResultType::LargeCoins : SpinResultType::SmallCoins, amount);
}

void CurrenciesEvents::DepositCardCoinPrize(int64_t amount) {
    DepositHeldCoins(amount);
}

void CurrenciesEvents::AddCardCoinPrize(int64_t amount, Vec2 from) {
    if (amount == 0)
        return;
    _currencyTweens->FreezeCoins(false);
    _signals->Fire(StartCoinAnimationSignal{.Position = from, .UseWorldPosition = true});
    _screens->EndSpinAnimation();
}

void CurrenciesEvents::ScheduleSpinEnergyPrize(int amount) {
    // An amount of 0 leaves the previous outcome in place and sends no signal.
    if (amount == 0)
        return;
    SetLastSpinResult(SpinResultType::Energy, amount);
    Log::Info("Energy----- {}", amount);
}

void CurrenciesEvents::ScheduleSpinShieldPrize(int amount) {
    if (amount == 0)
        return;
    SetLastSpinResult(SpinResultType::Shields, amount);
    _data->Get<GameStats>()->TotalShields += amount;
    _signals->Fire(IncrementAchievementSignal{AchievementType::Shields, amount});
    Log::Info("Shield----- {}", amount);
}

void CurrenciesEvents::AddSpinAttackPrize(bool isDouble) {
    SetLastSpinResult(isDouble ? SpinResultType::DoubleAttack : SpinResultType::Attack, 0);
    Log::Info("Attack-----");
}

void CurrenciesEvents::AddSpinRaidPrize(bool isDouble) {
    SetLastSpinResult(isDouble ? SpinResultType::DoubleRaid : SpinResultType::Raid, 0);
    Log::Info("Raid-----");
}

ChestType CurrenciesEvents::AddChestPrize() {
    ShowChestPrize();
    return DepositChestPrize();
}

ChestType CurrenciesEvents::DepositChestPrize() {
    // While the chest mania runs, its chest.
    ChestType chest = _screens->EventSpinChest().value_or(ChestType::BRONZE);
    const auto prize = PlayerCurrency::Chest(chest);
    // A chest type without a prize falls back to bronze here as well as in the deposit below, so
    // that the returned type matches what was paid.
    if (!prize)
        chest = ChestType::BRONZE;
    _playerCurrencyService->TryDeposit(prize.value_or(PlayerCurrency::BronzeChest(1)),
                                       CurrencyOperationContext::SpinReward());
    Log::Info("Chest-----");
    return chest;
}

int CurrenciesEvents::GetSpinBetValue(int index) const {
    // With three bet values the highest index is 2, so -1 and 5 both give the first value. The
    // list must hold at least one, since at(0) throws on an empty one.
    return _currenciesSettings->SpinBetValues.at(index >= 0 && index <= GetMaxSpinBetIndex() ? index : 0);
}

int CurrenciesEvents::GetSpinBetValue(SpinnerType type) const {
    const auto wallet = _data->Get<Currencies>();
    return GetSpinBetValue(wallet ? wallet->SpinBetIndex : 0);
}

int CurrenciesEvents::GetMaxSpinBetIndex() const {
    return static_cast<int>(_currenciesSettings->SpinBetValues.size()) - 1;
}

bool CurrenciesEvents::UnitUpgradeEvent(int64_t cost, int unitIndex, bool alreadyUpgraded) {
    // A balance equal to the cost is enough: 500 coins pay for a cost of 500.
    if (_playerCurrencyService->GetCount(CurrencyType::Coins) < cost) {
        _screens->WarnOutOfCoins();
        return false;
    }
    AddBuildingToQueue(unitIndex, alreadyUpgraded);
    return true;
}

void CurrenciesEvents::AddBuildingToQueue(int unitIndex, bool alreadyUpgraded) {
    // A unit is queued once. Adding it again keeps the first entry, with its alreadyUpgraded flag.
    if (std::ranges::count(_unitIndexBuilding, unitIndex, &UnitBuildingAnimIndex::Index) == 0)
        _unitIndexBuilding.push_back({unitIndex, alreadyUpgraded});
}

void CurrenciesEvents::RemoveUnit(int unitIndex) {
    std::erase_if(_unitIndexBuilding,
                  [unitIndex](const UnitBuildingAnimIndex& unit) { return unit.Index == unitIndex; });
}
