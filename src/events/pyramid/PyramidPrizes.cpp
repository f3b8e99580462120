/*
 * Pays the coins of a pyramid spin and feeds them to the current mission. TryAddPrizes handles a
 * normal spin at once, but for three BonusWheel symbols it only reports that outcome, and
 * PayBonusWheel then does the paying and the mission step. The streak of jackpot symbols lives
 * across spins and is used for telemetry.
 */
#include "events/pyramid/PyramidPrizes.h"

#include "data/currency/PlayerCurrency.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/pyramid/PyramidService.h"
#include "net/telemetry/EventQueue.h"
#include "ui/anim/CoinAnimationSignals.h"

REGISTER_SERVICE(PyramidPrizes);

namespace {

constexpr int CoinAnimationOrder = 1500;

} // namespace

void PyramidPrizes::TrackJackpots(const SpinResult& reels) {
    const bool mummy = reels.GetCount(SpinResultType::Mummy) > 0;
    const bool cleo = reels.GetCount(SpinResultType::Cleo) == 3;
    const bool wheel = reels.GetCount(SpinResultType::BonusWheel) == 3;
    // One spin without any of the three results ends the streak. A single Mummy is enough to keep
    // it going, while Cleo and BonusWheel need three symbols.
    if (!mummy && !cleo && !wheel) {
        _jackpotStreak.clear();
        return;
    }
    if (mummy)
        _jackpotStreak.push_back(SpinResultType::Mummy);
    if (cleo)
        _jackpotStreak.push_back(SpinResultType::Cleo);
    if (wheel)
        _jackpotStreak.push_back(SpinResultType::BonusWheel);
    // The list is not emptied after a report: the third jackpot in a row sends three names, a
    // fourth sends four.
    if (_jackpotStreak.size() >= 3) {
        Json names = Json::Array();
        for (const SpinResultType symbol : _jackpotStreak)
            names.Add(std::string(ToString(symbol)));
        _telemetry->Enqueue("pyramid_repeated_jackpot", std::move(names));
    }
}

PyramidPrizes::Outcome PyramidPrizes::TryAddPrizes(const PyramidPrizeSpin& spin) {
    TrackJackpots(spin.Result);
    // Returns before any deposit or mission step, so that PayBonusWheel does both once and the
    // spin is not counted twice.
    if (spin.Result.GetCount(SpinResultType::BonusWheel) == 3)
        return Outcome::BonusWheel;
    // A normal win comes at the large scale of coins and is paid at the wallet's.
    int64_t paid = 0;
    if (spin.CoinsEarned >= 1) {
        paid = NormalWin(spin.CoinsEarned);
        _currency->TryDeposit({CurrencyOperationContext::SpinReward(), PlayerCurrency::Coins(paid)});
    }
    // The mission is fed the reduced amount that was paid, not the earned one. With 0 paid, a
    // mission that counts spins still moves.
    return _pyramid->ProgressMission(paid, false) ? Outcome::MissionStep : Outcome::Done;
}

int64_t PyramidPrizes::NormalWin(int64_t coinsEarned) const {
    return _adjustment->ReduceCoinAmount(coinsEarned);
}

PyramidPrizes::Outcome PyramidPrizes::NoPrize() {
    return _pyramid->ProgressMission(0, false) ? Outcome::MissionStep : Outcome::Done;
}

PyramidPrizes::Outcome PyramidPrizes::PayBonusWheel(const PyramidPrizeSpin& spin) {
    _currency->TryDeposit({CurrencyOperationContext::SpinReward(), PlayerCurrency::Coins(spin.CoinsEarned)});
    _signals->Fire(StartCoinAnimationSignal{
        .UnitIndex = -1, .SortingOrder = CoinAnimationOrder, .Destination = CoinAnimationDestinationTypes::Pyramid});
    // The flag is what lets a BonusWheel mission move; a Spin mission counts this call as one
    // spin.
    return _pyramid->ProgressMission(spin.CoinsEarned, true) ? Outcome::MissionStep : Outcome::Done;
}
