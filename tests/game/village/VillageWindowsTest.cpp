/*
 * Drives the village map, the upgrade window, the village screen and the picture loaders against
 * records that each test writes into the library. SetVillages lays down costs, village count and
 * progress first, since the windows read them when they open. A window then opens through
 * UiOrchestrator, RunUntil runs the game until it is shown, and the test reads the controller's
 * State(). The screen tests mostly call VillageController's methods directly instead, without
 * opening its window.
 */
#include "assets/game/UnitPosition.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/records/MapConstData.h"
#include "data/records/VillageConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/village/loading/UnitedLoaders.h"
#include "game/village/map/MapController.h"
#include "game/village/screen/VillageController.h"
#include "game/village/unit/VillageUnitView.h"
#include "game/village/upgrade/UpgradeController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <tuple>
#include <vector>

namespace {

using Steps = std::vector<MapAnimationData>;

/// Ten villages whose units' steps cost what the rows say; the player stands in `level`.
class VillageWindowsTest : public GameTest {
protected:
    // Gives all `count` villages the same `units`: one inner list per unit, with one cost per
    // step. `level` counts from zero while the map's IDs start at 1, so level 3 is the village
    // shown as number 4.
    void SetVillages(int count, std::vector<std::vector<int64_t>> units, int level, std::vector<UnitState> state) {
        auto& library = Get<Library>();
        // Both tables are emptied first because a test may call this several times, as the map's
        // loop does; otherwise rows would add up.
        library.Clear<VillageConstData>();
        library.Clear<MapConstData>();
        for (int village = 0; village < count; ++village) {
            auto row = std::make_shared<VillageConstData>();
            for (const auto& costs : units)
                row->Units.push_back({.Costs = costs, .MaxCaps = {}, .CapInHours = 1});
            library.Add(row);
            library.Add(std::make_shared<MapConstData>(MapConstData{
                .ID = village + 1, .VillageName = "VillageName1", .VillageSubname = "", .VillageSprite = ""}));
        }
        Get<GameSettingsSettings>().LevelCount = count;
        *library.Get<Upgrades>() = {.VillageLevel = level, .Units = std::move(state)};
    }
    void SetCoins(int64_t coins) const { Get<Library>().Get<Currencies>()->Coins = coins; }

    // Opens the map and returns its controller once the window is shown. A negative `to` passes no
    // animation data, which gives the plain list; any other value is the village the animation
    // runs to, and its end is counted in MapDone.
    MapController& OpenMap(int to) {
        auto animation = std::make_shared<MapController::AnimationData>();
        animation->To = to;
        animation->AnimationDone = [this] { ++MapDone; };
        Get<UiOrchestrator>().Open<MapController>(to < 0 ? std::any() : std::any(animation));
        EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Map); }));
        return Get<MapController>();
    }

    // Adds up over all the maps a test opens, so a caller compares it with the value read before
    // its own animation.
    int MapDone = 0;
};

TEST_F(VillageWindowsTest, TheMapQueuesEachVillageUpToTheTargetAndStopsAtTheNoticeOfMore) {
    struct Case {
        int Village, Target;
        Steps Queue;
        int Locations;
    };
    using enum MapAnimationType;
    // From 2 to 4 each village gained adds a Path and a Level entry, so four entries make two
    // locations. From 9 to 11 the queue runs past the tenth village: one Path, then Last with
    // village -1, still two locations. Starting at 10 leaves OverLast alone and no location.
    for (const Case& row : {
             Case{2, 4, {{2, Path}, {3, Level}, {3, Path}, {4, Level}}, 2},
             Case{9, 11, {{9, Path}, {-1, Last}}, 2},
             Case{10, 11, {{10, OverLast}}, 0},
         }) {
        SetVillages(10, {{10}}, row.Village, {{}});
        MapController& map = OpenMap(row.Target);
        EXPECT_EQ(Steps(map.Queue().begin(), map.Queue().end()), row.Queue) << row.Village;
        EXPECT_EQ(map.State().LocationCount, row.Locations);
        // Each location takes 8, so the first two rows come to 16 and the third to 0.
        EXPECT_EQ(map.State().TotalAnimationTime, 8.f * static_cast<float>(row.Locations));
        // While an animation is to play, the player can neither close the map nor reach past its
        // blocker.
        EXPECT_TRUE(map.State().CloseDisabled);
        EXPECT_FALSE(map.State().BlockerData.Disabled);
        // The entries play their steps one after another, and the map then calls back.
        const int before = MapDone;
        // The limit of 40 leaves ample room for the longest total above, which is 16.
        EXPECT_TRUE(RunUntil([&] { return MapDone > before; }, 40));
        EXPECT_TRUE(map.Queue().empty());
        // The map has to be gone before the next row, or the wait in OpenMap would be satisfied by
        // this window instead of the new one.
        Get<UiOrchestrator>().Close<MapController>();
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::Map); }));
    }
}

TEST_F(VillageWindowsTest, TheMapWithoutATargetListsTheVillagesAndCanBeClosed) {
    SetVillages(10, {{10}}, 3, {{}});
    const MapController& map = OpenMap(-1);
    // Ten villages give eleven entries, as the list ends with one marked as coming soon.
    ASSERT_EQ(map.State().MapData.size(), 11u);
    // The player stands in village 3, counted from zero: it is open, the path leading on from it
    // is still locked, and so is village 4.
    EXPECT_FALSE(map.State().MapData[3].Locked);
    EXPECT_TRUE(map.State().MapData[3].PathLocked);
    EXPECT_TRUE(map.State().MapData[4].Locked);
    // The number shown is the index plus one. All rows share one name key, so only the number
    // tells them apart.
    EXPECT_EQ(map.State().MapData[2].VillageName, "3. Sunny Meadow");
    EXPECT_TRUE(map.State().MapData.back().ComingSoon);
    EXPECT_FALSE(map.State().CloseDisabled);
    EXPECT_TRUE(map.State().BlockerData.Disabled);
    EXPECT_TRUE(map.Queue().empty());
}

TEST_F(VillageWindowsTest, WithoutACountOfVillagesTheMapShowsTheCurrentOneAlone) {
    SetVillages(5, {{10}}, 3, {{}});
    // This has to follow SetVillages, which sets LevelCount to its own count of 5.
    Get<GameSettingsSettings>().LevelCount = 0;
    const MapController& map = OpenMap(-1);
    EXPECT_TRUE(map.State().MapData.empty());
    EXPECT_FALSE(map.State().SingleMapItemData.Disabled);
    EXPECT_EQ(map.State().SingleMapItemData.VillageName, "4. Sunny Meadow");
}

TEST_F(VillageWindowsTest, TheUpgradeWindowShowsEachUnitsStepsAndWhatItsButtonOffers) {
    // At level 2 the first unit has built its steps 0 and 1 and still has a paid step open; the
    // second has built both of its steps.
    SetVillages(10, {{10, 20, 0, 40}, {10, 20}}, 1, {{.Level = 2}, {.Level = 2}});
    Get<UiOrchestrator>().Open<UpgradeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildDialogue); }));
    const UpgradeWindowViewData& state = Get<UpgradeController>().State();
    std::vector<std::tuple<int, bool, bool>> steps;
    for (const UpgradeUnitViewData& step : state.FirstRow)
        steps.emplace_back(step.Stage, step.Purchased, step.PurchasedMaterial.Grey);
    // Stage 2 costs 0 and is left out, so the list goes from 1 to 3. Purchased and Grey are both
    // true for stage 3, the step still to be built, and false for the built ones.
    EXPECT_EQ(steps, (std::vector<std::tuple<int, bool, bool>>{{0, false, false}, {1, false, false}, {3, true, true}}));
    // Built steps show in colour, with their mark; the open one in grey, without.
    const auto pictures = Find("Steps0").Children();
    EXPECT_FALSE(pictures[0]->Find("Picture")->GetComponent<Image>()->IsGrey());
    EXPECT_TRUE(pictures[2]->Find("Picture")->GetComponent<Image>()->IsGrey());
    EXPECT_TRUE(pictures[0]->Find("Done")->IsActiveSelf());
    EXPECT_FALSE(pictures[2]->Find("Done")->IsActiveSelf());
    // Nothing to do at once: no room is kept for a row of mass actions.
    EXPECT_EQ(Find("Extras").SizeDelta().Y, 0);
    // One entry per unit: the first can still buy its step for 40, while the second has none left
    // and therefore shows an empty cost.
    ASSERT_EQ(state.UpgradeData.size(), 2u);
    EXPECT_EQ(state.UpgradeData[0].ButtonType, UpgradeState::CanUpgrade);
    EXPECT_EQ(state.UpgradeData[1].ButtonType, UpgradeState::MaxLevel);
    EXPECT_EQ(state.UpgradeData[1].Cost, "");
}

TEST_F(VillageWindowsTest, BuyingVillagesAheadEndsAtAVillageThatCostsNothing) {
    // The coins would never run out on a free village: the count stops there.
    SetVillages(10, {{0}}, 1, {{}});
    // The village cost is 0, so dividing the coins among villages has no end; the basket of 100
    // comes back unchanged and no further village is added.
    const auto [basket, further] = Get<UpgradeController>().CalculateAdditionalLocationsToBuild(100, 1, 1'000'000);
    EXPECT_EQ(basket, 100);
    EXPECT_EQ(further, 0);
}

TEST_F(VillageWindowsTest, BuildingManyAtOnceReportsTheStepsAndWhatTheyCost) {
    // Six steps at 100 are open across the two units, and 350 coins pay for three of them: 300 is
    // spent, and the remaining 50 do not reach a fourth.
    SetVillages(10, {{100, 100, 100}, {100, 100, 100}}, 0, {{}, {}});
    SetCoins(350);
    // The mass actions are there once the player has built anything, which paid a ticket.
    Get<Library>().Get<Currencies>()->Tickets = 1;
    Get<UiOrchestrator>().Open<UpgradeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildDialogue); }));
    // Taken as a copy, so the offer handed to OnMassAction stays as it was shown even if the
    // action changes the window's state.
    const UpgradeWindowViewData state = Get<UpgradeController>().State();
    ASSERT_FALSE(state.UpgradeMany.Disabled);
    EXPECT_GT(Find("Extras").SizeDelta().Y, 0) << "the mass action's row has its room";
    Get<UpgradeController>().OnMassAction(state.UpgradeMany);
    const auto sent = Events("mass-upgrade-many");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].TryString(), R"({"Items":3,"Cost":300})");
    // The mass action closes the window by itself; the test never asks for it.
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildDialogue); }));
}

class VillageScreenTest : public VillageWindowsTest {
protected:
    VillageController& Screen() const { return Get<VillageController>(); }
    // Adds the layout of one unit at one step. The id reads village, unit, upgrade, and the key
    // type is named explicitly because the row is looked up by that id.
    void AddPosition(VillageUnitID id) const {
        auto row = std::make_shared<UnitPosition>();
        row->UnitID = id;
        row->MainPosition = {10, 20};
        row->Visuals = {{.Type = UnitVisualType::StaticVisual, .Offset = {}, .Pivot = {.5f, .5f}, .Size = {30, 40}}};
        Get<Library>().Add<UnitPosition, VillageUnitID>(row);
    }
};

TEST_F(VillageScreenTest, OnlyQueuedBuildsWithALayoutPlayAndTheOthersWait) {
    // Village 7 has no layout of its own: only the row added here.
    SetVillages(10, {{10, 20}}, 7, {{.Level = 1}, {.Level = 1}, {.Level = 1}, {.Level = 1}});
    // A unit at level 1 has built its step 0, so the layout's upgrade is 0. Only unit 1 gets one;
    // unit 3 goes into the queue without.
    AddPosition({7, 1, 0});
    auto& queue = Get<CurrenciesEvents>();
    queue.AddBuildingToQueue(1, true);
    queue.AddBuildingToQueue(3, true);
    Screen().UpdateState();
    ASSERT_EQ(Screen().State().BuildData.Requests.size(), 1u);
    EXPECT_EQ(Screen().State().BuildData.Requests[0].UnitIndex, 1);
    EXPECT_EQ(Screen().State().BuildData.Requests[0].Size, (Vec2{30, 40}));
    // Unit 1 left the queue when its request was made. Unit 3 stays queued, and the missing layout
    // is reported once.
    ASSERT_EQ(queue.GetBuildingUnits().size(), 1u);
    EXPECT_EQ(queue.GetBuildingUnits()[0].Index, 3);
    EXPECT_EQ(Events("attack-failed-get-position").size(), 1u);
}

TEST_F(VillageScreenTest, TheSlotsAndBadgesExistBeforeTheFirstRefreshAndUnlaidUnitsHide) {
    SetVillages(10, {{10, 20}}, 7, {{.Level = 1}, {.Level = 2}, {}, {}, {}});
    AddPosition({7, 0, 0});
    Get<Library>().Get<GameStats>()->TotalSpins = 0;
    // Both updates run without the screen having been opened, so the five slots and five badges
    // must come from the controller itself.
    Screen().UpdateUnitViews(false);
    Screen().UpdateIncomeView();
    ASSERT_EQ(Screen().State().UnitData.size(), 5u);
    ASSERT_EQ(Screen().State().IncomeViews.size(), 5u);
    EXPECT_FALSE(Screen().State().UnitData[0]->Disabled);
    // Unit 1 is at level 2 and has no layout row, so its slot is hidden and its upgrade is set to
    // -1, the value of an empty step.
    EXPECT_TRUE(Screen().State().UnitData[1]->Disabled);
    EXPECT_EQ(Screen().State().UnitData[1]->Info.ID.Upgrade, -1);
    // Before the first spin no unit shows its income.
    for (const auto& badge : Screen().State().IncomeViews)
        EXPECT_TRUE(badge->Disabled);
}

TEST_F(VillageScreenTest, ADamagedUnitDoesNotCountTowardsTheFinishedVillage) {
    // Both units have built their two steps, so damage alone decides the result.
    SetVillages(10, {{10, 20}, {10, 20}}, 1, {{.Level = 2}, {.Level = 2, .Damaged = true}});
    EXPECT_FALSE(Screen().IsAllUnitsUpgraded());
    Get<Library>().Get<Upgrades>()->Units[1].Damaged = false;
    EXPECT_TRUE(Screen().IsAllUnitsUpgraded());
}

TEST_F(VillageScreenTest, PausingAUnitsIncomeTwiceKeepsOnePauseAndRestartsIt) {
    // A pause lasts 2 seconds. Restarted at 1.5 it ends at 3.5: still on at 3, when the first one
    // would have run out, and over at 4.
    Get<GameSettingsSettings>().DisablePassiveIncome = 2;
    Screen().DisablePassiveIncome(1);
    Seconds(1.5f);
    Screen().DisablePassiveIncome(1);
    Seconds(1.5f);
    EXPECT_TRUE(Screen().IncomePaused(1));
    Seconds(1);
    EXPECT_FALSE(Screen().IncomePaused(1));
}

TEST_F(VillageScreenTest, AUnitClearedByAnEmptyStepLoadsItsPictureAgain) {
    SetVillages(10, {{10, 20}}, 0, {{.Level = 1}, {}, {}, {}, {}});
    Get<UiOrchestrator>().Open<VillageController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Village); }));
    auto* units = Get<VillageController>().TryGetTransform()->Find("Shake/Units");
    ASSERT_NE(units, nullptr);
    UnitProp& prop = units->Children().front()->Find("Unit")->RequireComponent<UnitProp>();
    const UnitInfo unit{{0, 0, 1}, DamageState::Healthy};
    prop.LoadUnit(unit, true);
    ASSERT_TRUE(prop.Previous);
    // No step picture can load here: the unit's own drawing shows in its place.
    const SceneObject& drawing = *units->Children().front()->Find("Unit/Static");
    EXPECT_TRUE(drawing.IsActiveSelf());
    EXPECT_NE(drawing.GetComponent<Image>()->GetSprite(), nullptr);
    // An upgrade of -1 is the empty step: it clears Previous and hides the drawing rather than
    // loading anything.
    prop.LoadUnit({{0, 0, -1}, DamageState::Healthy}, true);
    EXPECT_FALSE(prop.Previous);
    EXPECT_FALSE(drawing.IsActiveSelf()) << "an empty step shows nothing";
    // The same unit as at first. A prop that still took it for the one on display could skip this
    // load and stay empty.
    prop.LoadUnit(unit, true);
    EXPECT_TRUE(prop.Previous);
}

TEST_F(VillageScreenTest, TheFinishedVillageWaitsForAClearScreenThenHandsOverToItsPopup) {
    SetVillages(10, {{10}}, 1, {{.Level = 1}});
    // Set by hand because the village screen itself is not opened in this test.
    Get<CurrentScreenType>().Type = UiBlueprintType::Village;
    Screen().VillageHasCompleted = true;
    Get<UiOrchestrator>().Open<UpgradeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildDialogue); }));
    Screen().TryStartVillageCompleted();
    // With the upgrade window open the attempt does nothing, and the flag stays set so that a
    // later attempt can succeed.
    EXPECT_TRUE(Screen().VillageHasCompleted);

    Get<UiOrchestrator>().Close<UpgradeController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildDialogue); }));
    Frames(2);
    // Set once more, so that the second attempt starts from the village screen whatever opening
    // and closing the window did to it.
    Get<CurrentScreenType>().Type = UiBlueprintType::Village;
    ASSERT_TRUE(Get<UiOrchestrator>().IsScreenClear());
    Screen().TryStartVillageCompleted();
    // The flag is cleared and input locked within the call, before the popup appears; the lock is
    // released by the time the popup is open.
    EXPECT_FALSE(Screen().VillageHasCompleted);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageCompleted); }));
    EXPECT_TRUE(Screen().ForceHideBuildButton);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

// Counts the callbacks of both loaders in one number, so a single check covers units and
// backgrounds.
class ListeningOwner final : public Owner,
                             public ISpriteListener<VillageUnitResourceEntry, VillageUnit>,
                             public ISpriteListener<BackgroundResponse, BackgroundID> {
public:
    void OnRetrieved(const VillageUnitResourceEntry&, const VillageUnit&, CacheResult) override { ++Heard; }
    void OnRetrieved(const BackgroundResponse&, const BackgroundID&, CacheResult) override { ++Heard; }
    int Heard = 0;
};

TEST_F(VillageWindowsTest, WithoutAnAddressThePictureCachesListenAndLoadNothing) {
    ListeningOwner listener;
    auto& units = Get<UnitedUnitLoader>();
    const VillageUnit unit{{0, 1, 2}, VillageLoadingStrategy::EnemyVillage};
    // Starts as true so that the false written by IsLoaded further down can be told from an
    // untouched value.
    bool success = true;
    EXPECT_FALSE(units.IsLoaded(unit, success));
    // Unloading a picture that was never requested reports false; after a Load the same call
    // reports true.
    EXPECT_FALSE(units.Unload(unit, &listener));
    units.Load(unit, QueuePriority::High, &listener);
    // With nothing to fetch, the request counts as finished at once but failed. It may still be
    // loaded again, unless the strategy is None.
    EXPECT_TRUE(units.IsLoaded(unit, success));
    EXPECT_FALSE(success);
    EXPECT_TRUE(units.CanBeLoaded(unit));
    EXPECT_FALSE(units.CanBeLoaded({{0, 1, 2}, VillageLoadingStrategy::None}));
    EXPECT_TRUE(units.Unload(unit, &listener));
    EXPECT_FALSE(units.IsLoaded(unit, success));

    auto& backgrounds = Get<UnitedBackgroundLoader>();
    const BackgroundID half{3, BackgroundPosition::Top};
    backgrounds.Load(half, QueuePriority::High, &listener);
    EXPECT_TRUE(backgrounds.IsLoaderCreated(half));
    // Backgrounds differ from units here: once a loader exists for this half, it cannot be
    // requested again.
    EXPECT_FALSE(backgrounds.CanBeLoaded(half));
    // A few frames give a late callback the chance to show up before the count is checked.
    Frames(5);
    EXPECT_EQ(listener.Heard, 0);
    backgrounds.Unload(half, &listener);
}

} // namespace
