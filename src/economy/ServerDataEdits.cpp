/*
 * Brings the local wallet up to date with edits that the server made, then puts returning rewards
 * aside for later payment. The JSON overload parses and hands over to the typed one, which
 * refreshes energy first, applies coin and energy edits in list order and holds the rewards last.
 * Edits from before the last verification are skipped in both lists. Coin amounts are converted to
 * the game's unit on the way.
 */
#include "economy/ServerDataEdits.h"

#include "core/Saturating.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/ReturningRewardsHolder.h"
#include "economy/ServerUpdates.h"
#include "economy/UpdateEnergyService.h"
#include "engine/di/Service.h"
#include "engine/json/JsonMapper.h"
#include "net/telemetry/EventQueue.h"

#include <cmath>

REGISTER_SERVICE(ServerDataEdits, IServerCurrencyEdits);

// If the JSON can't be read, this returns false before the wallet is touched.
bool ServerDataEdits::ApplyCurrencyEdits(const Json& dataEdits, DateTime lastVerified) {
    ServerUpdates updates;
    if (!ReadJson(dataEdits, updates))
        return false;
    ApplyCurrencyEdits(updates, lastVerified);
    return true;
}

void ServerDataEdits::ApplyCurrencyEdits(const ServerUpdates& updates, DateTime lastVerified) {
    constexpr int64_t CoinsAfterRepair = 10'000;

    const auto wallet = _library->Get<Currencies>();
    // A clock at MinValue has not been started yet. This has to come before the refresh, which
    // asks the wallet how much energy is due.
    for (DateTime* refillClock : {&wallet->LastUpdate, &wallet->RollsLastUpdate})
        if (*refillClock == DateTime::MinValue())
            *refillClock = ServerTime::Now();
    _updateEnergyService->RefreshTotalEnergy();

    for (const ServerCurrencyEdit& edit : updates.Currencies) {
        // An edit stamped exactly at `lastVerified` still counts; only earlier ones are dropped.
        if (edit.Time < lastVerified)
            continue;
        if (edit.Type == CurrencyType::Coins)
            ApplyCoins(*wallet, GetReducedCoinAmount(edit.Amount));
        else if (edit.Type == CurrencyType::Energy)
            _playerCurrencyService->TryDeposit(edit.Type, edit.Amount, CurrencyOperationContext::ReturningReward());
        else
            continue;
        // Reached only after a coin or energy edit, since the other types continue the loop above.
        if (wallet->Coins < 0)
            wallet->Coins = CoinsAfterRepair;
    }
    HoldReturningRewards(updates, lastVerified);
}

void ServerDataEdits::ApplyCoins(const Currencies& wallet, int64_t reduced) {
    if (reduced >= 1) {
        _playerCurrencyService->TryDeposit(CurrencyType::Coins, reduced, CurrencyOperationContext::ReturningReward());
        return;
    }

    // A raid never empties the wallet.
    constexpr float LargestShare = 0.64f;
    // With 1000 coins, a loss of 300 is taken whole. A loss of 1000 or more would leave nothing,
    // so 640 are taken instead and 360 stay. The sum saturates, so a huge loss can't wrap around
    // to a positive balance.
    const bool leavesCoins = Saturating::Add(wallet.Coins, reduced) > 0;
    const float taken = leavesCoins ? static_cast<float>(reduced) : static_cast<float>(wallet.Coins) * LargestShare;
    const int64_t loss = Saturating::Truncate(std::abs(taken));
    _playerCurrencyService->TryWithdraw({CurrencyOperationContext::GotRaided(), PlayerCurrency::Coins(loss)});
    _eventQueue->Enqueue("raided-while-offline",
                         Json::Object({{"coins", std::to_string(reduced)}, {"coins_adjusted", std::to_string(loss)}}));
}

void ServerDataEdits::HoldReturningRewards(const ServerUpdates& updates, DateTime lastVerified) {
    // Unpaid rewards stay, so a profile that was verified before they came must not bring them again.
    if (!_rewardsHolder->PendingRewards().empty())
        lastVerified = std::max(lastVerified, _rewardsHeldAt);
    // Set only after the check above, which needs the time of the previous call.
    _rewardsHeldAt = ServerTime::Now();

    for (const ServerCurrencyEdit& edit : updates.ReturningRewards) {
        const PlayerCurrency reward(edit.Type, edit.Amount);
        if (edit.Time >= lastVerified)
            _rewardsHolder->SetPendingRewards(edit.Legacy ? ReduceCoinAmount(reward) : reward);
    }
}

// The division truncates toward zero: with a divisor of 100, 250 becomes 2, -250 becomes -2 and 99
// becomes 0. A configured 0 falls back to the default divisor, and without a config the amount
// stays as it is.
int64_t ServerDataEdits::GetReducedCoinAmount(int64_t amount) const {
    const auto config = _library->Get<DynamicConfig>();
    if (!config)
        return amount;
    const int64_t divisor =
        config->CoinReducerAmount != 0 ? config->CoinReducerAmount : DynamicConfig::DefaultCoinReducerAmount;
    // Dividing the lowest int64_t by -1 would overflow, so that divisor is handled by a saturating
    // negation.
    return divisor == -1 ? Saturating::Subtract(0, amount) : amount / divisor;
}

PlayerCurrency ServerDataEdits::ReduceCoinAmount(const PlayerCurrency& currency) const {
    return currency.Type == CurrencyType::Coins ? PlayerCurrency::Coins(GetReducedCoinAmount(currency.Count))
                                                : currency;
}
