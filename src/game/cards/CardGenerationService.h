#pragma once

#include "economy/kinds/SpinResultType.h"
#include "engine/di/Inject.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/reels/ReelItemType.h"

#include <string>

class ConfigService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class EventService;
class Library;
class Random;
class ReelContentService;
class SlotSpinResultDealer;
struct SpinData;

/// Turns a dealt spin into the dealer's three cards: the tapped card shows what the spin pays, the two others show
/// decoys drawn by weight, so that the table looks like a choice.
class CardGenerationService {
public:
    struct Reward {
        SpinResultType Outcome = SpinResultType::None;
        SpinnerCoinsEarned CoinAmount;
        std::string RewardText;
        /// The picture of a coin card; `None` for the others, whose picture comes from the reels' content.
        ReelItemType ReelItemType = ReelItemType::None;

        Reward() = default;
        Reward(SpinResultType outcome, std::string text) : Outcome(outcome), RewardText(std::move(text)) {}
        Reward(SpinResultType outcome, SpinnerCoinsEarned coins, std::string text, ::ReelItemType symbol)
            : Outcome(outcome), CoinAmount(coins), RewardText(std::move(text)), ReelItemType(symbol) {}
        bool operator==(const Reward&) const = default;
    };

    /// What a card of `type` pays. With `random`, a coin card shows one to three coins at equal odds instead of the
    /// spin's own count.
    Reward GetReward(const SpinData& spin, SpinResultType type, bool random);
    /// A decoy. With `blacklist`, only coins or nothing.
    Reward GetRandomReward(bool blacklist);
    Reward GetCoinReward(int count, SpinResultType type);
    /// Whether a decoy of this picture may be shown beside one that is not coins or nothing.
    static bool IsBlacklisted(::ReelItemType symbol);
    static ::ReelItemType GetReelItemType(int count, SpinResultType type);
    /// The coins of a spin at the current bet, from the village level's row of the coin table.
    SpinnerCoinsEarned CoinsEarned(const SpinData& spin) const;

    /// How often a decoy shows each outcome, relative to the others.
    static double Weight(SpinResultType type);

private:
    std::string FestivalText();
    std::string ChestText() const;

    Inject<EventService> _events;
    Inject<ReelContentService> _reelContent;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<Library> _data;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<ConfigService> _config;
    Inject<Random> _random;
};
