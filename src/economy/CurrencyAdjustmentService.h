#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/di/Inject.h"

class IChapterProgress;
class Library;

enum class CoinCoefType { None = 1, Festival, Tournament, Income };

/// Tables and the server count coins at a large scale. This brings them down to the wallet's, and fits coin rewards to
/// the player's chapter. Every other currency passes through unchanged.
class CurrencyAdjustmentService {
public:
    /// For `chapter`: the latest one that is unlocked.
    static constexpr int LatestChapter = -1;

    int64_t ReduceCoinAmount(int64_t amount) const { return amount / Reducer(); }
    /// Also reduces the coins inside a mystery box.
    PlayerCurrency ReduceCoinAmount(const PlayerCurrency& currency) const;
    int64_t GetOriginalCoinAmount(int64_t amount) const;
    int64_t ConvertCoinAmount(int64_t amount) const { return GetOriginalCoinAmount(amount); }

    /// 1 without a list; the last row's for a chapter that has none.
    float GetChapterCoinCoef(CoinCoefType coefType = CoinCoefType::Income, int chapter = LatestChapter) const;

    /// Income: scaled by the chapter, rounded to two significant digits, and reduced.
    int64_t GetAdjustedCoins(int64_t amount) const { return Scale(amount, GetChapterCoinCoef(), true); }
    PlayerCurrency AdjustCoinAmountWithCoef(const PlayerCurrency& currency) const;
    void AdjustPlayerCurrencyList(std::vector<PlayerCurrency>& currencies) const;
    /// A coefficient of 0 stands for the chapter's.
    PlayerCurrency AdjustCoinsByCoef(PlayerCurrency currency, bool reduce, float coef) const;

    /// Scaled by one of the lists, and rounded to a step.
    int64_t AdjustedCoinsWithCoefType(int64_t amount, CoinCoefType coefType, bool reduce, int chapter) const;
    PlayerCurrency GetAdjustedCoefTypeCoins(const PlayerCurrency& currency, CoinCoefType coefType, bool reduce,
                                            int chapter) const;

    float GetCoinsCoefOffers() const;
    int64_t GetAdjustedOfferAmount(int64_t coins) const;
    PlayerCurrency AdjustByCoinsCoefOffers(const PlayerCurrency& currency) const;

private:
    int64_t Reducer() const;
    int64_t Scale(int64_t amount, float coef, bool reduce) const;
    std::optional<int> LatestUnlockedChapter() const;

    Inject<Library> _library;
    Inject<IChapterProgress> _chapters;
};
