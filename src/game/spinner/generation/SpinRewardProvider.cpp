/*
 * Prices spin results in coins and works out raid loot and the coins budgeted for each energy.
 * `GetSpinRewardSettings` gathers the current prices into one table, and the static functions then
 * look results up in it, so a whole batch can be priced from a single snapshot. The energy budget
 * and the raid loot don't use that table: they read the configuration, the village level and the
 * bet anew on each call.
 */
#include "game/spinner/generation/SpinRewardProvider.h"

#include "core/Saturating.h"
#include "core/extensions/ListExtensions.h"
#include "core/math/Rounding.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/Upgrades.h"
#include "data/records/RaidCategory.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/IChapterProgress.h"
#include "economy/records/SpinResultExtensions.h"
#include "engine/di/Service.h"
#include "game/attack/RaidRecords.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/SpinnerConfigs.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "net/config/ConfigService.h"

#include <ranges>

REGISTER_SERVICE(SpinRewardProvider);

namespace {

int64_t Amount(const std::vector<int>& amounts, int index) {
    return ListExtensions::GetByIndexOrLast(amounts, index);
}

// Any count outside 1 to 3 pays 0, so a result with only large coins gets nothing from this part.
int64_t SmallPart(int64_t count, const SpinRewardSettings& settings) {
    return count == 1 ? settings.S1 : count == 2 ? settings.S2 : count == 3 ? settings.S3 : 0;
}

int64_t LargePart(int64_t count, const SpinRewardSettings& settings) {
    return count == 1 ? settings.L1 : count == 2 ? settings.L2 : count == 3 ? settings.L3 : 0;
}

// Undoes the multipliers from the last to the first, the mirror of applying them in list order;
// with rounding at each step, another order could give another amount.
int64_t ReverseAll(const RaidCategory& raid, int64_t loot) {
    for (const RaidMultiplier& multiplier : std::views::reverse(raid.Multipliers))
        loot = multiplier.ReverseApply(loot);
    return loot;
}

} // namespace

// Later sources overwrite earlier ones: first the table row of the level, then the server's
// values. Without either, the coin amounts stay 0.
SpinRewardSettings SpinRewardProvider::GetSpinRewardSettings(int villageLevel) const {
    const auto multipliers = _config->GetMultiplierConfig();
    // A missing or non-positive multiplier counts as 1, so attacks keep the victim's plain loot.
    // Raids don't use it.
    const float attackMultiplier =
        multipliers && multipliers->Attack > 0 ? static_cast<float>(multipliers->Attack) : 1.0f;
    const int64_t raid = RaidValue();

    SpinRewardSettings settings;
    if (const auto row = _data->Get<SpinRewardConstData>(villageLevel, true)) {
        settings.L1 = Amount(row->LCs, 0);
        settings.L2 = Amount(row->LCs, 1);
        settings.L3 = Amount(row->LCs, 2);
        settings.S1 = Amount(row->SCs, 0);
        settings.S2 = Amount(row->SCs, 1);
        settings.S3 = Amount(row->SCs, 2);
    }
    if (_config->UseSpinnerValues()) {
        const auto chapter = _chapters->GetLatestUnlockedChapterId();
        // The server's values replace all six amounts together, and only when a chapter is
        // unlocked and has values; otherwise the row's amounts stand.
        if (const auto values = chapter ? _spinnerBase->GetSpinnerValueConfig(*chapter) : std::nullopt) {
            // The server's amounts go through the same conversion as `RaidValue`, while those of
            // the table row are taken as they are.
            const auto original = [this](int amount) { return _currencyAdjustment->GetOriginalCoinAmount(amount); };
            settings.L1 = original(values->LC1);
            settings.L2 = original(values->LC2);
            settings.L3 = original(values->LC3);
            settings.S1 = original(values->SC1);
            settings.S2 = original(values->SC2);
            settings.S3 = original(values->SC3);
        }
    }
    const AttackData& victim = _victims->GetAttackVictimData();
    settings.Attack = Saturating::Truncate(attackMultiplier * static_cast<float>(victim.SmallLoot()));
    settings.DoubleAttack = Saturating::Truncate(attackMultiplier * static_cast<float>(victim.BigLoot()));
    settings.Raid = settings.DoubleRaid = raid;
    settings.IsShielded = false;
    return settings;
}

int64_t SpinRewardProvider::RaidValue() const {
    // The product with the bet stops at the 64-bit limit instead of wrapping into a negative raid
    // value.
    const int64_t loot =
        Saturating::Multiply(_raids->GetFinalLoot(), _currenciesEvents->GetSpinBetValue(SpinnerType::Regular));
    return _currencyAdjustment->GetOriginalCoinAmount(loot);
}

std::optional<CoinResultCount> SpinRewardProvider::GetCoinResultCount(const SpinResult& result) {
    const int64_t checksum = SpinResultExtensions::GetCheckSum(result);
    // The checksum holds the small coins in its lowest two bits and the large coins in the next
    // two. For 9, 9 % 4 gives 1 small and 9 % 16 / 4 gives 2 large; 16 has neither and gives
    // nothing.
    const CoinResultCount count{.Small = checksum % 4, .Large = checksum % 16 / 4};
    return count.Small > 0 || checksum % 16 > 3 ? std::optional(count) : std::nullopt;
}

int64_t SpinRewardProvider::GetCoinResultEarned(const CoinResultCount& count, const SpinRewardSettings& settings) {
    return SmallPart(count.Small, settings) + LargePart(count.Large, settings);
}

int64_t SpinRewardProvider::GetSpinCoinReward(const SpinResult& result, const SpinRewardSettings& settings) {
    // Coins are tested first, so a result that shows even one coin is paid by its coins and never
    // reaches the attack and raid checks.
    if (const auto coins = GetCoinResultCount(result))
        return GetCoinResultEarned(*coins, settings);
    if (SpinResultExtensions::IsAttack(result))
        return settings.Attack;
    if (SpinResultExtensions::IsRaid(result))
        return settings.Raid;
    if (SpinResultExtensions::IsDoubleAttack(result))
        return settings.DoubleAttack;
    if (SpinResultExtensions::IsDoubleRaid(result))
        return settings.DoubleRaid;
    return 0;
}

int64_t SpinRewardProvider::GetSpinCoinReward(const std::vector<SpinResult>& results,
                                              const SpinRewardSettings& settings) {
    int64_t total = 0;
    for (const SpinResult& result : results)
        total = Saturating::Add(total, GetSpinCoinReward(result, settings));
    return total;
}

// The coins grow by 1% for each village level and are then scaled by a coefficient, truncating
// after both steps. At level 4 with 90000 coins and no list, 1.04 * 90000 gives 93600, and 0.8 of
// that is 74880.
int64_t SpinRewardProvider::GetCoinsPerEnergy(std::string_view listType, int64_t defaultCoins) const {
    const int villageLevel = VillageLevel();
    double coefficient = villageLevel < 5 ? 0.8 : 1.0;
    int64_t coins = defaultCoins;
    if (const auto list = _config->GetDynamicListConfig(listType)) {
        coins = list->Coins;
        const auto step =
            std::ranges::find(list->Steps, villageLevel, &ConfigWrapper::DynamicSpinListStep::VillageLevel);
        // Only a step for exactly this level replaces the coefficient; between steps the built-in
        // 0.8 or 1.0 stays.
        if (step != list->Steps.end())
            coefficient = step->Coef;
    }
    const int64_t base = Saturating::Truncate((villageLevel / 100.0 + 1.0) * static_cast<double>(coins));
    // A coefficient of 0 or less leaves the base unscaled rather than making the budget zero or
    // negative.
    return coefficient > 0 ? Saturating::Truncate(coefficient * static_cast<double>(base)) : base;
}

int64_t SpinRewardProvider::GetBaseLoot(const RaidCategory& raidTarget) const {
    const int64_t loot = RoundToLong(static_cast<float>(raidTarget.BaseLoot));
    return ReverseAll(raidTarget, raidTarget.ApplyAll(loot));
}

int64_t SpinRewardProvider::GetAdjustedBaseLoot(const RaidCategory& raidTarget) const {
    const int64_t base = GetBaseLoot(raidTarget);
    const auto caps = _data->GetById<RaidLootCaps>(_currenciesEvents->GetSpinBetValue(SpinnerType::Regular));
    // The cap is compared with the loot after the multipliers, not with the base. A bet without a
    // caps row has no limit.
    if (!caps || raidTarget.ApplyAll(base) <= caps->Max)
        return base;
    // The draw is a final amount, so it is taken back through the multipliers to a base that leads
    // to it again. Each call draws anew, so two calls for one target may differ.
    return ReverseAll(raidTarget, _random->Range(caps->Min, caps->Max));
}

int64_t SpinRewardProvider::GetTotalFullFinalRaidLoot(const RaidCategory& raidTarget) const {
    // Calls `GetAdjustedBaseLoot` itself, so above the caps its total comes from a draw of its
    // own, not from a base that a caller fetched before.
    return LootWithBetMultipliers(raidTarget.ApplyAll(GetAdjustedBaseLoot(raidTarget)));
}

int64_t SpinRewardProvider::LootWithBetMultipliers(int64_t loot) {
    return RoundToInt(static_cast<float>(loot));
}

int SpinRewardProvider::VillageLevel() const {
    const auto upgrades = _data->Get<Upgrades>();
    // Without saved upgrades the level is 0, which `GetCoinsPerEnergy` treats as a low level with
    // the 0.8 coefficient.
    return upgrades ? upgrades->VillageLevel : 0;
}
