/*
 * Checks that coins are rounded and scaled down by a thousand, with what is left below one coin
 * dropped.
 */
#include "economy/CurrencyAdjustmentService.h"

#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

TEST_F(GameTest, CoinsAreRoundedAndBroughtDownToTheWalletsScale) {
    const auto& coins = Get<CurrencyAdjustmentService>();
    EXPECT_EQ(coins.GetAdjustedCoins(1'234'567), 1200);
    EXPECT_EQ(coins.ReduceCoinAmount(999), 0);
    EXPECT_EQ(coins.GetOriginalCoinAmount(12), 12'000);
    // Here 2500 becomes 2000 and not 3000, while 900 is left as it is.
    for (const auto [amount, rounded] : {std::pair{900, 900}, {1250, 1000}, {2500, 2000}})
        EXPECT_EQ(coins.AdjustedCoinsWithCoefType(amount, CoinCoefType::None, false, 1), rounded);

    // The contents of a box are converted too, but only its coins shrink: 2000 energy stays 2000.
    const auto box = PlayerCurrency::MysteryBox({PlayerCurrency::Coins(5000), PlayerCurrency::Energy(2000)});
    EXPECT_THAT(coins.ReduceCoinAmount(box).ExtraCurrency,
                testing::ElementsAre(PlayerCurrency::Coins(5), PlayerCurrency::Energy(2000)));
}
