/*
 * Works out what a dealer card holds: outcome, text, coins and coin picture. GetReward builds the
 * card for a known outcome, while GetRandomReward first draws an outcome by weight and then goes
 * through GetReward with `random` set. Coin cards of both kinds meet in GetCoinReward, which sets
 * up a three-reel spin and prices it with CoinsEarned, so a decoy's coins follow the same formula
 * as a paid card's. The methods only return values, and the amounts depend on the village level,
 * bet and multiplier at the time of the call.
 */
#include "game/cards/CardGenerationService.h"

#include "core/extensions/ListExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "data/Library.h"
#include "data/kinds/ChestType.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventService.h"
#include "events/core/TlEventDescriptor.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "game/spinner/reels/ReelContentService.h"
#include "net/config/ConfigService.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <array>
#include <cmath>

REGISTER_SERVICE(CardGenerationService);

namespace {

using enum SpinResultType;

/// What a decoy may be while another decoy already shows something else.
constexpr std::array<ReelInfo, 9> WhitelistedRandoms{{
    {None, ReelItemType::None},
    {SmallCoins, ReelItemType::Coin},
    {LargeCoins, ReelItemType::CoinXl},
    {SmallCoins, ReelItemType::SmallCoin1},
    {SmallCoins, ReelItemType::SmallCoin2},
    {SmallCoins, ReelItemType::SmallCoin3},
    {LargeCoins, ReelItemType::LargeCoin1},
    {LargeCoins, ReelItemType::LargeCoin2},
    {LargeCoins, ReelItemType::LargeCoin3},
}};

/// The entry for `count` reels; the last one when the row is shorter.
int EntryFor(const std::vector<int>& row, int count) {
    // No matching reel means no coins. With a row of {10, 20}, a count of 1 gives 10, and counts
    // of 2 and 3 both give 20.
    if (count <= 0 || row.empty())
        return 0;
    return row[std::min<size_t>(count, row.size()) - 1];
}

} // namespace

// The weight counts per pool entry, so an outcome listed several times gains odds. Among the
// whitelisted decoys, small coins hold 4 × 40 = 160 of 253, large coins 4 × 22 = 88 and nothing 5.
double CardGenerationService::Weight(SpinResultType type) {
    switch (type) {
    case None: return 5;
    case SmallCoins: return 40;
    case LargeCoins: return 22;
    case Attack: return 8;
    case DoubleAttack: return 6;
    case Raid: return 4;
    case DoubleRaid: return 3;
    case Energy: return 1;
    case Shields: return 5;
    case Festival: return 15;
    case Chest: return 5;
    default: return 0;
    }
}

CardGenerationService::Reward CardGenerationService::GetReward(const SpinData& spin, SpinResultType type, bool random) {
    switch (type) {
    case SmallCoins:
    case LargeCoins: {
        // The upper bound of Range is left out, giving 1 to 3. Only coin cards look at `spin` or
        // `random`; the other outcomes ignore both.
        const int count = random ? _random->Range(1, 4) : (type == SmallCoins ? spin.SmallCoins() : spin.LargeCoins());
        return GetCoinReward(count, type);
    }
    case Raid: return {Raid, Localize("Raid")};
    case Attack: return {Attack, Localize("Attack")};
    case Shields: return {Shields, Localize("Shields")};
    case Energy: return {Energy, Localize("Spins")};
    case DoubleAttack: return {DoubleAttack, Localize("DoubleAttack")};
    case DoubleRaid: return {DoubleRaid, Localize("DoubleRaid")};
    case Festival: return {Festival, FestivalText()};
    case Chest: return {Chest, ChestText()};
    default: return {None, Localize("Nothing")};
    }
}

std::string CardGenerationService::FestivalText() {
    const auto festival = _events->TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent);
    // Without a festival event the card's text stays empty.
    return festival ? SpinnerBaseService::FestivalRewardText(*festival) : std::string();
}

std::string CardGenerationService::ChestText() const {
    // Bronze holds unless the chest mania data names another chest.
    ChestType chest = ChestType::BRONZE;
    if (const auto* mania = _events->GetAdditionalDataTyped<EventChestManiaData>(TlEventType::ChestMania))
        chest = mania->ChestType;
    return Localize(ToString(chest));
}

CardGenerationService::Reward CardGenerationService::GetRandomReward(bool blacklist) {
    std::vector<ReelInfo> pool;
    if (blacklist) {
        pool.assign(WhitelistedRandoms.begin(), WhitelistedRandoms.end());
    } else {
        const auto event = _events->CheckIfAnyEventOverridesSpinnerReels();
        _reelContent->GetReelContent(event ? ReelContentFor{*event} : ReelContentFor{}, pool);
    }
    const ReelInfo* picked = ListExtensions::GetRandomWeighted(
        pool, *_random, [](const ReelInfo& entry) { return Weight(entry.ResultType); });
    // A failed pick becomes a None card, which reads as "Nothing". As `random` is true, the
    // dealer's spin has no influence on the decoy's coins.
    return GetReward(_dealer->GetCurrentSpin(), picked ? picked->ResultType : None, true);
}

CardGenerationService::Reward CardGenerationService::GetCoinReward(int count, SpinResultType type) {
    SpinData spin{.Reels = {None, None, None}};
    // A count of 2 gives {type, type, None}. The cap keeps the writes within the three reels, so a
    // larger count is priced as three, though GetReelItemType then returns no picture.
    for (int reel = 0; reel < std::min(count, 3); ++reel)
        spin.Reels[reel] = type;
    const SpinnerCoinsEarned coins = CoinsEarned(spin);
    return {type, coins, NumberExtensions::PrettyString(coins.Regular), GetReelItemType(count, type)};
}

bool CardGenerationService::IsBlacklisted(::ReelItemType symbol) {
    // Judged by the picture alone: `None` is in the table and so is not blacklisted.
    return std::ranges::none_of(WhitelistedRandoms,
                                [symbol](const ReelInfo& entry) { return entry.ReelType == symbol; });
}

ReelItemType CardGenerationService::GetReelItemType(int count, SpinResultType type) {
    if (count < 1 || count > 3 || (type != SmallCoins && type != LargeCoins))
        return ReelItemType::None;
    // Relies on the three pictures of each size having consecutive enum values: three large coins
    // give LargeCoin1 + 2, which is LargeCoin3.
    const int first = static_cast<int>(type == SmallCoins ? ReelItemType::SmallCoin1 : ReelItemType::LargeCoin1);
    return static_cast<ReelItemType>(first + count - 1);
}

SpinnerCoinsEarned CardGenerationService::CoinsEarned(const SpinData& spin) const {
    if (spin.IsEmpty())
        return {};
    const auto upgrades = _data->Get<Upgrades>();
    // Level -1 is looked up when there are no upgrades. If no row is found, the spin is worth
    // zero.
    const auto row = _data->Get<SpinRewardConstData>(upgrades ? upgrades->VillageLevel : -1, true);
    int64_t coins = row ? int64_t{EntryFor(row->LCs, spin.LargeCoins())} + EntryFor(row->SCs, spin.SmallCoins()) : 0;
    // The table's coins are written scaled up, as for the slot machine, whose spins pay the same rows.
    coins = _currencyAdjustment->ReduceCoinAmount(coins);
    coins = Saturating::Multiply(coins, _currenciesEvents->GetSpinBetValue(SpinnerType::Regular));
    const auto multipliers = _config->GetMultiplierConfig();
    // A multiplier of zero or less is skipped, leaving the coins as they are instead of wiping
    // them out.
    if (multipliers && multipliers->SpinnerCoins > 0)
        coins = RoundToLong(static_cast<float>(coins) * static_cast<float>(multipliers->SpinnerCoins));
    const int regular = Saturating::Narrow<int>(coins);
    const int total = Saturating::Narrow<int>(RoundToLong(static_cast<float>(regular)));
    // Companion is the difference, so Regular and Companion add up to Total.
    return {.Total = total, .Companion = total - regular, .Regular = regular};
}
