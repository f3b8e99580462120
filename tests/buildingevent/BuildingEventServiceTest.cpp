/*
 * Tests the rules of the building event mostly through its service: how an occurrence begins, when
 * locations open, what rewards are worth, and what the event tells other parts of the game. A test
 * starts the event with the JSON it needs, writes the saved state directly through the fixture,
 * and asks for the outcome. Steps within a test build on each other, so their order matters. Clock
 * and frames are moved on only where an answer depends on time or on another screen.
 */
#include "assets/game/AnonymousResourceLoader.h"
#include "assets/holders/KilnObjectStorageReferenceHolder.h"
#include "data/GameStats.h"
#include "data/currency/Currencies.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventData.h"
#include "events/core/EventSettings.h"
#include "game/spinner/controller/SpinnerController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/buildingevent/BuildingEventFixture.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class BuildingEventServiceTest : public BuildingEventFixture {};

TEST_F(BuildingEventServiceTest, ANewOccurrenceStartsAfreshWithTheSuppliesOfTheFirstTwoBuildings) {
    StartEvent(R"({"Theme": 1})");
    EXPECT_EQ(Cache().Identifier, 7);
    EXPECT_EQ(Cache().Theme, 1);
    EXPECT_TRUE(Cache().DefaultSupplies);
    ASSERT_THAT(Cache().LocationDatas, SizeIs(3));
    EXPECT_THAT(Cache().LocationDatas[0].BuildingStatuses, SizeIs(4));
    // Building 1 costs 3 of supply 1 and 2 of supply 2; building 2 costs 3 of supply 2 and 1 of supply 3.
    EXPECT_THAT(Stock(), ElementsAre(SimpleSupply{1, 3}, SimpleSupply{2, 5}, SimpleSupply{3, 1}));
    // The 5 of supply 2 are 2 + 3, so the stock covers both buildings, and building the first
    // still leaves enough for the second.
    EXPECT_TRUE(Building().CheckIfBuildingBuildable(Row(1, 1)));
    EXPECT_TRUE(Building().CheckIfBuildingBuildable(Row(1, 2)));
    EXPECT_FALSE(Building().CheckIfBuildingBuildable(Row(1, 3)));

    // The same record again changes nothing; a new one keeps the grand level and the seen unlock.
    Cache().CurrentLevel = 2;
    Cache().UnlockShown = true;
    Build(1, 1);
    EventData record;
    record.Identifier = 7;
    Building().ResetEventData(record);
    EXPECT_EQ(Building().GetBuildingUpgradedLevel(1, 1), 1);
    record.Identifier = 8;
    Building().ResetEventData(record);
    EXPECT_EQ(Cache().Identifier, 8);
    EXPECT_EQ(Cache().CurrentLevel, 2);
    EXPECT_TRUE(Cache().UnlockShown);
    EXPECT_EQ(Building().GetBuildingUpgradedLevel(1, 1), 0);
    // The reset leaves the stock empty and the flag down. The starting supplies seen above are
    // therefore granted in a step of their own, not by ResetEventData.
    EXPECT_TRUE(Stock().empty());
    EXPECT_FALSE(Cache().DefaultSupplies);
}

TEST_F(BuildingEventServiceTest, LocationsOpenOneAfterAnotherAndBuildingsTellWhatTheyCanDo) {
    StartEvent();
    const auto& locations = Building().LocationConfig();
    EXPECT_FALSE(Building().CheckIfLocationLocked(locations[0]));
    EXPECT_TRUE(Building().CheckIfLocationLocked(locations[1]));
    // Four buildings at level 1 finish the first location and open the second. The third stays
    // shut, because nothing stands in the second yet.
    for (int building = 1; building <= 4; ++building)
        Build(1, building);
    EXPECT_FALSE(Building().CheckIfLocationLocked(locations[1]));
    EXPECT_TRUE(Building().CheckIfLocationLocked(locations[2]));
    EXPECT_EQ(Building().GetLocationName(2), "Seaside");

    // Built at level 1 and affordable again: "Ready"; once its second level is affordable: "New".
    SimpleUiTextViewData text;
    // A false return does not mean that there is nothing to show: "Ready" comes with false and a
    // filled text, "New" with true.
    EXPECT_FALSE(Building().GetNotificationData(Row(1, 1), text));
    EXPECT_FALSE(text.Disabled);
    EXPECT_EQ(text.Text, "Ready");
    Stock() = {{1, 6}, {2, 4}, {9, 1}};
    EXPECT_TRUE(Building().GetNotificationData(Row(1, 1), text));
    EXPECT_EQ(text.Text, "New");
    // Four of the twelve buildings in all three locations stand, so finishing one location gives a
    // third.
    EXPECT_EQ(Building().GetGrandPrizeProgress(), 4.0f / 12);
}

TEST_F(BuildingEventServiceTest, TheSpecialRewardPaysOnlyAtItsGoalAndRefreshesDaily) {
    StartEvent(R"({"ToolboxRequirements": [{"Amount": 10}, {"Amount": 20}]})");
    ToolboxRewardRequirements next;
    ASSERT_TRUE(Building().TryGetNextSpecialReward(next));
    EXPECT_EQ(next.GoalAmount, 10);

    Cache().SpecialRewardProgress = 8;
    Building().ClaimSpecialReward();
    EXPECT_EQ(Cache().SpecialRewardsCollected, 0) << "a claim below the goal pays nothing";
    // 8 + 5 would be 13, but progress stops at the goal of 10. The 3 left over are lost, and after
    // the claim the next goal starts from 0.
    Building().UpdateSpecialRewardProgress(5);
    EXPECT_EQ(Cache().SpecialRewardProgress, 10);
    Building().ClaimSpecialReward();
    EXPECT_EQ(Cache().SpecialRewardsCollected, 1);
    EXPECT_EQ(Cache().SpecialRewardProgress, 0);
    // The toolbox's record travels as its JSON text, with the goal and the progress that earned it.
    const auto earned = Events("building-event-earn-toolbox");
    ASSERT_THAT(earned, SizeIs(1));
    ASSERT_TRUE(earned[0].IsString());
    EXPECT_EQ(Json::Parse(earned[0].TryString()), ToJson(ToolboxData{ToolboxType::Basic, 1, 10, 10}));

    // Two goals were set and two are collected, so there is no next reward until the refresh puts
    // the count back to 0.
    Cache().SpecialRewardsCollected = 2;
    EXPECT_FALSE(Building().TryGetNextSpecialReward(next));
    Building().ValidateSpecialReward();
    EXPECT_EQ(Cache().SpecialRewardsCollected, 2) << "the refresh waits for 06:00 of the next day";
    Device().Clock().Advance(TimeSpan::FromDays(1));
    Seconds(1);
    Building().ValidateSpecialReward();
    EXPECT_EQ(Cache().SpecialRewardsCollected, 0);
}

TEST_F(BuildingEventServiceTest, RewardsComeFromTheEventsDataOrElseTheTableAndRollsReplaceLivesInTheBoardGroup) {
    StartEvent(R"({"LocationRewards": [{"LocationId": 2, "Rewards": [{"Type": 3, "Amount": 100}]}],
                   "MultipleGrandRewards": [{"Level": 0, "Rewards": [{"Type": 3, "Amount": 1}]},
                                            {"Level": 1, "Rewards": [{"Type": 3, "Amount": 2}]}]})");
    std::vector<PlayerCurrency> rewards;
    // The event's data names location 2 alone. Location 1 falls back to the table, and location 9
    // is in neither, so the call fails and adds nothing.
    ASSERT_TRUE(Building().TryGetLocationReward({2}, rewards));
    EXPECT_THAT(rewards, ElementsAre(PlayerCurrency::Energy(100)));
    // Emptied between calls, so that each check sees only what its own call gave.
    rewards.clear();
    ASSERT_TRUE(Building().TryGetLocationReward({1}, rewards)) << "the table pays what the data does not name";
    EXPECT_THAT(rewards, SizeIs(2));
    rewards.clear();
    EXPECT_FALSE(Building().TryGetLocationReward({9}, rewards));
    EXPECT_TRUE(rewards.empty());
    rewards.clear();
    // The data has levels 0 and 1; asking for level 5 gets the entry of level 1, with its amount
    // of 2.
    Building().GetGrandRewards(rewards, 5);
    EXPECT_THAT(rewards, ElementsAre(PlayerCurrency::Energy(2))) << "past the last level, the last level's";

    // The group changes after the event has started and still takes effect, so it has to be read
    // when a reward is asked for. The currency changes while the amount of 100 stays.
    Get<Library>().Get<GameStats>()->TestGroups = {"board_game"};
    rewards.clear();
    Building().TryGetLocationReward({2}, rewards);
    EXPECT_THAT(rewards, ElementsAre(PlayerCurrency::Rolls(100)));
}

TEST_F(BuildingEventServiceTest, ABadgeRewardShowsTheBadgesOwnPicture) {
    StartEvent();
    EXPECT_EQ(Building().GetRewardEntry(PlayerCurrency::AvatarBadge(5), false).Icon,
              (SpriteSheetAddress{"badges", "crown"}));
    // The unknown badge must not leave the icon empty or borrow another badge's picture.
    const SpriteSheetAddress unknown = Building().GetRewardEntry(PlayerCurrency::AvatarBadge(99), false).Icon;
    EXPECT_EQ(unknown, Get<EventSettings>().ConvertRewardToAdress(CurrencyType::AvatarBadge))
        << "a badge nobody knows keeps the reward's own icon";
}

TEST_F(BuildingEventServiceTest, ThePointerAtTheBadgeWaitsForTheSpinButtonsOwn) {
    // The earlier override is copied and called first, because the assignment replaces it and its
    // bindings would be lost. This has to happen before StartEvent, which sets up the game.
    auto before = Options.Overrides;
    Options.Overrides = [before](Container& project) {
        before(project);
        project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Spinner));
    };
    StartEvent();
    Get<UiOrchestrator>().Open<SpinnerController>();
    Seconds(1);
    Cache().TutorialShown = false;
    Cache().UnlockShown = true;
    auto wallet = Get<Library>().Get<Currencies>();
    Get<Library>().Get<GameStats>()->TotalSpins = 100;
    wallet->Tickets = 30;
    wallet->Energy = 0;
    // The open spinner needs frames to see the new wallet before the service is asked about the
    // pointer.
    Frames(2);
    EXPECT_TRUE(Building().HaveBuildEventPointer()) << "no energy to spin: the spin button points nowhere";
    // Energy is the one thing that changes between the two checks, so the new answer comes from
    // the spin button's side and not from the event's.
    wallet->Energy = 100000;
    Frames(2);
    EXPECT_FALSE(Building().HaveBuildEventPointer()) << "the spin button's pointer goes first";
}

TEST_F(BuildingEventServiceTest, TheEventConfigurationOffersTheEventByItsOwnSpins) {
    StartEvent();
    auto& settings = Get<BuildingEventSettings>();
    // Two different numbers show which setting was read: 17 for ordinary players and 23 once the
    // player is in the board group.
    settings.SpinsUnlocked = 17;
    settings.SpinsUnlockedBoardSetup = 23;
    Get<Library>().Get<GameStats>()->FirstPlayTime = ServerTime::Now();
    EXPECT_EQ(Get<EventConfigService>().GetUnlockSpins(TlEventType::Building), 17);
    Get<Library>().Get<GameStats>()->TestGroups = {"board_game"};
    EXPECT_EQ(Get<EventConfigService>().GetUnlockSpins(TlEventType::Building), 23);
}

TEST_F(BuildingEventServiceTest, TheArtHolderListsALocationsPicturesThatTheAnonymousLoaderCanLoad) {
    StartEvent();
    auto& holder = Get<KilnObjectStorageReferenceHolder>();
    auto& anonymous = Get<AnonymousResourceLoader>();
    EXPECT_EQ(holder.GetCurrentLocation(), 1);
    std::vector<HashedAssetKey> keys;
    EXPECT_TRUE(holder.GetBuildingEventAssets(1, 0, &keys));
    // The order is fixed: the buildings take places 0 to 3, the event's art 4 and the backdrop 5.
    // The checks below pick keys by these places.
    ASSERT_THAT(keys, SizeIs(6)) << "four buildings, the event's art and the backdrop";
    EXPECT_EQ(keys[4], HashedAssetKey(ObjectStorageAddress{ObjectStorageType::Event, 44}));
    EXPECT_EQ(keys[5], HashedAssetKey(BuildingEventBackground{1, 0}));
    // Nothing has been built at this point, so the first key asks for building 1 at level 0.
    EXPECT_EQ(anonymous.GetToString(keys[0]), "BuildingEventBuilding Location: 1 Building: 1 Level: 0 Theme: 0");
    EXPECT_TRUE(anonymous.CanBeLoaded(keys[5]));
    // For a list, done means that the keys in it are loaded; here none has been asked for yet.
    EXPECT_FALSE(anonymous.LoadingDone(keys));
    EXPECT_TRUE(anonymous.Load(keys[5]));
    EXPECT_TRUE(RunUntil([&] { return anonymous.LoadingDone(keys[5]); }, 3));
    // Pairs with the Load above, so that the loader is not left holding the backdrop for this
    // test.
    anonymous.ReturnReference(keys[5]);

    for (int building = 1; building <= 4; ++building)
        Build(1, building);
    // The current location follows the buildings: with the first location's four in place it moves
    // on to 2.
    EXPECT_EQ(holder.GetCurrentLocation(), 2);
    std::vector<HashedAssetKey> map;
    holder.GetBuildingEventMapAssets(&map);
    // The second value follows the buildings as well: 1 for location 1, which is finished, and 0
    // for the two where nothing stands.
    EXPECT_THAT(map, ElementsAre(HashedAssetKey(ObjectStorageAddress::BuildingEventMapUnit(1, 1, true, 0)),
                                 HashedAssetKey(ObjectStorageAddress::BuildingEventMapUnit(2, 0, true, 0)),
                                 HashedAssetKey(ObjectStorageAddress::BuildingEventMapUnit(3, 0, true, 0))));
}

} // namespace
