/*
 * Checks the wallet's two rules that depend on server time: energy regained for the intervals gone
 * by, and unlimited lives that run out.
 */
#include "data/currency/Currencies.h"

#include "core/time/ServerTime.h"
#include "tests/support/DataFixture.h"

using CurrenciesTest = DataFixture;

TEST_F(CurrenciesTest, TheRefillGrantsWholeIntervalsUpToTheMaximum) {
    struct Case {
        int Energy, MinutesAgo, Interval, Amount, Gain, MinutesAgoAfter;
    };
    // With 2 energy and 185 minutes gone, three intervals are worth 15, but only 3 fit under the
    // maximum of 5; the 5 spare minutes still count towards the next refill. A wallet above the
    // maximum gains nothing and its time moves to now. A time in the future, a zero interval or a
    // zero amount changes nothing.
    const Case cases[] = {{2, 59, 60, 5, 0, 59},   {2, 60, 60, 5, 3, 0},   {2, 185, 60, 5, 3, 5},
                          {7, 185, 60, 5, 0, 0},   {1, 100, 30, 1, 3, 10}, {0, 999, 30, 2, 4, 9},
                          {2, -90, 60, 5, 0, -90}, {2, 100, 0, 5, 0, 100}, {2, 100, 60, 0, 0, 100}};
    for (const Case& c : cases) {
        Currencies wallet{.Energy = c.Energy, .LastUpdate = ServerTime::Now().AddMinutes(-c.MinutesAgo)};
        const auto gain = wallet.GetEnergyToUpdate(5, c.Interval, c.Amount);
        // No gain is expected as an empty optional, not as zero energy.
        EXPECT_EQ(gain, c.Gain ? std::optional(PlayerCurrency::Energy(c.Gain)) : std::nullopt) << &c - cases;
        EXPECT_EQ((ServerTime::Now() - wallet.LastUpdate).TotalMinutes(), c.MinutesAgoAfter) << &c - cases;
    }

    Currencies unset;
    EXPECT_FALSE(unset.GetEnergyToUpdate(5, 60, 5));
    EXPECT_EQ(unset.TimeOfNextEnergy(60), DateTime::MinValue());
}

TEST_F(CurrenciesTest, UnlimitedLivesAddUpWhileTheyRunAndStartAfreshAfterwards) {
    Currencies wallet;
    wallet.AddShieldMinutes(10);
    wallet.AddShieldMinutes(30);
    // The two grants make 40 minutes, so 39 is still inside and 45 is past the end.
    PassTime(TimeSpan::FromMinutes(39));
    EXPECT_TRUE(wallet.UnlimitedLivesActive());
    PassTime(TimeSpan::FromMinutes(6));
    EXPECT_FALSE(wallet.UnlimitedLivesActive());
    wallet.AddShieldMinutes(30);
    EXPECT_EQ(wallet.SuperShieldExpire, ServerTime::Now().AddMinutes(30).ToUnixTimestamp());
}
