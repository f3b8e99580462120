/*
 * Checks the arithmetic, the naming and the merging of currency amounts without a running game.
 */
#include "data/currency/PlayerCurrency.h"

#include "economy/CurrencyIcons.h"
#include "economy/PlayerCurrencyCollection.h"

#include <gtest/gtest.h>

TEST(PlayerCurrency, RoundsByTheKindOfFactorAndNeverWraps) {
    const auto coins = PlayerCurrency::Coins;
    // A float factor rounds halves to the even number, so 1.5 and 2.5 both give 2, while a double
    // factor drops the fraction and turns 3.5 into 3. Results beyond 64 bits stop at the nearer
    // limit.
    const std::pair<PlayerCurrency, int64_t> cases[] = {
        {coins(3) * 0.5f, 2},
        {coins(5) * 0.5f, 2},
        {coins(7) * 0.5, 3},
        {coins(1LL << 32) * 2.0f, 1LL << 33},
        {coins(INT64_MAX) + 1, INT64_MAX},
        {coins(INT64_MIN) - 1, INT64_MIN},
        {coins(INT64_MAX) * -2, INT64_MIN},
        {coins(5) * 1e300, INT64_MAX},
        {PlayerCurrency::Positive(coins(-4)), 0},
    };
    for (const auto& [result, count] : cases)
        EXPECT_EQ(result.Count, count);
}

TEST(PlayerCurrency, NamesAndIconsFallBack) {
    EXPECT_EQ(PlayerCurrency::ShieldMinutes(2).ToString(), "PlayerCurrency Type:shield_hours Count:2");
    EXPECT_EQ(PlayerCurrency::GetCurrencyType(PlayerCurrency::Undo(1)), "Undo");
    // A value without a name in the enum is written as its number.
    EXPECT_EQ(PlayerCurrency::GetCurrencyType({CurrencyType{5}, 1}), "5");
    EXPECT_EQ(CurrencyIcons::GetSmallIconPath(CurrencyType::ChestGold).SpriteName, "Gift");
    EXPECT_EQ(CurrencyIcons::GetLargeIconPath(CurrencyType::SpinToken).SpriteName, "IcoSpinToken");
}

TEST(PlayerCurrency, CollectionsMergeByTypeAndCompareOnlyCountableTypes) {
    using P = PlayerCurrency;
    PlayerCurrencyCollection held{{P::Coins(10), P::Bucks(4), P::Coins(5)}};
    EXPECT_TRUE(held.Add(P::Coins(1)));
    // False reports that the energy was not there, yet the debt is recorded as -2.
    EXPECT_FALSE(held.Remove(P::Energy(2)));
    EXPECT_EQ(held.Currencies, (std::vector{P::Bucks(4), P::Coins(16), P::Energy(-2)}));
    // Coins give 16 - 3 = 13; equal energy leaves no entry, and the bucks are left out though only
    // one side has them.
    EXPECT_EQ(PlayerCurrencyCollection::Compare(held, {{P::Coins(3), P::Energy(-2)}}).Currencies,
              std::vector{P::Coins(13)});
}
