/*
 * Scales coin amounts by chapter factors from the dynamic config and converts between full and
 * reduced amounts. Other currencies pass through unchanged, apart from mystery boxes, whose coins
 * are reduced inside. The usual path looks up a factor, multiplies, rounds, and applies the
 * reducer last if asked. Without a config or an unlocked chapter, the factor lookups give 1.
 * Offers have their own lookups, which skip factors of 0 or less.
 */
#include "economy/CurrencyAdjustmentService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/RandomExtensions.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CoinCoefConfigs.h"
#include "economy/IChapterProgress.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(CurrencyAdjustmentService);

namespace {

template <class Adjust>
PlayerCurrency WithCoins(const PlayerCurrency& currency, Adjust adjust) {
    // Coins are built anew from the adjusted count alone, so other fields of the source are not
    // carried over. AdjustCoinsByCoef differs: it changes the count in its copy and keeps the
    // rest.
    return currency.Type == CurrencyType::Coins ? PlayerCurrency::Coins(adjust(currency.Count)) : currency;
}

std::span<const CurrencyAdjustCoef> CoefficientsOf(const DynamicConfig& config, CoinCoefType coefType) {
    switch (coefType) {
    case CoinCoefType::Income: return config.Get(DynamicConfigKeys::CoinsCoefIncome);
    case CoinCoefType::Tournament: return config.Get(DynamicConfigKeys::CoinsCoefTourney);
    case CoinCoefType::Festival: return config.Get(DynamicConfigKeys::CoinsCoefFestival);
    // Types without a case get an empty list, which GetChapterCoinCoef turns into a factor of 1.
    default: return {};
    }
}

} // namespace

std::optional<int> CurrencyAdjustmentService::LatestUnlockedChapter() const {
    return _chapters->GetLatestUnlockedChapterId();
}

int64_t CurrencyAdjustmentService::Reducer() const {
    const auto config = _library->Get<DynamicConfig>();
    // Held to at least 1, so that a configured 0 cannot wipe out the product in
    // GetOriginalCoinAmount.
    return config ? std::max(config->CoinReducerAmount, 1) : 1;
}

PlayerCurrency CurrencyAdjustmentService::ReduceCoinAmount(const PlayerCurrency& currency) const {
    const auto reduce = [this](int64_t coins) { return ReduceCoinAmount(coins); };
    std::vector<PlayerCurrency> contents = currency.ExtraCurrency;
    // A box without coins takes this way too, and WithCoins returns it unchanged. A box with coins
    // is rebuilt from its contents below.
    if (currency.Type != CurrencyType::MysteryBox ||
        std::ranges::count(contents, CurrencyType::Coins, &PlayerCurrency::Type) == 0)
        return WithCoins(currency, reduce);
    for (PlayerCurrency& item : contents)
        item = WithCoins(item, reduce);
    return PlayerCurrency::MysteryBox(std::move(contents));
}

int64_t CurrencyAdjustmentService::GetOriginalCoinAmount(int64_t amount) const {
    // With a reducer of 1000, an amount of 250 becomes 250,000.
    return Saturating::Multiply(amount, Reducer());
}

float CurrencyAdjustmentService::GetChapterCoinCoef(CoinCoefType coefType, int chapter) const {
    const auto config = _library->Get<DynamicConfig>();
    const auto latest = LatestUnlockedChapter();
    if (!config || !latest)
        return 1;
    const auto rows = CoefficientsOf(*config, coefType);
    const auto row =
        std::ranges::find(rows, chapter == LatestChapter ? *latest : chapter, &CurrencyAdjustCoef::Chapter);
    // A chapter without its own row takes the last one: with rows for 1, 2 and 3, chapter 7 gets
    // the factor of 3. The order of the rows therefore matters.
    return rows.empty() ? 1 : row != rows.end() ? row->Coef : rows.back().Coef;
}

int64_t CurrencyAdjustmentService::Scale(int64_t amount, float coef, bool reduce) const {
    const int64_t rounded = RandomExtensions::RoundLargeNumber(RoundToLong(coef * static_cast<float>(amount)), 2);
    return reduce ? ReduceCoinAmount(rounded) : rounded;
}

PlayerCurrency CurrencyAdjustmentService::AdjustCoinAmountWithCoef(const PlayerCurrency& currency) const {
    return WithCoins(currency, [this](int64_t coins) { return GetAdjustedCoins(coins); });
}

void CurrencyAdjustmentService::AdjustPlayerCurrencyList(std::vector<PlayerCurrency>& currencies) const {
    for (PlayerCurrency& currency : currencies)
        currency = AdjustCoinAmountWithCoef(currency);
}

PlayerCurrency CurrencyAdjustmentService::AdjustCoinsByCoef(PlayerCurrency currency, bool reduce, float coef) const {
    // A coef of 0 asks for the chapter's factor, so it cannot be used to bring the coins to 0.
    if (currency.Type == CurrencyType::Coins)
        currency.Count = Scale(currency.Count, coef == 0 ? GetChapterCoinCoef() : coef, reduce);
    return currency;
}

int64_t CurrencyAdjustmentService::AdjustedCoinsWithCoefType(int64_t amount, CoinCoefType coefType, bool reduce,
                                                             int chapter) const {
    const int64_t scaled = Saturating::Truncate(GetChapterCoinCoef(coefType, chapter) * static_cast<float>(amount));
    // The step is coarser when the reducer follows: with a reducer of 1000, 100,000 coins stand
    // for 100 reduced ones.
    const int64_t rounded = NumberExtensions::RoundToNearest(scaled, reduce ? 100'000 : 1000, true);
    return reduce ? ReduceCoinAmount(rounded) : rounded;
}

PlayerCurrency CurrencyAdjustmentService::GetAdjustedCoefTypeCoins(const PlayerCurrency& currency,
                                                                   CoinCoefType coefType, bool reduce,
                                                                   int chapter) const {
    return WithCoins(currency,
                     [&](int64_t coins) { return AdjustedCoinsWithCoefType(coins, coefType, reduce, chapter); });
}

float CurrencyAdjustmentService::GetCoinsCoefOffers() const {
    const auto config = _library->Get<DynamicConfig>();
    const auto latest = LatestUnlockedChapter();
    if (!config || !latest)
        return 1;
    CurrencyAdjustCoef best{.Chapter = 0, .Coef = 1};
    // Picks the highest chapter already reached, in whatever order the rows come. With factors
    // 1.5, 2 and 3 for chapters 2, 5 and 9, a player at 7 gets 2, and one at 1 keeps the starting
    // 1.
    for (const CurrencyAdjustCoef& row : config->Get(DynamicConfigKeys::CoinsCoefOffers))
        if (row.Coef > 0 && row.Chapter > best.Chapter && row.Chapter <= *latest)
            best = row;
    return best.Coef;
}

int64_t CurrencyAdjustmentService::GetAdjustedOfferAmount(int64_t coins) const {
    const auto config = _library->Get<DynamicConfig>();
    const auto latest = LatestUnlockedChapter();
    if (!config || !latest || config->Get(DynamicConfigKeys::CoinsCoefOffers).empty())
        return coins;
    float coef = 1;
    for (const CurrencyAdjustCoef& row : config->Get(DynamicConfigKeys::CoinsCoefOffers)) {
        if (row.Coef <= 0)
            continue;
        // Each usable row replaces the one before until the chapter matches exactly, so the order
        // counts here. With the rows 2, 5 and 9, a player at 5 stops there, while one at 7 finds
        // no match and ends with the factor of 9.
        coef = row.Coef;
        if (row.Chapter == *latest)
            break;
    }
    return Saturating::Truncate(coef * static_cast<float>(coins));
}

PlayerCurrency CurrencyAdjustmentService::AdjustByCoinsCoefOffers(const PlayerCurrency& currency) const {
    return WithCoins(currency, [this](int64_t coins) { return GetAdjustedOfferAmount(coins); });
}
