/*
 * Checks how the tree's cars are counted, put to work and sent to neighbours, and how the windows
 * for visiting those neighbours behave. The tests write fields and car numbers straight into the
 * cached tree, then ask the collector service, which works on the same cache. Cars on the player's
 * own fields and cars away at a neighbour's draw on one stock, so both kinds show up in the free
 * count.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/MeUserData.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSocialService.h"
#include "treeoflife/visiting/TolVisitingControllers.h"
#include "treeoflife/visiting/TolVisitingWindows.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TolCarsTest : public GameTest {
protected:
    // Fifty tickets are what opens the tree.
    TolCarsTest() { Give(CurrencyType::Tickets, 50); }

    TolCache& Tree() { return *Get<Library>().Get<TolCache>(); }
    TolCollectorService& Cars() { return Get<TolCollectorService>(); }

    // A banana field with an amount of 3 and a progress of 40. The visitors get an owner's id just
    // when there are any.
    static TolResourceProgress Field(int index, int home, int visitors) {
        TolResourceProgress field(index, TolResources::Banana, 3, 40);
        field.HomeCollectors.Count = home;
        field.VisitorCollectors = {.Count = visitors, .UserId = visitors ? "someone" : ""};
        return field;
    }
};

TEST_F(TolCarsTest, CarsOnFullFieldsAndAwayCountAsTheyShould) {
    Tree().Progress.Resources = {Field(0, 2, 0), Field(1, 1, 0)};
    Tree().Stealing.From = {{.Collectors = 1, .UserId = "s0m3Fak3", .ResourceIndex = 3}};
    // 2 + 1 at home and 1 away make 4 of the five cars.
    EXPECT_EQ(Cars().UsedCollectors(), 4);
    EXPECT_EQ(Cars().FreeCollectors(), 1);
    Tree().Progress.Resources[0].Progress = 100;
    // A full field no longer ties up its cars, which leaves 1 at home and 1 away. They are left
    // out of the sum, not taken off the field: its own count stays 2.
    EXPECT_EQ(Cars().UsedCollectors(), 2);
    EXPECT_EQ(Tree().Progress.Resources[0].HomeCollectors.Count, 2);
}

TEST_F(TolCarsTest, SettingCarsRefusesTiesAndMoreThanAreFree) {
    const struct {
        int Home;
        int Visitors;
        int Count;
        int FreeCars;
        bool Allowed;
        const char* Why;
    } cases[] = {
        {0, 2, 2, 5, false, "a tie with the visitors"},
        {0, 2, 3, 5, true, "three new cars of five"},
        {0, 2, 3, 3, true, "as many free cars as new ones, more than the visitors"},
        {0, 2, 3, 2, false, "two free cars for three new ones"},
        {3, 0, 1, 3, true, "fewer cars need no free ones"},
        {0, 0, 0, 5, false, "nothing to take away"},
    };
    for (const auto& [home, visitors, count, freeCars, allowed, why] : cases) {
        Tree().Progress.Resources = {Field(0, home, visitors)};
        // The stock includes the cars already at work, so adding home leaves exactly freeCars
        // free. With 3 at home and 3 free it is 6.
        Tree().Currencies.Cars = freeCars + home;
        EXPECT_EQ(Cars().AssignCollectors(Tree().Progress.Resources[0], count, true), allowed) << why;
        if (allowed)
            EXPECT_EQ(Tree().Progress.Resources[0].HomeCollectors.Count, count) << why;
    }

    // Taking every car away stops the field where it is.
    Tree().Progress.Resources = {Field(0, 3, 0)};
    // Set to a real time first, so that the reset to MinValue can be seen. The progress of 40 has
    // to survive it.
    Tree().Progress.Resources[0].LastUpdate = ServerTime::Now();
    ASSERT_TRUE(Cars().AssignCollectors(Tree().Progress.Resources[0], 0, true));
    EXPECT_EQ(Tree().Progress.Resources[0].HomeCollectors.Count, 0);
    EXPECT_EQ(Tree().Progress.Resources[0].LastUpdate, DateTime::MinValue());
    EXPECT_EQ(Tree().Progress.Resources[0].Progress, 40);
}

TEST_F(TolCarsTest, CarsSentToANeighbourComeHomeWhenTheTreeIsCheckedAgain) {
    // A copy, so the cars are put on this tree's field and not on one in the service's list.
    TolVisitingData tree = TolSocialService::FakeVictims()[1];
    ASSERT_EQ(tree.UserId, "s0m3Fak3222");
    TolResourceProgress& field = tree.Resources[0];
    // With false as the last argument the field belongs to a neighbour: the cars are noted in
    // Stealing.From and the player becomes the field's visitor.
    ASSERT_TRUE(Cars().AssignCollectors(field, 2, false));
    ASSERT_EQ(Tree().Stealing.From.size(), 1u);
    EXPECT_EQ(Tree().Stealing.From[0].UserId, "s0m3Fak3222");
    EXPECT_EQ(Tree().Stealing.From[0].Collectors, 2);
    EXPECT_EQ(Tree().Stealing.From[0].Resource, TolResources::Banana);
    EXPECT_EQ(Cars().FreeCollectors(), 3);
    EXPECT_EQ(field.VisitorCollectors.UserId, Get<Library>().Get<MeUserData>()->UserId());

    // Setting the count to 0 removes the record altogether; no entry with zero cars stays behind.
    ASSERT_TRUE(Cars().AssignCollectors(field, 0, false));
    EXPECT_TRUE(Tree().Stealing.From.empty());

    // This time the cars are not called back by hand. CheckStealing drops the record after the
    // refresh, queues no reward and makes all five cars free again.
    Cars().AssignCollectors(field, 2, false);
    Get<TolSocialService>().RefreshRandomVictims();
    Cars().CheckStealing();
    EXPECT_TRUE(Tree().Stealing.From.empty());
    EXPECT_TRUE(Cars().RewardForStealing.empty());
    EXPECT_EQ(Cars().FreeCollectors(), 5);
    EXPECT_EQ(Get<TolSocialService>().RandomVictims.size(), 3u) << "the neighbours stay";
}

TEST_F(TolCarsTest, TheNeighboursListCountsRealSecondsAndVisitsATree) {
    Get<UiOrchestrator>().Open<TolVisitFriendsController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolVisitFriends); }, 2));
    Seconds(2);
    auto& list = Get<TolVisitFriendsController>();
    const auto& rows = list.Shown().NeighborsPanelViewData.NeighborsData;
    // Must stop the test on failure, as rows up to index 4 are read below.
    ASSERT_GE(rows.size(), 5u);
    // The clock runs at the game's pace, not one second a frame.
    EXPECT_TRUE(rows[0].TimerData.TimeLeft == "00:00:02" || rows[0].TimerData.TimeLeft == "00:00:03")
        << rows[0].TimerData.TimeLeft;
    EXPECT_EQ(rows[1].FriendData.GoodsNeed.size(), 2u);
    EXPECT_TRUE(rows[4].FriendsTitle);
}

TEST_F(TolCarsTest, EachNearbyNeighbourRowVisitsItsOwnTree) {
    for (const std::string owner : {"s0m3Fak3", "s0m3Fak3222", "s0m3Fak3333"}) {
        Get<UiOrchestrator>().Open<TolVisitFriendsController>();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolVisitFriends); }, 2));
        Seconds(1);
        // The rows as they stand on screen: the timer's row shows no neighbour.
        std::vector<TolNeighborsItemView*> rows;
        // Inactive rows are left out because the index found below counts visible rows. The test
        // relies on these standing in the order of RandomVictims.
        for (TolNeighborsItemView* row : Find("TolVisitFriends").GetComponentsInChildren<TolNeighborsItemView>())
            if (row->Object().IsActiveInHierarchy())
                rows.push_back(row);
        const auto& trees = Get<TolSocialService>().RandomVictims;
        // The iterator is read again once the tree is open, so the list must keep its elements
        // until then.
        const auto place = std::ranges::find(trees, owner, &TolVisitingData::UserId);
        ASSERT_NE(place, trees.end());
        const auto index = static_cast<size_t>(place - trees.begin());
        ASSERT_GT(rows.size(), index);
        // A point taken from the row itself hits that row, whatever names the other rows' children
        // bear.
        Tap(rows[index]->Object().Children().back()->WorldRect().Center());
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EnemyTreeOfLife); }, 2)) << owner;
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TolVisitFriends); }, 2));
        const auto& fields = Get<EnemyTreeOfLifeController>().Shown().ProgressData;
        ASSERT_EQ(fields.size(), place->Resources.size());
        // The shown flag is the reverse of the stored one: an active field must not be disabled.
        for (size_t field = 0; field < fields.size(); ++field)
            EXPECT_EQ(fields[field].Resource.Disabled, !place->Resources[field].Active) << owner << " " << field;
        // Closed again so that the wait in the next round cannot be met by this round's tree.
        Get<UiOrchestrator>().Close<EnemyTreeOfLifeController>();
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::EnemyTreeOfLife); }, 2));
    }
}

TEST_F(TolCarsTest, AnotherVisitorKeepsThePlayersCarsOffATree) {
    TolVisitingData tree = TolSocialService::FakeVictims()[0];
    // The other visitor works field 1, yet the tap goes to field 3, which is shown as enabled.
    // That the car window stays shut proves that one foreign visitor blocks the whole tree.
    tree.Resources[1].SomeoneElseCollecting();
    Get<UiOrchestrator>().Open<EnemyTreeOfLifeController>(tree);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EnemyTreeOfLife); }, 2));
    Frames(2);
    const auto& fields = Get<EnemyTreeOfLifeController>().Shown().ProgressData;
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_TRUE(fields[0].Resource.Disabled);
    EXPECT_FALSE(fields[3].Resource.Disabled);
    Tap("Field3");
    // Gives the window time to open, so that its absence means something.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TolGetToWork));
}

} // namespace
