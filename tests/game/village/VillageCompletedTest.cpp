/*
 * Checks the way from a finished village to the next, through the completed popup, the move itself
 * and the bonus window. Opening the popup marks the level-up as in progress but leaves the bought
 * villages saved; ProceedToNextVillage changes the village record and leads on to the bonus.
 * Windows open and close over time, so the tests wait with RunUntil before they rely on one.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/settings/GameSettings.h"
#include "game/village/UnitUpgradeService.h"
#include "game/village/map/MapController.h"
#include "game/village/popups/LevelupBonusController.h"
#include "game/village/popups/VillageCompletedController.h"
#include "game/village/screen/VillageController.h"
#include "shell/header/HeaderController.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class VillageCompletedTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Get<Library>().Clear<VillageConstData>();
        // Village 7 has four units and the others five, so the unit count shows that the move took
        // the row of the village it landed on. Each unit has two steps, which makes Level 2 a
        // finished unit.
        for (int village = 0; village < 10; ++village) {
            auto row = std::make_shared<VillageConstData>();
            row->Units.assign(village == 7 ? 4 : 5, UnitConstData{.Costs = {10, 20}, .MaxCaps = {}, .CapInHours = 1});
            Get<Library>().Add(row);
        }
        Get<GameSettingsSettings>().LevelCount = 10;
    }
    Upgrades& Village() const { return *Get<Library>().Get<Upgrades>(); }
};

TEST_F(VillageCompletedTest, MovingOnPassesTheBoughtVillagesAndMultipliesTheBonusButTheChest) {
    Village() = {.VillageLevel = 4, .Units = std::vector<UnitState>(5, {.Level = 2})};
    // Two villages bought ahead make the next one 4 + 1 + 2 = 7 and the bonus threefold: 10 x 3 =
    // 30 energy and 5 x 3 = 15 hard currency.
    Village().LevelsBoughtAhead = 2;
    Get<GameSettingsSettings>().ChapterCompleteRewards = {PlayerCurrency::Energy(10), PlayerCurrency::HardCurrency(5),
                                                          PlayerCurrency::SilverChest(1), PlayerCurrency::GoldChest(1)};
    const int64_t lives = Balance(CurrencyType::Energy);
    const int64_t gems = Balance(CurrencyType::HardCurrency);

    Get<UiOrchestrator>().Open<VillageCompletedController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageCompleted); }));
    EXPECT_TRUE(Get<IVillage>().LevelUpFlowInProgress());
    // Until the move itself the bought villages stay saved.
    EXPECT_EQ(Village().LevelsBoughtAhead, 2);

    Get<VillageCompletedController>().ProceedToNextVillage();
    EXPECT_EQ(Village().VillageLevel, 7);
    EXPECT_EQ(Village().Units.size(), 4u);
    EXPECT_EQ(Village().LevelsBoughtAhead, 0);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::LevelupBonus); }));
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 30);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 15);
    EXPECT_EQ(Events("village-completed").size(), 1u);
}

TEST_F(VillageCompletedTest, TheHeaderAndPanelComeBackAndMovingOnResetsTheUnitsAndSwapsTheMapForTheBonus) {
    Village() = {.VillageLevel = 1, .Units = std::vector<UnitState>(5, {.Level = 2})};
    auto& orchestrator = Get<UiOrchestrator>();
    // Both are closed first, or finding them open once the popup has gone would prove nothing.
    orchestrator.Close<HeaderController>();
    orchestrator.Close<SidePanelController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::Header) && !IsOpen(UiBlueprintType::SidePanel); }));
    orchestrator.Open<VillageCompletedController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::VillageCompleted); }));
    orchestrator.Close<VillageCompletedController>();
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Header) && IsOpen(UiBlueprintType::SidePanel); }));

    orchestrator.Open<MapController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Map); }));
    auto& screen = Get<VillageController>();
    // Set as a mark: the move clears it when it draws the units anew, so finding it false shows
    // that this happened.
    screen.ForceHideBuildButton = true;
    Get<VillageCompletedController>().ProceedToNextVillage();
    EXPECT_EQ(Village().VillageLevel, 2);
    EXPECT_FALSE(screen.ForceHideBuildButton) << "the new village's units are drawn afresh";
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::LevelupBonus); }));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::Map); }));
}

TEST_F(VillageCompletedTest, TheBonusWithoutLivesStillGoesOnToItsEnd) {
    Village() = {.VillageLevel = 1, .Units = std::vector<UnitState>(5, {.Level = 2})};
    // With no energy among the rewards there are no lives to give, and the window must still close
    // without any further call.
    Get<GameSettingsSettings>().ChapterCompleteRewards = {PlayerCurrency::HardCurrency(5)};
    Get<UiOrchestrator>().Open<LevelupBonusController>(LevelupBonusController::LevelUpBonusData{});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::LevelupBonus); }));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::LevelupBonus); }, 20));
}

} // namespace
