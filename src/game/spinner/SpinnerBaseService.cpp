/*
 * Prices a spin and charges for it, sets the reel animation factor, and turns the dealer's current
 * result into coins, other prizes and a text to show. TrySpin takes its price from CheckIfCanSpin,
 * and AddPrize branches by spinner type. The prize methods take no spin as a parameter but ask the
 * dealer, so it must still hold the result when they run. Coin amounts come from the village
 * level's table or the server's values and then meet the bet; the table path also applies a server
 * multiplier, where zero means no change.
 */
#include "game/spinner/SpinnerBaseService.h"

#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/kinds/TlEventType.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/IChapterProgress.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "events/core/TlEventDescriptor.h"
#include "events/pyramid/PyramidService.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinEventData.h"
#include "game/spinner/SpinnerConfigs.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/settings/PyramidSettings.h"
#include "shell/settings/SpinSettings.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(SpinnerBaseService);

namespace {

/// The entry for `count` reels: the last one when the row has fewer; nothing for no reel.
int64_t EntryFor(const std::vector<int>& amounts, int count) {
    // Both tests guard the index below: an empty row would make it 0 - 1, which wraps to a huge
    // size_t, and so would a negative count once converted.
    if (count <= 0 || amounts.empty())
        return 0;
    // With amounts {100, 300}, a count of 1 reads index 0 and gives 100, while 3 is cut to 2 and
    // gives 300.
    return amounts[std::min<size_t>(count, amounts.size()) - 1];
}

} // namespace

// `cost` is filled before the wallet is asked, so the caller has the price even when the answer is
// false.
bool SpinnerBaseService::CheckIfCanSpin(SpinnerType type, PlayerCurrency& cost) const {
    switch (type) {
    case SpinnerType::Pyramid: cost = PlayerCurrency::Coins(_pyramid->GetBetValue()); break;
    case SpinnerType::Regular: cost = PlayerCurrency::Energy(_bets->GetBetValue(SpinnerType::Regular)); break;
    // A type without a price clears `cost`, so no earlier price stays in the caller's variable.
    default: cost = {}; return false;
    }
    return _playerCurrency->CanWithdraw(cost);
}

// The && matters: the withdrawal is tried after the check has filled `cost` and approved it. False
// can come from either step.
bool SpinnerBaseService::TrySpin(SpinnerType type) {
    PlayerCurrency cost;
    return CheckIfCanSpin(type, cost) && _playerCurrency->TryWithdraw({CurrencyOperationContext::SpinCost(), cost});
}

// The factor starts from a default and each decrement that applies scales it by 1 - decrement. A
// base of 1 with decrements of 0.1 and 0.2 ends at 1 * 0.9 * 0.8 = 0.72. Missing upgrades or a
// missing wallet skip their own step.
float SpinnerBaseService::GetSpinnerReelSpeedup(SpinnerType type) const {
    if (type == SpinnerType::Pyramid)
        return _pyramidSettings->DefaultSpeedup;
    if (type != SpinnerType::Regular)
        return 1.0f;
    const bool cards = _mainMechanic->GetMechanic() == MechanicType::Cards;
    float speedup = cards ? _settings->CardsDefaultSpeedup : _settings->DefaultSpeedup;
    const auto upgrades = _data->Get<Upgrades>();
    // The comparison is strict: a village exactly at the threshold keeps the base factor.
    if (upgrades && upgrades->VillageLevel > _settings->VillageLevelSpeedupAfter)
        speedup *= 1 - _settings->VillageLevelSpeedupDecrement;
    const auto wallet = _data->Get<Currencies>();
    if (wallet && wallet->Energy > _settings->TurnOnSpeedAfter) {
        const std::vector<float>& decrements =
            cards ? _settings->CardAnimationTimeDecrement : _settings->SpinReelAnimationTimeDecrement;
        // The bet index comes from the wallet and the list from the settings, so their lengths
        // need not agree. An index outside the list leaves the factor as it is.
        if (wallet->SpinBetIndex >= 0 && wallet->SpinBetIndex < std::ssize(decrements))
            speedup *= 1 - decrements[wallet->SpinBetIndex];
    }
    return speedup;
}

bool SpinnerBaseService::AddPrize(SpinnerType type, bool isAutoSpin, SpinnerCoinsEarned& coinsEarned,
                                  std::string& reward) {
    // Both outputs are reset first, so an early false leaves nothing from the previous spin in
    // them.
    coinsEarned = {};
    reward.clear();
    switch (type) {
    case SpinnerType::Pyramid: return AddPyramidPrize(reward);
    case SpinnerType::Regular: return AddRegularPrize(coinsEarned, reward);
    default: return false;
    }
}

bool SpinnerBaseService::AddPyramidPrize(std::string& reward) {
    const SpinData spin = _dealer->GetCurrentSpin();
    if (spin.IsEmpty())
        return false;
    // The signal goes out before the result is judged, so a three-reel spin that wins nothing is
    // announced too.
    if (spin.Reels.size() == 3)
        _signals->Fire(PyramidSpinExecuted{spin, SpinnerType::Pyramid});
    // This comes before the coin test, because a bonus wheel counts as a reward even when
    // CoinsEarned is below 1.
    if (spin.AreAll(SpinResultType::BonusWheel)) {
        reward = "Bonus Wheel";
        return true;
    }
    if (spin.CoinsEarned < 1)
        return false;
    reward = std::to_string(spin.CoinsEarned);
    return true;
}

// The coins are paid first and their amount becomes the text; a triple may then add its own prize
// and replace that text. The event record is filled along the way and is sent at the end, whether
// or not anything was won.
bool SpinnerBaseService::AddRegularPrize(SpinnerCoinsEarned& coinsEarned, std::string& reward) {
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    SpinEventData record;
    coinsEarned = AddCoinReward();
    if (coinsEarned.Regular > 0) {
        reward = std::to_string(coinsEarned.Regular);
        _audio->PlaySound("SlotReward");
    }
    record.Coins = coinsEarned.Total;
    record.SpinBet = bet;
    // Cleared on each regular spin, so that an earlier attack does not leave it set; the attack
    // case below sets it again.
    _postponeSpinDataEvent = false;
    _signals->Fire(ProgressPiggyBankSignal{.Coins = coinsEarned.Total, .Spins = bet});

    const SpinData spin = _dealer->GetCurrentSpin();
    // No triple becomes None and falls to the default case, which leaves the coin text alone.
    switch (_dealer->AnyTrippleResult().value_or(SpinResultType::None)) {
    case SpinResultType::Raid:
    case SpinResultType::DoubleRaid: {
        const bool isDouble = _dealer->IsResult(SpinResultType::DoubleRaid);
        _currenciesEvents->AddSpinRaidPrize(isDouble);
        record.Raid = true;
        reward = Localize(isDouble ? "DoubleRaid" : "Raid");
        break;
    }
    case SpinResultType::Attack:
    case SpinResultType::DoubleAttack: {
        const bool isDouble = _dealer->IsResult(SpinResultType::DoubleAttack);
        _postponeSpinDataEvent = true;
        _currenciesEvents->AddSpinAttackPrize(isDouble);
        record.Attack = true;
        reward = Localize(isDouble ? "DoubleAttack" : "Attack");
        break;
    }
    case SpinResultType::Shields: {
        const int amount = GetCurrentSpinShieldAmount();
        _currenciesEvents->ScheduleSpinShieldPrize(amount);
        record.Shields = amount;
        reward = Localize("Shield");
        break;
    }
    case SpinResultType::Energy: {
        double multiplier = 0;
        if (const auto multipliers = _config->GetMultiplierConfig())
            multiplier = multipliers->SpinnerEnergy;
        // Starting with int64_t keeps the whole product in 64 bits until it is narrowed. A bet of
        // 3 with an EnergyReward of 1 gives 3 * 1 * 10 = 30; a multiplier of 1.5 makes it 45, and
        // a multiplier of 0 leaves 30.
        const int energy =
            Saturating::Narrow<int>(Multiplied(int64_t{bet} * spin.EnergyReward() * ENERGY_VALUE, multiplier));
        _currenciesEvents->ScheduleSpinEnergyPrize(energy);
        record.Energy = energy;
        reward = Localize("Spins");
        if (const auto stats = _data->Get<GameStats>())
            stats->TotalEnergies += energy;
        break;
    }
    case SpinResultType::Festival:
        // With no festival event found, the case changes nothing and `reward` keeps what the coin
        // step left.
        if (const auto festival = _events->TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent)) {
            reward = FestivalRewardText(*festival);
            _signals->Fire(TripleFestivalReward{});
        }
        break;
    // The call that adds the chest sits inside the text expression: its result names the chest to
    // show.
    case SpinResultType::Chest: reward = Localize(ToString(_currenciesEvents->AddChestPrize())); break;
    default: break;
    }

    _sonderTelemetry->Log("totalspins");
    _eventQueue->Enqueue("spin", ToJson(record));
    if (spin.Reels.size() == 3)
        _signals->Fire(PyramidSpinExecuted{spin, SpinnerType::Regular});
    // False means there is no text to show; the payments, telemetry and signals above have
    // happened all the same.
    return !reward.empty();
}

// An event type not listed gives an empty text, which AddRegularPrize then reports as no reward.
std::string SpinnerBaseService::FestivalRewardText(TlEventType festival) {
    switch (festival) {
    case TlEventType::SunnyDays: return Localize("Sun");
    case TlEventType::MusicNights:
    case TlEventType::NewbieFestival: return Localize("Guitar");
    case TlEventType::SportEvent: return Localize("Ball");
    case TlEventType::MotorEvent: return Localize("Wheel");
    case TlEventType::NewYears: return Localize("Fireworks");
    case TlEventType::Christmas: return Localize("Ornaments");
    default: return {};
    }
}

// The bet is applied before the multiplier, so rounding happens once, on the full amount: 1000
// table coins at a bet of 3 are 3000, and a multiplier of 1.5 makes 4500.
SpinnerCoinsEarned SpinnerBaseService::AddCoinReward() {
    const SpinData spin = _dealer->GetCurrentSpin();
    if (spin.IsEmpty())
        return {};
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    const int amount =
        Saturating::Narrow<int>(Multiplied(Saturating::Multiply(TableCoins(spin), bet), SpinnerCoinsMultiplier()));
    if (const auto stats = _data->Get<GameStats>())
        stats->TotalCoins = Saturating::Add(stats->TotalCoins, amount);
    _currenciesEvents->AddSpinCoinPrize(amount, spin.LargeCoins());
    return {.Total = amount, .Companion = 0, .Regular = amount};
}

int SpinnerBaseService::GetCurrentSpinShieldAmount() const {
    // The dealer's shield count becomes minutes here: 3 shields of 60 minutes each give 180.
    return _dealer->GetCurrentSpin().ShieldReward() * _gameSettings->ShieldAmountMinutes;
}

SpinnerType SpinnerBaseService::GetSpinnerType() const {
    return _orchestrator->IsEventSpinnerOpen() ? SpinnerType::Pyramid : SpinnerType::Regular;
}

std::optional<SpinnerDataValue> SpinnerBaseService::GetSpinnerValueConfig(int chapterId) const {
    const auto config = _data->Get<DynamicConfig>();
    // The test for an empty list also protects back() below, which needs at least one row.
    if (!config || config->Get(DynamicConfigKeys::SpinnerValues).empty())
        return std::nullopt;
    const auto row =
        std::ranges::find(config->Get(DynamicConfigKeys::SpinnerValues), chapterId, &SpinnerDataValue::Chapter);
    return row != config->Get(DynamicConfigKeys::SpinnerValues).end()
               ? *row
               : config->Get(DynamicConfigKeys::SpinnerValues).back();
}

// The server's values are tried first, when they are switched on, a chapter is unlocked and a row
// exists. If any of these is missing, the village table decides.
SpinnerCoinsEarned SpinnerBaseService::GetTotalCoinsEarned() const {
    const SpinData spin = _dealer->GetCurrentSpin();
    if (spin.IsEmpty())
        return {};
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    if (_config->UseSpinnerValues()) {
        const auto chapter = _chapters->GetLatestUnlockedChapterId();
        if (const auto values = chapter ? GetSpinnerValueConfig(*chapter) : std::nullopt) {
            const int64_t sum =
                int64_t{values->GetLargeCoinAmount(spin.LargeCoins())} + values->GetSmallCoinAmount(spin.SmallCoins());
            // A sum of -1 sends the spin on to the table: one large coin with LC1 at -1 and no
            // small coins gives -1 + 0. A sum of 0 is taken as a real result.
            if (sum != -1) {
                const int total = Saturating::Narrow<int>(Saturating::Multiply(sum, bet));
                return {.Total = total, .Regular = total};
            }
        }
    }
    // Multiplier and reduction work on the amount for a bet of one; the bet is applied last.
    const int64_t amount =
        _currencyAdjustment->ReduceCoinAmount(Multiplied(TableCoins(spin), SpinnerCoinsMultiplier()));
    const int total = Saturating::Narrow<int>(Saturating::Multiply(amount, bet));
    return {.Total = total, .Regular = total};
}

int64_t SpinnerBaseService::TableCoins(const SpinData& spin) const {
    const auto upgrades = _data->Get<Upgrades>();
    // Without upgrades the lookup uses level -1. If no row comes back, the spin has no table
    // coins.
    const auto row = _data->Get<SpinRewardConstData>(upgrades ? upgrades->VillageLevel : -1, true);
    if (!row)
        return 0;
    return EntryFor(row->LCs, spin.LargeCoins()) + EntryFor(row->SCs, spin.SmallCoins());
}

int64_t SpinnerBaseService::Multiplied(int64_t amount, double multiplier) {
    // A multiplier of zero or less returns the amount untouched. A positive one takes it through
    // float, so the result has float precision, about seven digits.
    return multiplier > 0 ? RoundToLong(static_cast<float>(amount) * static_cast<float>(multiplier)) : amount;
}

double SpinnerBaseService::SpinnerCoinsMultiplier() const {
    const auto multipliers = _config->GetMultiplierConfig();
    // Without a multiplier config the 0 tells Multiplied to leave the amount alone.
    return multipliers ? multipliers->SpinnerCoins : 0;
}
