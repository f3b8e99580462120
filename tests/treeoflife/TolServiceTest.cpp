/*
 * Checks how the fields of the tree grow, fill, expire and pay out, by running the services
 * against the profile of a test game. Each test writes fields, boost times or spin counts straight
 * into the profile record, calls the service, and then reads the result back from the same record,
 * the currency counts, the logged events or the window that opens. Progress is a percentage, and
 * one unboosted car takes 21600 seconds to bring a field from 0 to 100. Calculating progress also
 * writes to the field it is given, so the order of the calls within a test matters.
 */
#include "treeoflife/TolService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/TutorialData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/json/JsonMapper.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolGoodsFieldData.h"
#include "treeoflife/TolResourceDistributor.h"
#include "treeoflife/rewards/TolRewardControllers.h"
#include "ui/windows/UiBlueprintType.h"

namespace {

class TolServiceTest : public GameTest {
protected:
    TolServiceTest() { Give(CurrencyType::Tickets, 50); }

    // Looks the record up on each call and returns the live one, so a write through it is what the
    // service sees next, and a call made after a restart does not use an older reference.
    TolCache& Tree() { return *Get<Library>().Get<TolCache>(); }
    TolService& Service() { return Get<TolService>(); }
    int64_t Count(CurrencyType type) { return Get<PlayerCurrencyService>().GetCount(type); }

    // Builds a field of two apples with the given cars and the time it was last brought up to
    // date. Growth is worked out from that time, so setting it in the past stands in for waiting.
    static TolResourceProgress Worked(int index, int cars, float progress, DateTime since) {
        TolResourceProgress field(index, TolResources::Apple, 2, progress);
        field.HomeCollectors.Count = cars;
        field.LastUpdate = since;
        return field;
    }
};

TEST_F(TolServiceTest, FiveCarsFillTheFirstFieldAndComeBackWhenItIsCollected) {
    auto& cars = Get<TolCollectorService>();
    ASSERT_EQ(cars.FreeCollectors(), 5);
    ASSERT_TRUE(cars.AssignCollectors(Tree().Progress.Resources[0], 5, true));
    EXPECT_EQ(cars.FreeCollectors(), 0);

    // At the ordinary rate five cars add only 5 * 4 * 100 / 21600, about 0.09 percent, in four
    // seconds. The first field must therefore start almost full or grow by a quicker rule.
    Seconds(4);
    // This call has to come first: it brings the field up to date, and the checks below on the
    // active flag, the free cars and the claimable count read what it leaves behind.
    EXPECT_GE(Service().CalculateProgress(Tree().Progress.Resources[0]), TolResourceProgress::Full);
    EXPECT_FALSE(Tree().Progress.Resources[0].Active);
    EXPECT_EQ(cars.FreeCollectors(), 5) << "the cars on a full field are free again";
    EXPECT_EQ(Service().ClaimableResourcesCount(), 1);

    // Counted before the reward window opens, so the check for one more melon holds whether the
    // goods are credited on opening or on the tap.
    const int64_t melons = Count(CurrencyType::TolWatermelon);
    Service().CheckRewards(true);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolShowRewards); }, 2));
    Tap("Collect");
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TolShowRewards); }, 3));
    EXPECT_EQ(Count(CurrencyType::TolWatermelon), melons + 1);
    EXPECT_TRUE(Tree().Progress.Resources[0].Collected);
    EXPECT_EQ(Service().ClaimableResourcesCount(), 0);
    // One collection also moves the counters of the goods orders and of the special deal, which
    // other parts of the tree read.
    EXPECT_EQ(Tree().GoodsOrders.GoodsAccumulated, 1);
    EXPECT_EQ(Tree().SpecialDeal.GoodsCollected, 1);
    const auto collected = Events("TolCollectResource");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].TryString(), "Watermelon");
}

TEST_F(TolServiceTest, ARestartGrowsTheBoostedSpanAtTheBoostedPace) {
    // The tree is open, so the footer's and the playroom's badges ask for its fields as the game starts.
    const DateTime now = ServerTime::Now();
    Tree().Currencies.BoostExpires = now - TimeSpan::FromHours(2);
    // A field last brought up to date after the boost ended is left to its next calculation, unboosted.
    Tree().Progress.Resources = {Worked(0, 1, 10, now - TimeSpan::FromHours(3)),
                                 Worked(1, 1, 10, now - TimeSpan::FromHours(1)),
                                 Worked(2, 1, 99, now - TimeSpan::FromHours(3))};
    Restart();

    // Fetched anew after the restart; nothing held from before it is used.
    auto& fields = Tree().Progress.Resources;
    // The boost covers the first of the three hours and doubles it: 10 + 2 * 16.67 + 2 * 16.67 =
    // 76.67.
    EXPECT_NEAR(fields[0].Progress, 76.67, 0.05);
    EXPECT_NEAR(Service().CalculateProgress(fields[1]), 10 + 100.0 / 6, 0.05) << "one unboosted hour";
    // It fills within the boosted hour, and gains nothing after.
    EXPECT_FALSE(fields[2].Active);
    // Progress is not cut off at 100. The boosted hour is added whole, 99 + 33.33 = 132.33, and
    // the update time stops at the end of the boost because the field is no longer active.
    EXPECT_NEAR(fields[2].Progress, 99 + 100.0 / 3, 0.05);
    EXPECT_EQ(fields[2].LastUpdate.ToUnixTimestamp(), (now - TimeSpan::FromHours(2)).ToUnixTimestamp());
}

TEST_F(TolServiceTest, CalculatingProgressCountsCarsBoostAndTime) {
    // The update time is compared with this value exactly, which works only while the game clock
    // stands still between these lines.
    const DateTime now = ServerTime::Now();
    TolResourceProgress field = Worked(0, 1, 40, now - TimeSpan::FromHours(1));
    EXPECT_NEAR(Service().CalculateProgress(field), 40 + 3600 * 100.0 / 21600, 0.01);
    EXPECT_EQ(field.LastUpdate, now);
    // Asks about two cars although the field has one, so the count passed in decides. Progress is
    // 56.67 by now, and the missing 43.33 at 200 / 21600 a second takes 4680 seconds.
    EXPECT_NEAR(Service().TimeLeft(field, 2).TotalSeconds(), (100 - field.Progress) / (200.0 / 21600), 1);

    // A field without cars keeps its progress and reports a time left of zero. Zero therefore does
    // not mean that the field is full.
    TolResourceProgress idle = Worked(1, 0, 40, now - TimeSpan::FromHours(1));
    EXPECT_EQ(Service().CalculateProgress(idle), 40);
    EXPECT_EQ(Service().TimeLeft(idle), TimeSpan());

    Tree().Currencies.BoostExpires = now + TimeSpan::FromHours(1);
    // A boost that is still running counts for the whole time since the last update: two cars, two
    // hours and the doubling give 8 * 16.67 = 133.33, which is past full.
    TolResourceProgress boosted = Worked(2, 2, 0, now - TimeSpan::FromHours(2));
    EXPECT_NEAR(Service().CalculateProgress(boosted), 2 * 2 * 2 * 100.0 / 6, 0.01);
    EXPECT_FALSE(boosted.Active) << "full fields stop growing";
}

TEST_F(TolServiceTest, HalfOpenBandsLoseNoDraw) {
    const std::vector<TolGoodsFieldData> rows{{.TolResource = 1, .Amount = 1, .Weight = 5},
                                              {.TolResource = 2, .Amount = 2, .Weight = 3},
                                              {.TolResource = 3, .Amount = 3, .Weight = 2}};
    // Weights 5, 3 and 2 become the bands 0 to 4, 5 to 7 and 8 to 9. The cases below try both ends
    // of each band, where an off-by-one would give a draw to the neighbour or to nobody.
    const auto bands = TolResourceDistributor::GetGoodsProbabilities(rows);
    const struct {
        int Draw;
        int Type;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {9, 3}};
    for (const auto& [draw, type] : cases) {
        const auto* band = TolResourceDistributor::FindBand(bands, draw);
        ASSERT_NE(band, nullptr) << draw;
        EXPECT_EQ(band->Type, type) << draw;
    }
    // The weights add up to 10, so valid draws run from 0 to 9 and 10 belongs to no band.
    EXPECT_EQ(TolResourceDistributor::FindBand(bands, 10), nullptr);
}

TEST_F(TolServiceTest, ARefreshRedrawsWhatNoCarWorksAndExpiryEmptiesIt) {
    const DateTime now = ServerTime::Now();
    TolResourceProgress full = Worked(1, 1, 100, now);
    TolResourceProgress collected(2, TolResources::Pear, 2, 100);
    collected.Collected = true;
    // One field for each state: being worked, full but not collected, collected, grown a little
    // with no car, and empty.
    const std::vector<TolResourceProgress> fields{Worked(0, 2, 50, now), full, collected,
                                                  TolResourceProgress(3, TolResources::Banana, 3, 20),
                                                  TolResourceProgress(4, TolResources::Pear, 0, 0)};
    Tree().Progress.Resources = fields;
    Service().TryExpireGoods();
    auto& expired = Tree().Progress.Resources;
    // Expiry spares the field with cars and the full one that waits to be collected; the two idle
    // ones lose their amount.
    EXPECT_EQ(expired[0].Progress, 50);
    EXPECT_EQ(expired[1].Progress, 100);
    for (int i : {3, 4})
        EXPECT_EQ(expired[i].Amount, 0) << i;
    EXPECT_EQ(Tree().Progress.Created, DateTime::MinValue());

    // Expiry changed the profile's fields, so the refresh starts again from the untouched list.
    Tree().Progress.Resources = fields;
    ASSERT_TRUE(Service().TryRefreshResources()) << "a first refresh is free";
    auto& fresh = Tree().Progress.Resources;
    EXPECT_EQ(fresh[0].Progress, 50);
    EXPECT_EQ(fresh[0].HomeCollectors.Count, 2);
    // A refresh is harsher than expiry: the full field, which expiry kept, is redrawn as well.
    // Only the field still being worked survives.
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(fresh[i].HasCollector()) << i;
        EXPECT_LT(fresh[i].Progress, 33) << i;
    }
    EXPECT_EQ(Tree().Progress.Created, ServerTime::Now());
    EXPECT_FALSE(Service().IsRefreshFree());
}

TEST_F(TolServiceTest, WithoutAFieldTableTheFieldsStayAsTheyAre) {
    Get<Library>().Clear<TolGoodsFieldData>();
    // A copy, so that it still holds the old fields after the calls below.
    const auto before = Tree().Progress.Resources;
    EXPECT_TRUE(Get<TolResourceDistributor>().Refresh().empty());
    // Returns true although nothing could be drawn, so the result does not tell a caller that the
    // fields changed.
    EXPECT_TRUE(Service().DoRefreshResources(true));
    Service().TryExpireGoods();
    ASSERT_EQ(Tree().Progress.Resources.size(), before.size());
    EXPECT_EQ(Tree().Progress.Resources[0].Amount, before[0].Amount);

    // A tornado that cannot draw is not sold.
    Give(CurrencyType::TornadoToken, 3);
    // The refresh must cost something here, or the unchanged token count below would prove
    // nothing.
    ASSERT_FALSE(Service().IsRefreshFree());
    EXPECT_FALSE(Service().TryRefreshResources());
    EXPECT_EQ(Count(CurrencyType::TornadoToken), 3);
}

TEST_F(TolServiceTest, ARecordWithoutStealingOrFieldsLoadsAndTheNextRefreshFillsIt) {
    const auto tree = FromJson<TolCache>(Json::Parse(R"({"Currencies": {"Cars": 3}})"));
    EXPECT_EQ(tree.Currencies.Cars, 3);
    EXPECT_TRUE(tree.Stealing.From.empty());
    EXPECT_TRUE(tree.Progress.Resources.empty());

    Tree().Progress.Resources.clear();
    EXPECT_TRUE(Service().DoRefreshResources(true));
    EXPECT_EQ(Tree().Progress.Resources.size(), 5u);
}

TEST_F(TolServiceTest, ADeliveryIsPaidOnceAtItsSpinCount) {
    Get<Library>().Get<TutorialData>()->FinishedTol = true;
    auto& stats = *Get<Library>().Get<GameStats>();
    Tree().TolUnlockedAtSpins = -1;
    stats.TotalSpins = 10;
    const int64_t melons = Count(CurrencyType::TolWatermelon);
    EXPECT_TRUE(Service().CheckForDeliveryReward());
    // Asked again before the melons are counted, so a second payment would show as more than two.
    EXPECT_FALSE(Service().CheckForDeliveryReward()) << "the same spin count pays once";
    EXPECT_EQ(Count(CurrencyType::TolWatermelon), melons + 2);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolDeliveryReward); }, 2));
    EXPECT_EQ(Get<TolDeliveryRewardController>().Shown().AmountState.Text, "2");

    Tree().TolUnlockedAtSpins = 40;
    // 51 is tried before 50, while nothing has been paid for this unlock. Ten spins past 40 pays
    // and eleven does not, so the count has to match exactly.
    stats.TotalSpins = 51;
    EXPECT_FALSE(Service().CheckForDeliveryReward());
    stats.TotalSpins = 50;
    EXPECT_TRUE(Service().CheckForDeliveryReward());
}

TEST_F(TolServiceTest, TheSpeedUpIsPricedByWhatTheFieldStillHasToGrow) {
    // The full price is 30 gems: scaled, rounded up to fives, never above it.
    const struct {
        float Progress;
        int64_t Price;
    } cases[] = {{0, 30}, {50, 15}, {10, 30}, {90, 5}, {99.5f, 5}};
    // Filled in by each call; the type checked after the loop comes from the last one.
    PlayerCurrency price;
    // At 10 percent the scaled price is 27 and becomes 30; at 90 it is 3 and becomes 5; at 99.5 it
    // is 0.15 and still costs 5.
    for (const auto& [progress, expected] : cases) {
        ASSERT_TRUE(Service().CalculateSpeedupPrice(progress, price)) << progress;
        EXPECT_EQ(price.Count, expected) << progress;
    }
    EXPECT_EQ(price.Type, CurrencyType::HardCurrency);

    Give(CurrencyType::HardCurrency, 100);
    const DateTime now = ServerTime::Now();
    ASSERT_TRUE(Service().TryActivateBooster(50));
    EXPECT_EQ(Tree().Currencies.BoostExpires, now + TimeSpan::FromHours(3));
    ASSERT_TRUE(Service().TryActivateBooster(50));
    EXPECT_EQ(Tree().Currencies.BoostExpires, now + TimeSpan::FromHours(6)) << "a running boost grows from its end";
}

} // namespace
