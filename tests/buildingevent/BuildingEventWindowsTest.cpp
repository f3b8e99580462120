/*
 * Plays the building event through its windows as a player would. Taps go to paths in the scene,
 * time moves on in frames or seconds, and the checks read the windows, their controllers' state,
 * the stock and the event records sent. Begin starts the event and opens the map, from where a
 * test walks on or opens another window directly. Windows take time to open and shut, so most
 * steps wait with RunUntil and a limit, while a check that nothing opens lets a few frames pass.
 * Paid gathers the deposits, which shows whether a reward was paid and how often.
 */
#include "commerce/shop/window/ShopGroupItem.h"
#include "core/time/ServerTime.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "economy/CurrencySignals.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/info/BuildingEventBuildingInfoController.h"
#include "events/buildingevent/location/BuildingEventLocationController.h"
#include "events/buildingevent/map/BuildingEventMapController.h"
#include "events/buildingevent/shed/BuildingEventShedController.h"
#include "events/buildingevent/toolbox/ToolboxControllers.h"
#include "shell/shop/IToolboxShopTab.h"
#include "tests/buildingevent/BuildingEventFixture.h"
#include "ui/anim/UnitBuild.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class BuildingEventWindowsTest : public BuildingEventFixture {
protected:
    // Opens the map and gets past the hype window that appears over it the first time. A failed
    // ASSERT in here ends Begin but not the test that called it, so the first failure reported is
    // the one to read.
    void Begin(std::string_view addOn = "{}") {
        StartEvent(addOn);
        // Subscribed before the map opens, so that no deposit made by the windows is missed;
        // deposits made while the event starts are not in the list.
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            Paid.push_back(deposit.Operation.Context.Context + "/" + deposit.Operation.Context.SubContext);
        });
        Get<UiOrchestrator>().Open<BuildingEventMapController>(true);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventHype); }, 3));
        Tap("BuildingEventHype/Ok");
        Seconds(1);
    }

    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // Labels that are hidden are passed over, so a toast that is no longer on screen does not
        // count.
        for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
            if (label->IsActiveAndEnabled())
                texts.push_back(label->Text());
        return texts;
    }

    // One entry for each deposit in the order of payment, written as context and subcontext, for
    // instance "build_event_building/building_1".
    std::vector<std::string> Paid;
};

TEST_F(BuildingEventWindowsTest, TheFirstBuildingSpendsTheStartingSuppliesAndItsRewardFollowsTheBuild) {
    Begin();
    EXPECT_TRUE(Cache().TutorialShown);
    EXPECT_TRUE(Cache().UnlockShown);
    ASSERT_THAT(Get<BuildingEventMapController>().State().LocationData, SizeIs(3));
    Tap("BuildingEventMap/Locations/Location1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventLocation); }, 3));
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventMap));

    // The location's pictures were never loaded: it shows its loader, and takes no taps, until they are.
    auto& window = Find<BuildingEventLocationWindow>("BuildingEventLocation");
    EXPECT_TRUE(window.ShowsLoading());
    // While the loader shows, this names the location that is being waited for; it goes back to an
    // empty key once the pictures are there.
    EXPECT_EQ(window.CurrentLocation, (BuildingEventLocationKey{1, 0}));
    Tap("BuildingEventLocation/Village/Buildings/Building1");
    Frames(2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventBuildingInfo));
    ASSERT_TRUE(RunUntil([&] { return !window.ShowsLoading(); }, 5));
    EXPECT_EQ(window.CurrentLocation, BuildingEventLocationKey{});
    EXPECT_FALSE(window.CanShowLoading);

    // The same tap that did nothing during loading now opens the building's info.
    Tap("BuildingEventLocation/Village/Buildings/Building1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    // The starting stock covers building 1, which costs 3 of supply 1 and 2 of supply 2, so the
    // active button shows.
    EXPECT_TRUE(Get<BuildingEventBuildingInfoController>().State().BuildingCreateViewData.Active);
    Tap("BuildingEventBuildingInfo/Create/Active");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));

    // 3 - 3 leaves 0 of supply 1, and 5 - 2 leaves 3 of supply 2.
    EXPECT_EQ(Owned(1), 0);
    EXPECT_EQ(Owned(2), 3) << "building 2's supplies are left";
    EXPECT_EQ(Building().GetBuildingUpgradedLevel(1, 1), 1);
    // The deposit is made as the build starts, before the reward window opens. That window shows
    // what has already been paid, so Collect must not pay again.
    EXPECT_THAT(Paid, Contains("build_event_building/building_1"));
    const auto upgrades = Events("building-event-upgrade");
    ASSERT_THAT(upgrades, SizeIs(1));
    // The flag travels as the text "True" and not as a JSON boolean, while the building's id is a
    // number.
    EXPECT_EQ(upgrades[0]["New"].TryString(), "True");
    EXPECT_EQ(upgrades[0]["BuildingID"].TryInt(), 1);

    // The reward waits for the build to end, and the location takes no taps meanwhile.
    EXPECT_TRUE(Get<BuildingEventLocationController>().BuildingInProgress());
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventReward));
    Tap("BuildingEventLocation/Buttons/Shed");
    Frames(2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventShed));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventReward); }, 4));
    // The reward's record travels as its JSON text, as the game's other records do.
    const auto claimed = Events("building-event-reward-claimed");
    ASSERT_THAT(claimed, SizeIs(1));
    ASSERT_TRUE(claimed[0].IsString());
    // The expected record is made from the table's own reward for this building, so the test
    // follows a change in the table. Both sides are compared as parsed JSON, which leaves the
    // spacing of the text out of it.
    EventQueueEvents::BuildingEventReward record{
        .RewardType = "Building reward", .LocationId = 1, .BuildingId = 1, .Level = 1};
    std::vector<PlayerCurrency> rewards;
    ASSERT_TRUE(Building().TryGetBuildingReward(Row(1, 1), rewards));
    for (const PlayerCurrency& reward : rewards)
        record.Items.push_back({static_cast<int>(reward.Type), reward.Count});
    EXPECT_EQ(Json::Parse(claimed[0].TryString()), ToJson(record));

    // The same level again is not affordable: the stock cannot go below nothing.
    Tap("BuildingEventReward/Collect");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventReward); }, 3));
    // Opens the row of the level that is already built, which the player could not pay for: supply
    // 1 is at 0 and 3 are needed. The inactive button must take nothing and send no second record.
    Get<UiOrchestrator>().Open<BuildingEventBuildingInfoController>(Row(1, 1));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    Tap("BuildingEventBuildingInfo/Create/Inactive");
    Frames(2);
    EXPECT_EQ(Owned(1), 0);
    EXPECT_THAT(Events("building-event-upgrade"), SizeIs(1));
}

TEST_F(BuildingEventWindowsTest, ABuildCutOffByItsWindowGoingAwayStillFinishes) {
    Begin();
    Tap("BuildingEventMap/Locations/Location1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventLocation); }, 3));
    auto& window = Find<BuildingEventLocationWindow>("BuildingEventLocation");
    ASSERT_TRUE(RunUntil([&] { return !window.ShowsLoading(); }, 5));
    Get<UiOrchestrator>().Open<BuildingEventBuildingInfoController>(Row(1, 1));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    Tap("BuildingEventBuildingInfo/Create/Active");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    // Makes sure that a build is really running; without one, hiding the window would test
    // nothing.
    ASSERT_TRUE(Get<BuildingEventLocationController>().BuildingInProgress());
    Frames(5);
    // Goes away in the middle of the build. Three seconds pass while it is hidden, and the reward
    // must not appear over a window that is not there.
    window.Object().SetActive(false);
    Seconds(3);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventReward));
    window.Object().SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventReward); }, 2))
        << "the build ends as its window comes back, and the reward follows";
    // If this stayed true, the location would go on refusing taps after the reward.
    EXPECT_FALSE(Get<BuildingEventLocationController>().BuildingInProgress());

    // The next build takes the freed effect again.
    Tap("BuildingEventReward/Collect");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventReward); }, 3));
    // Building 2 needs 3 of supply 2 and 1 of supply 3, which is just what the first build has
    // left.
    Get<UiOrchestrator>().Open<BuildingEventBuildingInfoController>(Row(1, 2));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    Tap("BuildingEventBuildingInfo/Create/Active");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventReward); }, 5));
    // Both builds share one effect beside the template. Three would mean that the interrupted
    // build had kept its effect and the next one had to make another.
    EXPECT_THAT(window.Object().FindDeep("Build")->GetComponentsInChildren<UnitBuild>(), SizeIs(2))
        << "the template and one effect";
}

TEST_F(BuildingEventWindowsTest, AGrandOrLocationRewardTappedTwicePaysOnce) {
    Begin();
    // Written straight into the saved state, so that no build pays anything and Paid holds just
    // the rewards under test.
    for (auto& saved : Cache().LocationDatas)
        for (auto& building : saved.BuildingStatuses)
            building.UpgradedLevel = 1;
    // Looks for the text anywhere in an entry, so "location_1" is found whatever context stands
    // before it.
    auto countPaid = [&](std::string_view what) {
        return std::ranges::count_if(Paid, [&](const std::string& paid) { return paid.find(what) != paid.npos; });
    };

    Tap("BuildingEventMap/Locations/Location1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventLocation); }, 3));
    auto& location = Find<BuildingEventLocationWindow>("BuildingEventLocation");
    ASSERT_TRUE(RunUntil([&] { return !location.ShowsLoading(); }, 5));
    ASSERT_TRUE(Get<BuildingEventLocationController>().State().GrandRewardData.Collectable);
    // Sent straight to the window, with no frame between the two. The second arrives before a new
    // window or a hidden button could stop it, so the handler itself has to refuse it.
    location.EventDispatcher().Dispatch({std::any(), "", "COLLECT_GRAND_REWARD"});
    location.EventDispatcher().Dispatch({std::any(), "", "COLLECT_GRAND_REWARD"});
    const auto once = countPaid("location_1");
    // Without this, a location that paid nothing and had no rewards would pass the comparison
    // below as 0 and 0.
    EXPECT_GT(once, 0);
    std::vector<PlayerCurrency> rewards;
    Building().TryGetLocationReward({1}, rewards);
    // One deposit for each reward: the table's two rewards make 2, and a second payment would make
    // 4.
    EXPECT_EQ(once, static_cast<long>(rewards.size())) << "each reward of the location once";
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventReward); }, 3));
    Tap("BuildingEventReward/Collect");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventReward); }, 3));
    Tap("BuildingEventLocation/Close");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventMap); }, 3));
    Seconds(0.5f);

    ASSERT_TRUE(Get<BuildingEventMapController>().State().GrandRewardData.Collectable);
    auto& map = Find<BuildingEventMapWindow>("BuildingEventMap");
    map.EventDispatcher().Dispatch({std::any(), "", "COLLECT_GRAND_REWARD"});
    map.EventDispatcher().Dispatch({std::any(), "", "COLLECT_GRAND_REWARD"});
    rewards.clear();
    // Asks for level 0, the level that was just collected. CurrentLevel has already moved on to 1,
    // so reading by it would give the rewards of the next level.
    Building().GetGrandRewards(rewards, 0);
    EXPECT_EQ(countPaid("grand_reward"), static_cast<long>(rewards.size()));
    // Both counters move with the payment; a second one would have left them at 2.
    EXPECT_EQ(Cache().RewardCollectedTimes, 1);
    EXPECT_EQ(Cache().CurrentLevel, 1);
}

TEST_F(BuildingEventWindowsTest, AGoalOfNothingAndALocationWithoutBuildingsShowEmptyBars) {
    Begin();
    // One goal of 0. Dividing the progress by it would give 0/0, which is not a number as a float
    // and would fail the comparison with 0.0f below.
    Get<BuildingEventSettings>().ToolboxRewardRequirements = {{0}};
    // With no buildings, none is unbuilt either, yet the location must not count as finished and
    // offer its reward. The list is emptied before the location opens, so that its state is worked
    // out from it.
    Cache().LocationDatas.front().BuildingStatuses.clear();
    Tap("BuildingEventMap/Locations/Location1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventLocation); }, 3));
    Seconds(0.5f);
    EXPECT_EQ(Get<BuildingEventLocationController>().State().GrandRewardData.ProgressAmount, 0.0f);
    EXPECT_FALSE(Get<BuildingEventLocationController>().State().GrandRewardData.Collectable);
    Tap("BuildingEventLocation/Close");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventMap); }, 3));
    Seconds(0.5f);
    const SpecialRewardPanelViewData& panel = Get<BuildingEventMapController>().State().SpecialRewardPanel;
    // The bar stays empty although 0 of 0 could also be read as a goal already reached.
    EXPECT_EQ(panel.ProgressAmount, 0.0f);
    EXPECT_EQ(panel.ProgressText, "0/0");
}

TEST_F(BuildingEventWindowsTest, TheMapWearsThePictureOfItsTheme) {
    Begin(R"({"Theme":1})");
    ASSERT_EQ(Cache().Theme, 1);
    EXPECT_EQ(Find<KilnStoreView>("BuildingEventMap/Field/Store").State, BuildingEventPictures::Event(1));
    EXPECT_EQ(Find<KilnStoreView>("BuildingEventMap/Header/Store").State, BuildingEventPictures::Event(1));
    // The theme takes the place right after 44, and the remaining fields stay 0.
    EXPECT_EQ(BuildingEventPictures::Event(1).Address,
              (ObjectStorageAddress{ObjectStorageType::Event, 44, 1, 0, 0, 0}));
}

class BuildingEventUnknownThemeTest : public BuildingEventWindowsTest, public testing::WithParamInterface<int> {};

TEST_P(BuildingEventUnknownThemeTest, AThemeTheGameLacksWearsTheFirstTheme) {
    // Doubled braces stand for single ones in a format string, so the parameter 2 gives the add-on
    // {"Theme":2}.
    Begin(Format(R"({{"Theme":{}}})", GetParam()));
    EXPECT_EQ(Cache().Theme, 0);
    EXPECT_EQ(Find<KilnStoreView>("BuildingEventMap/Header/Store").State, BuildingEventPictures::Event(0));
    const auto& locations = Get<BuildingEventMapController>().State().LocationData;
    ASSERT_THAT(locations, SizeIs(3));
    // An unknown theme could also leave the locations without names or places, so each must have a
    // real name and the later ones must not lie on top of the first.
    for (size_t i = 0; i < locations.size(); ++i) {
        EXPECT_THAT(locations[i].LocationName, Not(HasSubstr("Theme")));
        EXPECT_FALSE(locations[i].LocationName.empty());
        if (i > 0)
            EXPECT_NE(locations[i].LocationPosition.MainPosition, locations[0].LocationPosition.MainPosition);
    }
}

// The game knows themes 0 and 1, so these are the nearest values above and below the range. The
// negative one shows that an upper bound alone is not enough.
INSTANTIATE_TEST_SUITE_P(Themes, BuildingEventUnknownThemeTest, testing::Values(2, -1));

TEST_F(BuildingEventWindowsTest, TheFreeToolboxComesOncePerDayOfTheServersClock) {
    Begin();
    const DateTime now = ServerTime::Now();
    // Moves the clock to one minute before midnight: from 15:00 that is 8 hours and 59 minutes.
    Device().Clock().Advance(now.Date().AddDays(1).AddMinutes(-1) - now);
    Seconds(1);
    ASSERT_TRUE(Building().IsFreeRewardClaimable());
    const int before = OwnedInAll();
    Tap("BuildingEventMap/FreeReward");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::ToolboxClaim); }, 3));
    // The total over all supplies is compared, as it does not matter which ones the box held. The
    // four are in the stock as soon as the claim window opens, before Claim is tapped.
    EXPECT_EQ(OwnedInAll(), before + 4);
    const auto freeBox = Events("building-event-free-toolbox");
    ASSERT_THAT(freeBox, SizeIs(1));
    ASSERT_TRUE(freeBox[0].IsString());
    // Goal and progress are both 0 here, unlike a box earned by progress, which carries the goal
    // that was met.
    EXPECT_EQ(Json::Parse(freeBox[0].TryString()), ToJson(ToolboxData{ToolboxType::Basic, 1, 0, 0}));
    Tap("ToolboxClaim/Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::ToolboxClaim); }, 4));

    // A second tap on the same day must answer with a toast and leave the stock as it was.
    Tap("BuildingEventMap/FreeReward");
    Frames(3);
    EXPECT_FALSE(IsOpen(UiBlueprintType::ToolboxClaim));
    EXPECT_THAT(Toasts(), Contains(HasSubstr("Your next free toolbox comes in")));
    EXPECT_EQ(OwnedInAll(), before + 4);

    // 61 seconds take the clock from 23:59 past midnight. Far less than 24 hours have gone by
    // since the last box, so it is the date that counts and not the time elapsed.
    Seconds(61);
    EXPECT_TRUE(Building().IsFreeRewardClaimable()) << "a new day of the server's clock";
}

TEST_F(BuildingEventWindowsTest, TheShedListsEachSupplyOnceUnderItsFirstLocation) {
    Begin();
    Tap("BuildingEventMap/Buttons/Shed");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventShed); }, 3));
    const auto& rows = Get<BuildingEventShedController>().State().SupplyData;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0].IsTitle);
    EXPECT_TRUE(rows[0].Unlocked);
    // Location 1 needs supplies 1 to 4: a row of three and a row of one.
    EXPECT_THAT(rows[1].Entries, SizeIs(3));
    EXPECT_THAT(rows[2].Entries, SizeIs(1));
    // Four supplies at three to a row fill rows 1 and 2, which puts the next location's title at
    // 3.
    EXPECT_TRUE(rows[3].IsTitle);
    EXPECT_FALSE(rows[3].Unlocked);
    EXPECT_EQ(rows[3].UnlockString, "Finish Meadow Farm to unlock");
    int shownOnce = 0;
    for (const auto& row : rows)
        for (const auto& entry : row.Entries)
            shownOnce += entry.SupplyId == 3;
    EXPECT_EQ(shownOnce, 1) << "supply 3, which location 2 needs too, shows under location 1 alone";
}

TEST_F(BuildingEventWindowsTest, ATappedSupplyOpensItsInfoAndTheShedComesBackAfterIt) {
    Begin();
    Tap("BuildingEventMap/Buttons/Shed");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventShed); }, 3));
    Seconds(0.5f);
    // Gives the picture of the first shed item that is on screen and locked or unlocked as asked,
    // or null if there is none.
    auto supplyOnScreen = [&](bool unlocked) -> SceneObject* {
        for (ShedSupplyItem* item : Find("BuildingEventShed").GetComponentsInChildren<ShedSupplyItem>())
            if (item->IsActiveAndEnabled() && item->State.Unlocked == unlocked)
                return item->Object().FindDeep("Picture");
        return nullptr;
    };

    SceneObject* locked = supplyOnScreen(false);
    ASSERT_NE(locked, nullptr);
    // Lays out what is still waiting, so that the rectangle whose centre is tapped is where the
    // item really is.
    Get<LayoutQueue>().Flush();
    Tap(locked->WorldRect().Center());
    Frames(3);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventSupplyInfo)) << "a locked supply takes no taps";

    SceneObject* picture = supplyOnScreen(true);
    ASSERT_NE(picture, nullptr);
    // The picture lies two levels below its item, hence the two parents. The id is read before the
    // tap, because the shed closes afterwards.
    const int id = picture->Parent()->Parent()->GetComponent<ShedSupplyItem>()->State.SupplyId;
    Tap(picture->WorldRect().Center());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventSupplyInfo); }, 3));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventShed); }, 3));
    EXPECT_EQ(Get<BuildingEventSupplyInfoController>().SelectedSupply(), id);

    Tap("BuildingEventSupplyInfo/Close");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventShed); }, 3));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventSupplyInfo); }, 3));
    // The shed comes back on its basic tab, the one that holds the tapped supply.
    EXPECT_TRUE(Get<BuildingEventShedController>().State().BasicButtonData.Selected);
}

TEST_F(BuildingEventWindowsTest, TheSupplyInfoShowsItsButtonsPanelsAndEachSupplyStartsAtTheTopOfItsList) {
    Begin();
    Get<UiOrchestrator>().Open<BuildingEventSupplyInfoController>(SupplyInfoData{});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventSupplyInfo); }, 3));
    Seconds(0.5f);
    SceneObject& window = Find("BuildingEventSupplyInfo");
    auto shown = [&](const char* path) { return window.FindDeep(path)->IsActiveInHierarchy(); };
    // Each button has an active and an inactive panel, and exactly one of the two may show: the
    // deals can be used, the gift cannot.
    EXPECT_TRUE(shown("Deals/Active"));
    EXPECT_FALSE(shown("Deals/Inactive"));
    EXPECT_FALSE(shown("Gift/Active"));
    EXPECT_TRUE(shown("Gift/Inactive"));

    // The gift and the info buttons leave the window as it is.
    const int first = Get<BuildingEventSupplyInfoController>().SelectedSupply();
    Tap("BuildingEventSupplyInfo/Gift/Inactive");
    Tap("BuildingEventSupplyInfo/SupplyInfo");
    Frames(3);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BuildingEventSupplyInfo));
    EXPECT_EQ(Get<BuildingEventSupplyInfoController>().SelectedSupply(), first);

    // A supply that many building levels need makes a list taller than the window.
    auto& info = Get<BuildingEventSupplyInfoController>();
    // Steps on until a supply has at least two rows. The limit of 10 keeps the loop from running
    // forever if there is none, and the ASSERT below then reports it.
    for (int step = 0; step < 10 && info.State().RowEntries.size() < 2; ++step) {
        Tap("BuildingEventSupplyInfo/Next");
        Frames(3);
    }
    ASSERT_GE(info.State().RowEntries.size(), 2u);
    const int tall = info.SelectedSupply();
    auto& scroll = *window.FindDeep("Scroll")->GetComponent<ScrollView>();
    // 1 is the top of the list and 0 the bottom. It starts from the bottom because a list that was
    // never moved would stand at 1 anyway.
    scroll.SetVerticalNormalizedPosition(0);
    ASSERT_FLOAT_EQ(scroll.NormalizedPosition().Y, 0);
    // One step on and one back end at the same supply, so the list is as long as before and only a
    // reset can explain the new position.
    Tap("BuildingEventSupplyInfo/Next");
    Frames(3);
    Tap("BuildingEventSupplyInfo/Previous");
    Frames(3);
    EXPECT_EQ(info.SelectedSupply(), tall);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().Y, 1);
}

TEST_F(BuildingEventWindowsTest, TheBuildingInfoTakesItsInfoTapAndStepsToTheTopOfEachBuildingsSupplies) {
    Begin();
    Tap("BuildingEventMap/Locations/Location1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventLocation); }, 3));
    auto& location = Find<BuildingEventLocationWindow>("BuildingEventLocation");
    ASSERT_TRUE(RunUntil([&] { return !location.ShowsLoading(); }, 5));
    Tap("BuildingEventLocation/Village/Buildings/Building1");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventBuildingInfo); }, 3));
    Seconds(0.5f);
    auto& info = Get<BuildingEventBuildingInfoController>();
    // A copy, because the state itself shows the next building after the step below.
    const auto first = info.State().BuildingData;
    Tap("BuildingEventBuildingInfo/BuildingInfo");
    Frames(3);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BuildingEventBuildingInfo));
    EXPECT_EQ(info.State().BuildingData, first);

    // Its supplies start at the top of their list for each building.
    auto& scroll = *Find("BuildingEventBuildingInfo").FindDeep("Scroll")->GetComponent<ScrollView>();
    scroll.SetVerticalNormalizedPosition(0);
    Tap("BuildingEventBuildingInfo/Next");
    Frames(3);
    // Shows that the step reached another building; the scroll position says nothing if the window
    // stayed on the same one.
    EXPECT_NE(info.State().BuildingData, first);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().Y, 1);
}

TEST_F(BuildingEventWindowsTest, TheDealsButtonPutsTheShopInPlaceOfTheSupplyInfoAndTheShedStaysShut) {
    Begin();
    const std::any tab = Get<IToolboxShopTab>().RegularToolboxTab();
    // The tab travels as std::any, and a cast through a pointer gives null for another type
    // instead of throwing. This checks that the shop gets the type it opens tabs by.
    ASSERT_NE(std::any_cast<ShopTabType>(&tab), nullptr);
    // OpenShed asks for the shed once this window is done; leaving for the shop must not fulfil
    // that wish.
    Get<UiOrchestrator>().Open<BuildingEventSupplyInfoController>(SupplyInfoData{.SupplyId = -1, .OpenShed = true});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildingEventSupplyInfo); }, 3));
    Seconds(0.5f);
    Tap("BuildingEventSupplyInfo/Deals/Active");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PopupShop); }, 3));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildingEventSupplyInfo); }, 3));
    // Gives the shed time to turn up late before it is checked.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BuildingEventShed));
}

TEST_F(BuildingEventWindowsTest, AWonToolboxShowsShutAndOpensOnItsClaim) {
    Begin();
    Get<UiOrchestrator>().Open<ToolboxFoundController>(ToolboxData{.Type = ToolboxType::Special, .Amount = 2});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::ToolboxFound); }, 3));
    const ToolboxFoundViewData& state = Get<ToolboxFoundController>().State();
    // The Special type goes by the name "Golden" on screen, and an amount above one is added as
    // "x2".
    EXPECT_EQ(state.TitleData.Text, "You found a Golden toolbox x2!");
    EXPECT_NE(state.TopImageData.Sprite, nullptr);
    EXPECT_NE(state.BotImageData.Sprite, nullptr);
    EXPECT_NE(state.OpenImageData.Sprite, nullptr);
    // Counted with the found window already open, so the rise further down comes from the claim
    // and not from finding the box.
    const int before = OwnedInAll();
    Seconds(0.5f);
    Tap("ToolboxFound/Claim");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::ToolboxClaim); }, 3));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::ToolboxFound); }, 3));
    EXPECT_GT(OwnedInAll(), before);

    // The drawn supplies keep their pictures while hidden, and give them back with the window.
    Seconds(0.5f);
    // Held as Ref, so that the last loop can ask whether a view still exists before reading it;
    // some may go away together with their window.
    std::vector<Ref<BuildingEventSupplyUiView>> pictures;
    for (auto* picture : Find("ToolboxClaim").GetComponentsInChildren<BuildingEventSupplyUiView>())
        if (picture->PreviousAsset())
            pictures.emplace_back(picture);
    ASSERT_FALSE(pictures.empty());
    pictures.front()->Object().SetActive(false);
    // Unlike the building's icon view, which returns its picture on being hidden, this one keeps
    // it until the window goes.
    EXPECT_TRUE(pictures.front()->PreviousAsset().has_value());
    pictures.front()->Object().SetActive(true);
    std::vector<UiBlueprintType> closed;
    // Listens before the tap, so that neither an early signal nor a second one is missed.
    Get<SignalBus>().Subscribe<ClaimControllerClosedSignal>(
        this, [&](const ClaimControllerClosedSignal& signal) { closed.push_back(signal.Type); });
    Tap("ToolboxClaim/Claim");
    Seconds(1.5f);
    EXPECT_TRUE(closed.empty()) << "the claim animation plays first";
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::ToolboxClaim); }, 5));
    // Exactly one signal, sent when the window closes and not when Claim is tapped. One sent
    // earlier would let a waiting listener go on during the animation.
    EXPECT_THAT(closed, ElementsAre(UiBlueprintType::ToolboxClaim)) << "whoever waits on the claim hears of it";
    for (const auto& picture : pictures)
        EXPECT_TRUE(!picture || !picture->PreviousAsset().has_value());
}

TEST_F(BuildingEventWindowsTest, AToolboxPictureThatIsNotThereLeavesTheClaimWindowsOwn) {
    Begin();
    // A reference, so that the change reaches the settings from which the window's state is made;
    // it has to be in place before the window opens.
    ToolboxAnimVisuals& visuals = Get<BuildingEventSettings>().ToolboxSettings.BasicToolbox;
    visuals.ClosedPath.SpriteName = "no_such_toolbox";
    Get<UiOrchestrator>().Open<ToolboxClaimController>(ToolboxData{.Type = ToolboxType::Basic, .Amount = 1});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::ToolboxClaim); }, 3));
    const ToolboxVisualViewData& pictures = Get<ToolboxClaimController>().State().ToolboxVisuals;
    EXPECT_EQ(pictures.ClosedSprite, "");
    // Each picture is looked up on its own, so the missing closed one does not take the open one
    // and the bottom one with it.
    EXPECT_NE(pictures.OpenSprite, "");
    EXPECT_NE(pictures.BotSprite, "");
}

} // namespace
