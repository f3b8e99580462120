/*
 * Checks how toolboxes turn into building supplies, both when claimed directly and when they wait
 * in a list to be opened later. The first fixture calls the service and reads the returned draws,
 * the stock, the toolbox counter and the reported events. The second fills the waiting list, asks
 * the service to show it, and runs frames so that the claim window can finish before anything is
 * checked. Both rely on StartEvent coming first, often with distribution rows that fix what can be
 * drawn.
 */
#include "engine/di/SignalBus.h"
#include "tests/buildingevent/BuildingEventFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ToolboxServiceTest : public BuildingEventFixture {};

TEST_F(ToolboxServiceTest, EachToolboxDrawsItsSuppliesIntoTheStock) {
    StartEvent();
    const int before = OwnedInAll();
    std::vector<SimpleSupply> drawn;
    ASSERT_TRUE(Toolboxes().ClaimToolboxSupplies(ToolboxType::Special, 3, &drawn));
    int count = 0;
    // Entries carry an amount, so the units are summed instead of counting entries. Three special
    // toolboxes must give 18 units together, and the stock must grow by the same number.
    for (const SimpleSupply& supply : drawn) {
        count += supply.Amount;
        EXPECT_GE(supply.Id, 1);
        EXPECT_LE(supply.Id, 4) << "the first location's first-level supplies";
    }
    EXPECT_EQ(count, 18);
    EXPECT_EQ(OwnedInAll(), before + 18);
    EXPECT_EQ(Cache().ToolboxAmount, 3);
    // One event is reported per toolbox, not per claim: a single call for three gives three.
    EXPECT_THAT(Events("building-event-toolbox-redeemed"), SizeIs(3));
}

TEST_F(ToolboxServiceTest, WithNothingToDrawAToolboxGivesNothing) {
    std::string rows;
    // Weight3 is zero here as well, so no default weight can step in and make a draw possible. The
    // doubled braces come out of Format as single ones.
    for (int supply = 1; supply <= 4; ++supply)
        rows +=
            Format(R"({}{{"SupplyId": {}, "LocationAt": 1, "Weight0": 0, "Weight1": 0, "Weight2": 0, "Weight3": 0}})",
                   supply == 1 ? "" : ",", supply);
    StartEvent(Format(R"({{"SupplyDistribution": [{}]}})", rows));
    // This is a copy, since Stock() hands out the live list and comparing that with itself would
    // prove nothing.
    const std::vector<SimpleSupply> before = Stock();
    std::vector<SimpleSupply> drawn;
    ASSERT_TRUE(Toolboxes().ClaimToolboxSupplies(ToolboxType::Basic, 1, &drawn));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(Stock(), before) << "no supply -1 enters the stock";
    // A direct claim counts the toolbox even when it gave nothing, unlike a waiting toolbox that
    // goes back on the list.
    EXPECT_EQ(Cache().ToolboxAmount, 1);
}

TEST_F(ToolboxServiceTest, DrawsFollowTheWeightsAndThePremiumCounterWaitsForItsToolboxes) {
    StartEvent();
    const SupplyLocationData data{.AdvancedLocationId = 1,
                                  .Distribution = {{.SupplyId = 9, .LocationAt = 1, .Weights = {0}, .Special = {10}},
                                                   {.SupplyId = 1, .LocationAt = 0, .Weights = {5}},
                                                   {.SupplyId = 2, .LocationAt = 0, .Weights = {0}}}};
    std::vector<SupplyDropChance> chances;
    Toolboxes().GetSupplyDropChances(data, {1, 2, 9, 3}, chances);
    // Supply 2 weighs nothing, 9 comes only from the counter and 3 has the default weight.
    ASSERT_THAT(chances, SizeIs(2));
    EXPECT_EQ(chances[0].Id, 1);
    EXPECT_EQ(chances[1].Id, 3);
    // The ranges are cumulative: supply 1 weighs 5, so supply 3 starts at 5, and its default
    // weight of 5 ends it at 10.
    EXPECT_EQ(chances[1].MinProbability, 5);
    EXPECT_EQ(chances[1].MaxProbability, 10);

    std::vector<SimpleSupply> supplies;
    // Supply 9 has a Special value of 10, so a counter of 9 is one short. At 10 the supply is
    // given and the counter returns to 0.
    Cache().ToolboxAmount = 9;
    EXPECT_FALSE(Toolboxes().TryGivePremiumSupply(data, {9}, supplies));
    Cache().ToolboxAmount = 10;
    EXPECT_TRUE(Toolboxes().TryGivePremiumSupply(data, {9}, supplies));
    // Exactly one entry also shows that the refused call before it added nothing.
    EXPECT_THAT(supplies, ElementsAre(SimpleSupply{9, 1}));
    EXPECT_EQ(Cache().ToolboxAmount, 0);
    EXPECT_EQ(ToolboxService::SupplyListToString({{3, 2}, {5, 1}}), "3, 3, 5");
}

TEST_F(ToolboxServiceTest, TheStandingCountsAtMostThreeUnbuiltBuildingsThatTheStockCoversTogether) {
    StartEvent();
    Stock() = {{1, 100}, {2, 100}, {3, 100}, {4, 100}};
    std::vector<SimpleSupply> reserved;
    SupplyLocationData data;
    ASSERT_TRUE(Toolboxes().GetSupplyLocationData(reserved, data));
    EXPECT_EQ(data.LocationId, 1);
    EXPECT_EQ(data.BuildingsBuild, 3);
    EXPECT_EQ(data.AdvancedLocationId, 0);

    Stock() = {{1, 3}, {2, 2}};
    // The list is emptied so that nothing from the first call counts in the second. The data
    // object is reused, and its building count must be replaced, falling from 3 to 1.
    reserved.clear();
    Toolboxes().GetSupplyLocationData(reserved, data);
    EXPECT_EQ(data.BuildingsBuild, 1) << "the stock covers the first building and no more";
}

} // namespace

namespace {

class UnclaimedToolboxTest : public BuildingEventFixture {
protected:
    // Returns the cache's own list by reference, so assigning to it sets what the service will
    // offer.
    std::vector<ToolboxData>& Waiting() { return Get<Library>().Get<UnclaimedToolboxCache>()->Toolboxes; }
};

TEST_F(UnclaimedToolboxTest, AWaitingToolboxOpensOnceAndOneThatGivesNothingStaysOnTheList) {
    std::string rows;
    // Weight3 is left out, but with no building standing the zero weights apply and nothing can be
    // drawn.
    for (int supply = 1; supply <= 4; ++supply)
        rows += Format(R"({}{{"SupplyId": {}, "LocationAt": 1, "Weight0": 0, "Weight1": 0, "Weight2": 0}})",
                       supply == 1 ? "" : ",", supply);
    StartEvent(Format(R"({{"SupplyDistribution": [{}]}})", rows));
    Waiting() = {{ToolboxType::Special, 2}, {ToolboxType::Basic, 1}};
    ASSERT_TRUE(Toolboxes().ShowUnclaimedToolboxes());
    Frames(10);
    EXPECT_FALSE(IsOpen(UiBlueprintType::ToolboxClaim)) << "nothing to draw: the window closes at once";
    ASSERT_THAT(Waiting(), SizeIs(2)) << "and the toolbox waits again";
    // The toolbox returns to the front, so the order of the list survives a failed opening.
    EXPECT_EQ(Waiting().front().Type, ToolboxType::Special);
    EXPECT_FALSE(Toolboxes().ShowUnclaimedToolboxes()) << "not offered again while nothing changes";

    Get<SignalBus>().Fire<BuildingEventStatusChangedSignal>();
    EXPECT_TRUE(Toolboxes().ShowUnclaimedToolboxes()) << "the event's state changed: it is offered again";
    Frames(10);
    EXPECT_FALSE(Toolboxes().ShowUnclaimedToolboxes());
    Get<SignalBus>().Fire<BuildingEventDataReset>();
    EXPECT_TRUE(Toolboxes().ShowUnclaimedToolboxes()) << "and after a new occurrence";
}

TEST_F(UnclaimedToolboxTest, AWaitingToolboxCountsAndIsReportedOnceWhenItFinallyGives) {
    // Nothing to draw until three buildings stand, where the weights fall back to the default.
    std::string rows;
    for (int supply = 1; supply <= 4; ++supply)
        rows += Format(R"({}{{"SupplyId": {}, "LocationAt": 1, "Weight0": 0, "Weight1": 0, "Weight2": 0}})",
                       supply == 1 ? "" : ",", supply);
    StartEvent(Format(R"({{"SupplyDistribution": [{}]}})", rows));
    Waiting() = {{ToolboxType::Special, 2}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A toolbox that gave nothing is held back until the state changes, so without this signal
        // the second attempt would offer nothing.
        Get<SignalBus>().Fire<BuildingEventStatusChangedSignal>();
        ASSERT_TRUE(Toolboxes().ShowUnclaimedToolboxes());
        Frames(10);
        ASSERT_THAT(Waiting(), SizeIs(1));
    }
    EXPECT_EQ(Cache().ToolboxAmount, 0) << "the premium counter does not count a toolbox that went back";
    EXPECT_THAT(Events("building-event-toolbox-redeemed"), IsEmpty());

    for (int building = 1; building <= 3; ++building)
        Build(1, building);
    Get<SignalBus>().Fire<BuildingEventStatusChangedSignal>();
    ASSERT_TRUE(Toolboxes().ShowUnclaimedToolboxes());
    Frames(10);
    EXPECT_TRUE(IsOpen(UiBlueprintType::ToolboxClaim));
    EXPECT_TRUE(Waiting().empty());
    // The single list entry stands for two toolboxes, and both are counted now. The two failed
    // attempts left no trace, or the total would be higher.
    EXPECT_EQ(Cache().ToolboxAmount, 2);
    EXPECT_THAT(Events("building-event-toolbox-redeemed"), SizeIs(2));
}

TEST_F(UnclaimedToolboxTest, AWaitingToolboxThatGaveOnlyAPremiumSupplyHasPaid) {
    // Nothing to draw, but the premium counter gives supply 1 with every toolbox.
    std::string rows;
    // Only supply 1 gets a Special value of 1, so the counter is due at the first toolbox. The int
    // conversion writes the comparison as 1 or 0.
    for (int supply = 1; supply <= 4; ++supply)
        rows += Format(R"({}{{"SupplyId": {}, "LocationAt": 1, "Weight0": 0, "Weight1": 0, "Weight2": 0, "Weight3": 0,
                          "Special0": {}, "Special1": {}, "Special2": {}, "Special3": {}}})",
                       supply == 1 ? "" : ",", supply, int{supply == 1}, int{supply == 1}, int{supply == 1},
                       int{supply == 1});
    StartEvent(Format(R"({{"SupplyDistribution": [{}]}})", rows));
    const int before = Owned(1);
    Waiting() = {{ToolboxType::Basic, 1}};
    ASSERT_TRUE(Toolboxes().ShowUnclaimedToolboxes());
    Frames(10);
    EXPECT_EQ(Owned(1), before + 1);
    EXPECT_TRUE(Waiting().empty()) << "the toolbox paid and is not offered again";
}

} // namespace
