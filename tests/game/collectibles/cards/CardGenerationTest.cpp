/*
 * Checks how the card game turns a spin's reels into rewards, decoys and card looks. Each test
 * starts the game through the fixture with timed events off, then asks the card service directly
 * instead of playing a spin. Coin payouts depend on state set beforehand: the wallet's bet index
 * and the coin row for the player's village level, both changed in place, so they must be set
 * before a reward is requested. Decoys are random and are therefore judged by their distribution
 * over many draws.
 */
#include "core/extensions/NumberExtensions.h"
#include "economy/CurrenciesEvents.h"
#include "game/cards/CardGenerationService.h"
#include "game/cards/CardsSettings.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "tests/game/collectibles/cards/CardFixture.h"
#include "ui/localization/Localization.h"

#include <map>

namespace {

using enum SpinResultType;
using Reward = CardGenerationService::Reward;

class CardGenerationTest : public CardFixture {
protected:
    CardGenerationService& Cards() { return Get<CardGenerationService>(); }

    /// The bet index whose value is `bet`.
    void SetBet(int bet) {
        // The first matching index wins, and the wallet stores that index, not the bet's value.
        for (int index = 0; index < 40; ++index) {
            if (Get<CurrenciesEvents>().GetSpinBetValue(index) == bet) {
                Wallet().SpinBetIndex = index;
                return;
            }
        }
        // FAIL returns only from this helper, so the calling test runs on with the old bet unless
        // it checks for itself.
        FAIL() << "no bet of " << bet;
    }
};

TEST_F(CardGenerationTest, ACoinCardPaysTheRowAtTheBetAndShowsItsCount) {
    SetBet(3);
    // Reads the bet back through the spinner type, and stops here if it is not 3, since the sums
    // below all rest on it.
    ASSERT_EQ(Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular), 3);
    // The rows are written in thousandths of a coin, as the slot machine's.
    Row().SCs = {100'000, 250'000, 600'000};
    Row().LCs = {1'000'000, 2'000'000};

    // One small coin takes the first entry: 100'000 / 1000 * 3 = 300.
    const Reward one = Cards().GetReward(Spin({SmallCoins, None, Attack}), SmallCoins, false);
    EXPECT_EQ(one, Reward(SmallCoins, {300, 0, 300}, "300", ReelItemType::SmallCoin1));
    // A row shorter than the count pays its last entry; the text takes thousands separators.
    const Reward large = Cards().GetReward(Spin({LargeCoins, LargeCoins, LargeCoins}), LargeCoins, false);
    // Three large coins meet a row of two entries, so the last one pays: 2'000'000 / 1000 * 3 =
    // 6000. The symbol still follows the real count of three.
    EXPECT_EQ(large.CoinAmount.Regular, 6000);
    EXPECT_EQ(large.ReelItemType, ReelItemType::LargeCoin3);
    EXPECT_EQ(large.RewardText, NumberExtensions::PrettyString(6000));
    // Both coin kinds add up before the bet applies: one large pays 1000, two small pay 250, and
    // three times 1250 is 3750.
    EXPECT_EQ(Cards().CoinsEarned(Spin({SmallCoins, LargeCoins, SmallCoins})).Regular, 3 * (1000 + 250));
    EXPECT_EQ(Cards().CoinsEarned({}), SpinnerCoinsEarned{});
}

TEST_F(CardGenerationTest, OtherOutcomesPayNothingAndSayWhatTheyAre) {
    // The reels stay the same for every type below, so the outcome must come from the type passed
    // in.
    const SpinData spin = Spin({Attack, Attack, Attack});
    const std::map<SpinResultType, std::string> texts{
        {Raid, "Raid"},
        {Attack, "Attack"},
        {Shields, "Shields"},
        {Energy, "Spins"},
        {DoubleAttack, "DoubleAttack"},
        {DoubleRaid, "DoubleRaid"},
        {Tokens, "Nothing"},
        {None, "Nothing"},
        {Chest, "BRONZE"},
    };
    for (const auto& [type, key] : texts) {
        const Reward reward = Cards().GetReward(spin, type, false);
        // Tokens have no card of their own and come back as None, with the same text.
        EXPECT_EQ(reward.Outcome, type == Tokens ? None : type) << ToString(type);
        EXPECT_EQ(reward.RewardText, Localize(key)) << ToString(type);
        // Comparing two localized texts would not reveal a key absent from the table, so the key
        // is looked up as well.
        EXPECT_TRUE(Localization::Instance().Find(key)) << "the text of " << key << " is missing";
        EXPECT_EQ(reward.CoinAmount, SpinnerCoinsEarned{});
        EXPECT_EQ(reward.ReelItemType, ReelItemType::None);
    }
    // Without a festival running, a festival card says nothing.
    EXPECT_EQ(Cards().GetReward(spin, Festival, false), Reward(Festival, ""));
}

TEST_F(CardGenerationTest, DecoysAreDrawnByWeightAndOnlyCoinsOrNothingOnceBlacklisted) {
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, None, None}), true);
    std::map<SpinResultType, int> outcomes;
    std::map<ReelItemType, int> symbols;
    // The expected counts 50, 1600 and 880 add up to 2530, so with this many draws each count
    // equals its weight.
    for (int draw = 0; draw < 2530; ++draw) {
        const Reward decoy = Cards().GetRandomReward(true);
        ++outcomes[decoy.Outcome];
        ++symbols[decoy.ReelItemType];
    }
    // This must precede the lookups below, because operator[] on a map inserts an absent outcome
    // and would raise the size.
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_NEAR(outcomes[None], 50, 30);
    EXPECT_NEAR(outcomes[SmallCoins], 1600, 120);
    EXPECT_NEAR(outcomes[LargeCoins], 880, 120);
    for (const ReelItemType coin : {ReelItemType::SmallCoin1, ReelItemType::SmallCoin2, ReelItemType::SmallCoin3})
        EXPECT_NEAR(symbols[coin], 1600 / 3, 100);

    // The regular reels hold offensives, so an open draw shows them now and then.
    std::map<SpinResultType, int> open;
    for (int draw = 0; draw < 400; ++draw)
        ++open[Cards().GetRandomReward(false).Outcome];
    // A blacklisted draw yields three outcomes, so a fourth proves that something else came up.
    EXPECT_GT(open.size(), 3u);

    EXPECT_FALSE(CardGenerationService::IsBlacklisted(ReelItemType::LargeCoin2));
    EXPECT_FALSE(CardGenerationService::IsBlacklisted(ReelItemType::None));
    EXPECT_TRUE(CardGenerationService::IsBlacklisted(ReelItemType::Attack));
    // A count of 4 is beyond the three symbols of a coin kind and gives None.
    EXPECT_EQ(CardGenerationService::GetReelItemType(4, SmallCoins), ReelItemType::None);
    EXPECT_EQ(CardGenerationService::GetReelItemType(2, LargeCoins), ReelItemType::LargeCoin2);
}

TEST_F(CardGenerationTest, EveryCardSymbolHasALookAndAMissingOneAnswersFalse) {
    const CardsSettings& settings = Get<CardsSettings>();
    CardProperties look;
    for (const ReelItemType symbol : {ReelItemType::SmallCoin1, ReelItemType::LargeCoin3, ReelItemType::Attack,
                                      ReelItemType::Raid, ReelItemType::Shield, ReelItemType::Spin,
                                      ReelItemType::DoubleRaid, ReelItemType::EpicChest, ReelItemType::None}) {
        EXPECT_TRUE(settings.TryGetCardProperty(symbol, look)) << ToString(symbol);
        EXPECT_GT(look.Scale, 0);
    }
    // The loop left a positive scale in look, so the zeros below show that a failed lookup resets
    // it.
    EXPECT_FALSE(settings.TryGetCardProperty(ReelItemType::Sphinx, look));
    EXPECT_EQ(look.Scale, 0);
    EXPECT_EQ(look.Color.A, 0);
}

} // namespace
