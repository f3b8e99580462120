#pragma once

#include "economy/CurrencySignals.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/base/Math.h"
#include "engine/di/Inject.h"

class CurrencyTweens;
class IWalletScreens;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct CurrenciesSettings;

/// Fired whenever the last result is set, even to what it was.
struct LastSpinResultTypeSignal {};

struct UnitBuildingAnimIndex {
    int Index = 0;
    bool Upgraded = false;
};

/// The currency side of showing a reward, and of a spin's prize.
class CurrenciesEvents {
public:
    int64_t LastSpinResultAmount = 0;

    /// Only shows the gain, of coins, lives, gems or team tokens. The caller deposits it.
    void PlayClaimAnimation(const PlayerCurrency& currency, bool addToCustom);

    SpinResultType LastSpinResultType() const { return _lastSpinResultType; }
    void AddSpinCoinPrize(int64_t amount, int largeCoinSymbols);
    /// The slot machine's coins are paid as the spin is charged, so that no save or crash between the two parts them;
    /// the shown coins hold still until the reels have stopped, when `ShowSpinCoinPrize` lets them count up.
    void DepositSpinCoinPrize(int64_t amount);
    void ShowSpinCoinPrize(int64_t amount, int largeCoinSymbols);
    /// The card dealer's coins are paid as the deal is charged, so that no save or crash between the two parts them;
    /// the shown coins hold still until the card has turned, when `AddCardCoinPrize` flies them from it.
    void DepositCardCoinPrize(int64_t amount);
    void AddCardCoinPrize(int64_t amount, Vec2 from);
    /// These two record the prize, and deposit nothing.
    void ScheduleSpinEnergyPrize(int amount);
    void ScheduleSpinShieldPrize(int amount);
    void AddSpinAttackPrize(bool isDouble);
    void AddSpinRaidPrize(bool isDouble);
    ChestType AddChestPrize();
    /// The two halves of `AddChestPrize`, for the slot machine, which pays its chest with the spin's charge and shows
    /// it when the reels have stopped.
    ChestType DepositChestPrize();
    void ShowChestPrize() { SetLastSpinResult(SpinResultType::Chest, 0); }
    void ClearLastSpinResults() { SetLastSpinResult(SpinResultType::None, 0); }

    /// The first bet value for an index that is out of range.
    int GetSpinBetValue(int index) const;
    int GetSpinBetValue(SpinnerType type) const;
    int GetMaxSpinBetIndex() const;

    /// Queues a unit's build animation if the player can pay for it, and otherwise warns. Charges nothing.
    bool UnitUpgradeEvent(int64_t cost, int unitIndex, bool alreadyUpgraded);
    void AddBuildingToQueue(int unitIndex, bool alreadyUpgraded);
    void RemoveUnit(int unitIndex);
    const std::vector<UnitBuildingAnimIndex>& GetBuildingUnits() const { return _unitIndexBuilding; }

private:
    void SetLastSpinResult(SpinResultType type, int64_t amount);
    void DepositSpinCoins(int64_t amount);
    /// Pays the coins and holds the shown coins where they are.
    void DepositHeldCoins(int64_t amount);

    Inject<Library> _data;
    Inject<CurrenciesSettings> _currenciesSettings;
    Inject<SignalBus> _signals;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<IWalletScreens> _screens;
    std::vector<UnitBuildingAnimIndex> _unitIndexBuilding;
    SpinResultType _lastSpinResultType = SpinResultType::None;
};
