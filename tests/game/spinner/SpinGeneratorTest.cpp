/*
 * Checks the batches of spins that the generator builds for each kind of request. A request pairs
 * a type with the parameter record that belongs to it, and the answer holds the spins along with
 * the sizes and rates behind them. Content is drawn at random, so most tests repeat a request and
 * check bounds or rules that must hold in each batch, not exact sequences. The limits given to
 * SetMaxBatchSizes stay in the generator between requests, so a test that depends on them sets
 * them first.
 */
#include "economy/records/SpinResultExtensions.h"
#include "game/spinner/generation/SpinGeneratorNew.h"
#include "tests/game/spinner/SpinnerFixture.h"

#include <algorithm>
#include <map>

namespace {

using enum SpinResultType;
using namespace SpinGenerationData;

// The attack value is what the remaining coins per energy are measured against when a batch is
// sized. At 50000, small coin amounts give a very low attack rate and thus long batches.
const SpinRewardSettings Rewards{.S1 = 100, .S2 = 200, .S3 = 500, .L1 = 300, .L2 = 800, .L3 = 2000, .Attack = 50000};

class SpinGeneratorTest : public SpinnerFixture {
protected:
    SpinGeneratorNew& Generator() { return Get<SpinGeneratorNew>(); }

    SpinCalcResult Generate(SpinGeneratorType type, SpinGenerationRequest::ParameterRecord parameters) {
        // The type has to match the kind of record, or nothing is generated. In that case the
        // expectation below reports it and the test goes on with an empty result.
        const auto calc = Generator().Generate({type, std::move(parameters)});
        EXPECT_TRUE(calc);
        return calc.value_or(SpinCalcResult{});
    }
    SpinCalcResult Free(CoinsFree parameters) { return Generate(SpinGeneratorType::CoinsFree, parameters); }
    SpinCalcResult Paid(CoinsPaid parameters) { return Generate(SpinGeneratorType::CoinsPaid, parameters); }

    // Single and double attacks and both kinds of raid count as offensives. The tests pass this
    // function on as the predicate for counting and finding them in a batch.
    static bool IsOffensive(const SpinResult& spin) {
        return SpinResultExtensions::IsAttack(spin) || SpinResultExtensions::IsDoubleAttack(spin) ||
               SpinResultExtensions::IsAnyRaid(spin);
    }
    static int CountOf(const std::vector<SpinResult>& spins, const SpinResult& spin) {
        return static_cast<int>(std::ranges::count(spins, spin));
    }
};

TEST_F(SpinGeneratorTest, CoinBatchesAreSizedByTheirAttackRateAndCapped) {
    struct Case {
        bool Paid;
        int64_t Energy, RemainingCoins;
        int Bet, VillageLevel, MaxBatch;
        SpinRewardSettings Rewards;
        int Calculated, Capped;
    };
    const SpinRewardSettings halfway{.Attack = 1000}; // 400 coins an energy make 1 / g = 2.5
    const SpinRewardSettings quarter{.Attack = 1000}; // and 250 make 4
    // Two limits act in turn. The calculated size follows from the attack rate and is held down by
    // a limit that grows with the village level, such as 14 at level 2 and 17 at level 3 for free
    // batches. A MaxBatch other than 0 takes the place of that limit: 8 lowers 14, and 20 raises
    // 12. The capped size is then the smaller of this and the spins that the energy pays for: 17
    // becomes 10 with 10 energy at a bet of 1, and 12 becomes 10 with 100 energy at a bet of 10.
    const Case cases[] = {
        {false, 10, 0, 1, 3, 0, Rewards, 17, 10}, // no coins left to pay: the rate is 0.01
        {false, 10, 0, 1, 2, 0, Rewards, 14, 10},
        {false, 100, 0, 1, 2, 8, Rewards, 8, 8},
        {false, 1, 400, 1, 0, 0, halfway, 5, 1},  // 2.5 rounds to 2, and so few become 5
        {false, 4, 1000, 1, 0, 0, quarter, 4, 4}, // 4 stays
        {true, 100, 0, 1, 2, 0, Rewards, 11, 11},
        {true, 100, 0, 1, 3, 0, Rewards, 12, 12},
        {true, 100, 0, 1, 3, 20, Rewards, 20, 20},
        {true, 100, 0, 10, 3, 0, Rewards, 12, 10},
        {true, 100, 100, 1, 3, 0, SpinRewardSettings{}, 5, 5}, // no attack value: an endless rate
    };
    for (const Case& c : cases) {
        // The first limit is for paid batches and the second for free ones. The one not under test
        // is set to 0, so no value from an earlier case remains.
        Generator().SetMaxBatchSizes(c.Paid ? c.MaxBatch : 0, c.Paid ? 0 : c.MaxBatch, false);
        const SpinCalcResult calc = c.Paid ? Paid({.VillageLevel = c.VillageLevel,
                                                   .Rewards = c.Rewards,
                                                   .EnergyLeft = c.Energy,
                                                   .SpinBetValue = c.Bet,
                                                   .RemainingCoins = c.RemainingCoins})
                                           : Free({.VillageLevel = c.VillageLevel,
                                                   .EnergyRemaining = c.Energy,
                                                   .SpinBetValue = c.Bet,
                                                   .RemainingCoins = c.RemainingCoins,
                                                   .SpinRewardSettings = c.Rewards});
        const auto index = &c - cases;
        EXPECT_EQ(calc.SpinGenData.CalculatedBatchSize, c.Calculated) << index;
        EXPECT_EQ(calc.SpinGenData.CappedSize, c.Capped) << index;
        EXPECT_EQ(calc.SpinGenData.SpinsLeft, c.Energy / c.Bet) << index;
        // Despite its name, this field carries the bet value of the request, 10 in the case with a
        // bet of 10, and not a position in the bet table.
        EXPECT_EQ(calc.SpinGenData.BetIndex, c.Bet) << index;
        EXPECT_GE(calc.NextSpins.size(), static_cast<size_t>(c.Capped)) << index;
        // A batch may run one spin past its capped size, but no further.
        EXPECT_LE(calc.NextSpins.size(), static_cast<size_t>(c.Capped) + 1) << index;
    }
    Generator().SetMaxBatchSizes(0, 0, false);
    // The probability is brought down to float first, since this comparison works on floats and
    // allows for their rounding.
    EXPECT_FLOAT_EQ(
        static_cast<float>(
            Free({.VillageLevel = 3, .EnergyRemaining = 10, .SpinBetValue = 1, .SpinRewardSettings = Rewards})
                .SpinGenData.AttackProbability),
        0.01f);
}

TEST_F(SpinGeneratorTest, ACoinBatchEndsWithItsRaidWhileTheEnergyLastsLessThanThreeBatches) {
    // The limit makes batches of 10, so 20 energy at a bet of 1 lasts for two of them, which is
    // under three and calls for the closing raid.
    Generator().SetMaxBatchSizes(0, 10, false);
    const CoinsFree free{.VillageLevel = 3, .EnergyRemaining = 20, .SpinBetValue = 1, .SpinRewardSettings = Rewards};
    for (int batch = 0; batch < 20; ++batch) {
        const SpinCalcResult raid = Free(free);
        EXPECT_EQ(raid.NextSpins.back(), SpinResult::Raid());
        EXPECT_TRUE(raid.SpinGenData.LastRaid);
        // The raid at the end is the batch's one offensive, so no further attack is mixed in
        // before it.
        EXPECT_EQ(std::ranges::count_if(raid.NextSpins, &IsOffensive), 1);

        // Not with the raids blocked, nor at a bet of 11 or more.
        CoinsFree blocked = free;
        blocked.RaidBlock = true;
        const SpinCalcResult noRaid = Free(blocked);
        EXPECT_FALSE(noRaid.SpinGenData.LastRaid);
        EXPECT_EQ(CountOf(noRaid.NextSpins, SpinResult::Raid()), 0);
        CoinsFree highBet = free;
        highBet.SpinBetValue = 11;
        // 220 energy at a bet of 11 still makes 20 spins, the same as before, so the missing raid
        // is due to the bet and not to the energy.
        highBet.EnergyRemaining = 220;
        EXPECT_FALSE(Free(highBet).SpinGenData.LastRaid);
    }
}

TEST_F(SpinGeneratorTest, ABatchOfOneNeverEndsWithAnOffensive) {
    for (int batch = 0; batch < 50; ++batch) {
        const SpinCalcResult calc =
            Paid({.CanInsertShield = true, .VillageLevel = 3, .Rewards = Rewards, .EnergyLeft = 1, .SpinBetValue = 1});
        // 1 energy at a bet of 1 leaves room for a single spin. The size is asserted because the
        // next line reads the first element.
        ASSERT_EQ(calc.NextSpins.size(), 1u);
        EXPECT_FALSE(IsOffensive(calc.NextSpins[0]));
    }
}

TEST_F(SpinGeneratorTest, ShieldsAndEnergyAreInsertedOnlyWhenAllowed) {
    for (int batch = 0; batch < 20; ++batch) {
        const SpinCalcResult both = Free({.VillageLevel = 3,
                                          .EnergyRemaining = 10,
                                          .SpinBetValue = 1,
                                          .SpinRewardSettings = Rewards,
                                          .CanInsertShield = true,
                                          .CanInsertEnergy = true});
        // Each permission puts in exactly one triple of its kind, and both fit into the same batch
        // of 10. Without the permissions neither turns up by chance, as the second half checks.
        EXPECT_EQ(CountOf(both.NextSpins, SpinResult::Triple(Shields)), 1);
        EXPECT_EQ(CountOf(both.NextSpins, SpinResult::Triple(Energy)), 1);
        const SpinCalcResult none =
            Free({.VillageLevel = 3, .EnergyRemaining = 10, .SpinBetValue = 1, .SpinRewardSettings = Rewards});
        EXPECT_EQ(CountOf(none.NextSpins, SpinResult::Triple(Shields)), 0);
        EXPECT_EQ(CountOf(none.NextSpins, SpinResult::Triple(Energy)), 0);
    }
}

TEST_F(SpinGeneratorTest, EmptySpinsPayCoinsAndShowNoPrize) {
    std::vector<SpinResult> spins;
    // A count of zero or less adds nothing and leaves the vector as it was.
    Generator().AddEmptySpins(0, spins);
    Generator().AddEmptySpins(-3, spins);
    EXPECT_TRUE(spins.empty());
    Generator().AddEmptySpins(600, spins);
    ASSERT_EQ(spins.size(), 600u);
    for (const SpinResult& spin : spins) {
        EXPECT_TRUE(spin.Contains(SmallCoins) || spin.Contains(LargeCoins)) << spin.ToString();
        // Three equal symbols are allowed only when they are small coins. Any other triple would
        // show a prize that this filler is not meant to pay.
        EXPECT_FALSE(spin.AllEqual() && !spin.Contains(SmallCoins)) << spin.ToString();
        EXPECT_EQ(spin.GetEmptyCount(), 0) << spin.ToString();
    }
    // Such a triple is left to chance, and 600 spins are plenty for at least one to appear.
    EXPECT_GT(CountOf(spins, SpinResult::Triple(SmallCoins)), 0);
}

TEST_F(SpinGeneratorTest, OffensivesAreDrawnByWeightAndRaidsCanBeLeftOut) {
    std::map<SpinResultType, int> drawn;
    // The weights stand at 10 to 3 to 4, so 3400 draws split into 17 parts of 200: 2000 attacks,
    // 600 double attacks and 800 raids. The tolerances span about four standard deviations or
    // more, which keeps chance failures rare. The first reel is enough to tell the kinds apart, as
    // offensives are triples.
    for (int pick = 0; pick < 3400; ++pick)
        ++drawn[Generator().GetOffensiveSpin(true).value_or(SpinResult()).First];
    EXPECT_NEAR(drawn[Attack], 2000, 150);
    EXPECT_NEAR(drawn[DoubleAttack], 600, 100);
    EXPECT_NEAR(drawn[Raid], 800, 100);
    for (int pick = 0; pick < 500; ++pick) {
        const auto spin = Generator().GetOffensiveSpin(false);
        ASSERT_TRUE(spin);
        EXPECT_FALSE(SpinResultExtensions::IsAnyRaid(*spin));
    }
}

TEST_F(SpinGeneratorTest, EventBatchesOfGivenAndRandomLengthEndWithAnOffensive) {
    // A defined size is taken as given, without any energy or bet in the request to shorten it.
    const SpinCalcResult defined = Generate(SpinGeneratorType::DefinedSize, DefinedSize{7});
    ASSERT_EQ(defined.NextSpins.size(), 7u);
    EXPECT_EQ(defined.SpinGenData.CappedSize, 7);

    // 50 energy at a bet of 1 is far more than the 6 spins of the longest batch, so the energy
    // does not interfere with the drawn length.
    const SimpleRandom random{.Config = {.MinBatchSize = 4, .MaxBatchSize = 6}, .EnergyLeft = 50, .SpinBetValue = 1};
    for (int batch = 0; batch < 20; ++batch) {
        const SpinCalcResult calc = Generate(SpinGeneratorType::RandomSize, random);
        EXPECT_GE(calc.NextSpins.size(), 4u);
        EXPECT_LE(calc.NextSpins.size(), 6u);
        EXPECT_EQ(calc.SpinGenData.CappedSize, static_cast<int>(calc.NextSpins.size()));
        // This allows one offensive at most, and only in the last place: one found anywhere
        // earlier would make the count differ from what the last spin predicts.
        EXPECT_EQ(std::ranges::count_if(calc.NextSpins, &IsOffensive), IsOffensive(calc.NextSpins.back()) ? 1 : 0);

        // Longer than the energy allows: no offensive, and an empty spin to end.
        SimpleRandom tooLong = random;
        // 2 energy pays for fewer spins than the minimum of 4, so the batch is cut to 2 whatever
        // length was drawn.
        tooLong.EnergyLeft = 2;
        const SpinCalcResult shortened = Generate(SpinGeneratorType::RandomSize, tooLong);
        EXPECT_EQ(shortened.NextSpins.size(), 2u);
        EXPECT_EQ(std::ranges::count_if(shortened.NextSpins, &IsOffensive), 0);
    }

    // Bounds the wrong way round give the lower one.
    const SimpleRandom backwards{.Config = {.MinBatchSize = 5, .MaxBatchSize = 2}, .EnergyLeft = 50, .SpinBetValue = 1};
    // With a minimum of 5 and a maximum of 2 there is no range to draw from, and the minimum is
    // used.
    EXPECT_EQ(Generate(SpinGeneratorType::RandomSize, backwards).SpinGenData.CalculatedBatchSize, 5);
}

TEST_F(SpinGeneratorTest, TheForcedOffensiveComesAfterTheFourthSpin) {
    // The third argument turns on the forced offensive. It remains on for the requests that follow
    // in this test.
    Generator().SetMaxBatchSizes(0, 0, true);
    // 20 spins are wanted but 8 energy pays for 8, so the batch is cut short. Without the forcing,
    // such a batch would hold no offensive.
    const SimpleRandom random{.Config = {.MinBatchSize = 20, .MaxBatchSize = 20}, .EnergyLeft = 8, .SpinBetValue = 1};
    for (int batch = 0; batch < 20; ++batch) {
        const SpinCalcResult calc = Generate(SpinGeneratorType::RandomSize, random);
        ASSERT_EQ(calc.NextSpins.size(), 8u);
        const auto offensive = std::ranges::find_if(calc.NextSpins, &IsOffensive);
        ASSERT_NE(offensive, calc.NextSpins.end());
        // The offset counts from 0, so 4 means the fifth spin at the earliest.
        EXPECT_GE(offensive - calc.NextSpins.begin(), 4);
    }
}

TEST_F(SpinGeneratorTest, PointTargetsPickAnOffensiveEvenWithNothingToEarnAndStopWhenTradingGainsNothing) {
    const EventPoints nothingToEarn{.Config = {.MinBatchSize = 3, .MaxBatchSize = 8, .RecommendedBatchSize = 6},
                                    .EnergyLeft = 12,
                                    .SpinBetValue = 1,
                                    .PointsToEarn = 0,
                                    .EventRewardPoints = {.Attack = 5, .DoubleAttack = 10, .Raid = 8}};
    const SpinCalcResult calc = Generate(SpinGeneratorType::EventPointTarget, nothingToEarn);
    // No points are needed, so a pick made purely by need would choose nothing. At least one
    // offensive has to appear even so.
    EXPECT_GE(std::ranges::count_if(calc.NextSpins, &IsOffensive), 1);

    // Offensives that bring no points, and festival triples that bring none either: fifty picks, and no endless
    // trading.
    const EventPoints pointless{
        .Config = {.MinBatchSize = 1, .MaxBatchSize = 8, .RecommendedBatchSize = 6, .SpinsBetweenTriplePoints = 0},
        .EnergyLeft = 10,
        .SpinBetValue = 1,
        .PointsToEarn = 1000};
    // The point of this request is that it returns at all: 1000 points can never be reached when
    // no spin brings any. The size is only bounded loosely.
    EXPECT_LE(Generate(SpinGeneratorType::EventPointTarget, pointless).NextSpins.size(), 30u);
    // One offensive covers the need, and triples neither bring points nor need spacing: one trade, then stop.
    const EventPoints covered{
        .Config = {.MinBatchSize = 1, .MaxBatchSize = 100, .RecommendedBatchSize = 10, .SpinsBetweenTriplePoints = 0},
        .EnergyLeft = 5,
        .SpinBetValue = 1,
        .PointsToEarn = 5,
        .EventRewardPoints = {.Attack = 10}};
    // An attack brings 10 points where 5 are needed, so the target is met at once, and the batch
    // must still fit the 5 spins that the energy allows.
    EXPECT_LE(Generate(SpinGeneratorType::EventPointTarget, covered).NextSpins.size(), 5u);

    // Two festival triples traded in, in a batch too short to space them: they go to the front.
    const EventPoints crowded{
        .Config = {.MinBatchSize = 1, .MaxBatchSize = 10, .RecommendedBatchSize = 10, .SpinsBetweenTriplePoints = 1},
        .EnergyLeft = 2,
        .SpinBetValue = 1,
        .PointsToEarn = 10,
        .EventRewardPoints = {.Attack = 10, .DoubleAttack = 10, .Raid = 10, .NormalSpin = 5},
        .SpinsSinceLastTripleFest = 10};
    // The energy pays for two spins, which leaves no room for the one spin of spacing asked for
    // between triples. Both triples must appear nevertheless, in each of the 20 batches.
    for (int batch = 0; batch < 20; ++batch)
        EXPECT_EQ(
            CountOf(Generate(SpinGeneratorType::EventPointTarget, crowded).NextSpins, SpinResult::Triple(Festival)), 2);
}

TEST_F(SpinGeneratorTest, AFestivalFollowsItsScriptAndFillsInPointsWhereTheRowsAllowIt) {
    // Builds one row of the script. Unless told otherwise, the row may not be replaced to gain
    // points.
    const auto row = [](IconFestSpinType base, bool override = false) {
        return IconFestSpin{.Type = IconFestSpin::Festival, .Base = base, .CanPointsOverride = override};
    };
    // 8 energy at a bet of 2 makes four spins. They start at row 1 and wrap around the three rows,
    // giving offense, none, F3 and offense again, which is the order checked below.
    IconEventAdvanced festival{
        .StartIndex = 1,
        .SpinBetValue = 2,
        .EnergyLeft = 8,
        .Spins = {row(IconFestSpinType::F3), row(IconFestSpinType::Offense), row(IconFestSpinType::None)},
        .Points = {.F3 = 10, .Offensive = 5},
        .FillerPointSpins = IconFestSpinType::F3 | IconFestSpinType::Offense};
    const SpinCalcResult scripted = Generate(SpinGeneratorType::IconEventAdvanced, festival);
    ASSERT_EQ(scripted.NextSpins.size(), 4u);
    EXPECT_TRUE(IsOffensive(scripted.NextSpins[0]));
    // The row without a prize still becomes a filled spin: no reel is blank, and no festival
    // symbol shows.
    EXPECT_EQ(scripted.NextSpins[1].GetEmptyCount(), 0);
    EXPECT_FALSE(scripted.NextSpins[1].Contains(Festival));
    EXPECT_EQ(scripted.NextSpins[2], SpinResult::Triple(Festival));
    EXPECT_TRUE(IsOffensive(scripted.NextSpins[3]));
    // The request names no points to reach, so no shortfall is logged.
    EXPECT_TRUE(Events("spin-gen-min-point").empty());

    // The script brings 2 × (5 + 10 + 5) points; an empty row that may be overridden makes up the rest.
    festival.Spins[2] = row(IconFestSpinType::None, true);
    // The script covers 40 of the 61 points, leaving 21 to find. The free row becomes an F3 triple
    // worth 10 at a bet of 2, so 20 more. That leaves a shortfall of 1, matching the logged event.
    festival.PointsNeeded = 40 + 21;
    const SpinCalcResult filled = Generate(SpinGeneratorType::IconEventAdvanced, festival);
    EXPECT_EQ(filled.NextSpins[1], SpinResult::Triple(Festival));
    EXPECT_EQ(Events("spin-gen-min-point"), std::vector<Json>{1});

    // Having no energy, or no rows, is not an error: a result still comes back, and its batch is
    // empty. This differs from a request that does not fit its type, which yields no result.
    festival.EnergyLeft = 0;
    EXPECT_TRUE(Generate(SpinGeneratorType::IconEventAdvanced, festival).NextSpins.empty());
    festival.EnergyLeft = 8;
    festival.Spins.clear();
    EXPECT_TRUE(Generate(SpinGeneratorType::IconEventAdvanced, festival).NextSpins.empty());
}

TEST_F(SpinGeneratorTest, ARequestWithoutItsParametersGeneratesNothing) {
    // Three ways to ask wrongly: a request left at its defaults, a record that belongs to another
    // type, and a valid record under the type None. Each is answered with an empty optional, so
    // callers have to check before using the result.
    EXPECT_FALSE(Generator().Generate({}));
    EXPECT_FALSE(Generator().Generate({SpinGeneratorType::CoinsFree, DefinedSize{4}}));
    EXPECT_FALSE(Generator().Generate({SpinGeneratorType::None, DefinedSize{4}}));
}

} // namespace
