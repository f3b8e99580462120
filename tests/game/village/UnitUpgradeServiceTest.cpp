/*
 * Checks what the unit service charges, pays and records when units are built or repaired, singly,
 * in bulk or by purchase, and which units it picks for a video or a budget. Each test sets the
 * price rows and the player's village first, then calls the service and reads the outcome from
 * return values, the shared profile, the event log or two lists filled by signals. Those lists
 * grow until a test clears them. Prices pass through a coefficient and rounding before coins move.
 */
#include "game/village/UnitUpgradeService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigWrapper.h"
#include "data/currency/Currencies.h"
#include "data/profile/AdRecords.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/CurrencySignals.h"
#include "economy/settings/GameSettings.h"
#include "engine/di/SignalBus.h"
#include "game/village/screen/VillageController.h"
#include "net/config/ConfigService.h"
#include "shell/signals/VillageSignals.h"
#include "tests/support/GameTest.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// A village of units whose steps cost what the rows say, with a record of the player's units and what moved.
class UnitUpgradeServiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Writes each move as one text, so that sign, amount, currency, reason and order are
        // compared in one go.
        Get<SignalBus>().Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
            const bool deposit = change.OperationType == CurrencyChanged::Type::Deposit;
            Moves.push_back(std::string(deposit ? "+" : "-") + std::to_string(change.Operation.Currency.Count) + " " +
                            std::string(ToString(change.Operation.Currency.Type)) + " " +
                            change.Operation.Context.Context);
        });
        Get<SignalBus>().Subscribe<UnitUpgradedSignal>(
            this, [this](const UnitUpgradedSignal& signal) { Upgraded.push_back(signal.UnitIndex); });
    }
    // The handlers capture the fixture, so they are removed before it goes.
    void TearDown() override {
        Get<SignalBus>().Unsubscribe<CurrencyChanged>(this);
        Get<SignalBus>().Unsubscribe<UnitUpgradedSignal>(this);
        GameTest::TearDown();
    }

    UnitUpgradeService& Units() const { return Get<UnitUpgradeService>(); }
    Upgrades& Village() const { return *Get<Library>().Get<Upgrades>(); }

    /// Villages of units with these step prices; the player is in `level` with these unit levels.
    void SetVillages(const std::vector<std::vector<std::vector<int64_t>>>& villages, int level,
                     std::vector<UnitState> units) const {
        // The new rows carry no village number, so their order is what numbers them; old rows left
        // in place would shift it.
        Get<Library>().Clear<VillageConstData>();
        for (const auto& village : villages) {
            auto row = std::make_shared<VillageConstData>();
            for (const auto& costs : village)
                row->Units.push_back({.Costs = costs, .MaxCaps = {}, .CapInHours = 1});
            Get<Library>().Add(row);
        }
        Get<GameSettingsSettings>().LevelCount = static_cast<int>(villages.size());
        Village() = {.VillageLevel = level, .Units = std::move(units)};
    }
    // An empty byLevel leaves the rows already in the config as they are; it does not clear them.
    void SetCoefficient(double coefficient, std::vector<ConfigWrapper::UpgradeCostConfig> byLevel = {}) const {
        auto& config = Get<ConfigService>().GetConfig()->Config.UpgradeCostsConfig;
        config.DefaultCoef = coefficient;
        if (!byLevel.empty())
            config.CoefByLevel = byLevel;
    }
    void SetCoins(int64_t coins) const { Get<Library>().Get<Currencies>()->Coins = coins; }
    void SetTickets(int tickets) const { Get<Library>().Get<Currencies>()->Tickets = tickets; }

    std::vector<std::string> Moves;
    std::vector<int> Upgraded;
};

TEST_F(UnitUpgradeServiceTest, AnUpgradeChargesTheCoefficientsPricePaysATicketAndRaisesTheLevel) {
    // The player is in the second village, where the coefficient counts: 7 x 1.5 = 10.5 rounds to
    // 10, just the coins held. Rounding up to 11 would refuse the upgrade.
    SetVillages({{{5}}, {{7, 9}, {9}}}, 1, {{0}, {0}});
    SetCoefficient(1.5);
    SetCoins(10);
    Units().UpgradeSingleUnit(0);
    EXPECT_EQ(Moves, (std::vector<std::string>{"-10 Coins buildingUpgrade", "+1 Tickets buildingUpgrade"}));
    EXPECT_EQ(Village().Units[0].Level, 1);
    EXPECT_EQ(Upgraded, std::vector{0});
    const auto events = Events("upgrade");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["r"].TryString(), "upgrade");
    EXPECT_EQ(events[0]["cost"].TryLong(), 10);

    // The next step costs 13.5, which rounds to 14: the coins are short, and nothing moves but the report.
    Moves.clear();
    Units().UpgradeSingleUnit(0);
    EXPECT_TRUE(Moves.empty());
    EXPECT_EQ(Village().Units[0].Level, 1);
    ASSERT_EQ(Events("upgrade").size(), 2u);
    EXPECT_EQ(Events("upgrade")[1]["r"].TryString(), "no-coins-to-upgrade");
    EXPECT_EQ(Events("upgrade")[1]["cost"].TryLong(), 14);
    EXPECT_FALSE(Events("upgrade")[1]["dm"].TryBool());
}

TEST_F(UnitUpgradeServiceTest, TheCoefficientRoundsInSinglePrecisionAndAppliesOutsideTheFirstVillageOnly) {
    struct Case {
        int Level;
        double Default;
        std::vector<ConfigWrapper::UpgradeCostConfig> ByLevel;
        int64_t Base;
        int64_t Price;
    };
    // Ties go to the even number, so 10.5 gives 10 and 13.5 gives 14. A default of 0 leaves the
    // price alone, a row of 0 for the player's village makes it free, and a row for another
    // village is ignored. 16'777'217 is 2 to the 24th plus 1, which single precision cannot hold,
    // so it drops by 1 even at a coefficient of 1.
    for (const auto& [level, coefficient, byLevel, base, price] : std::vector<Case>{
             {1, 1.5, {}, 7, 10},
             {1, 1.5, {}, 9, 14},
             {0, 1.5, {}, 7, 7},
             {1, 0, {}, 9, 9},
             {1, 1, {}, 16'777'217, 16'777'216},
             {1, 2, {{1, 0}}, 9, 0},
             {1, 2, {{3, 5}}, 9, 18},
             // Prices beyond 32 bits stay whole.
             {1, 2, {}, 3'000'000'000, 6'000'000'000},
         }) {
        SCOPED_TRACE(base);
        SetVillages({{{base}}, {{base}}}, level, {{0}});
        // SetCoefficient skips an empty list, so without this reset the last case would still hold
        // the row for village 3.
        Get<ConfigService>().GetConfig()->Config.UpgradeCostsConfig = {};
        SetCoefficient(coefficient, byLevel);
        EXPECT_EQ(Units().GetUpgradeCostsWithMultiplier(base).first, price);
    }
}

TEST_F(UnitUpgradeServiceTest, AMassUpgradeBuildsInUnitOrderAndRaisesEachUnitToItsHighestStep) {
    SetVillages({{{10, 10, 10}, {10, 10, 10}}}, 0, {{0}, {0}});
    // Four steps at 10 take all 40 coins. The list starts with unit 1 and has unit 0's steps
    // reversed, yet each unit signals once, in unit order.
    SetCoins(40);
    EXPECT_TRUE(Units().UpgradeUnits({{1, 0}, {0, 1}, {0, 0}, {1, 1}}));
    EXPECT_EQ(std::ranges::count(Moves, "+1 Tickets buildingUpgrade"), 4);
    EXPECT_EQ(Village().Units[0].Level, 2);
    EXPECT_EQ(Village().Units[1].Level, 2);
    EXPECT_EQ(Upgraded, (std::vector{0, 1}));
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_FALSE(Units().UpgradeUnits({{0, 2}}));
}

TEST_F(UnitUpgradeServiceTest, ARepairOfAllChargesWhatItShowsAndRepairsOnlyWhatIsPaid) {
    // 301 x 0.5 = 150.5 rounds to 150, then x 1.5 = 225; charged and shown alike.
    SetVillages({{{5}}, {{100, 200, 301, 0}, {100, 200, 301, 0}}}, 1, {{3, true}, {3, true}});
    // Level 3 is repaired at the price of step 2, the last one built. Without the first rounding,
    // 150.5 x 1.5 = 225.75 would give 226 a unit, and 452 is more than the 450 coins set below.
    Get<GameSettingsSettings>().RepairCostMultiplier = 0.5f;
    SetCoefficient(1.5);
    std::vector<UnitID> damaged;
    EXPECT_EQ(Units().GetRepairableUnits(&damaged), 2);
    EXPECT_EQ(Units().GetRepairCost(0, damaged)->Count, 450);
    SetCoins(450);
    EXPECT_TRUE(Units().RepairUnits(damaged));
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_FALSE(Village().AnyDamaged());
    EXPECT_EQ(std::ranges::count(Moves, "+1 Tickets buildingRepair"), 2);
}

TEST_F(UnitUpgradeServiceTest, EachBuildAndRepairHoldsItsTicketOnTheVillageScreenAndAPaidBuildItsIncome) {
    struct Case {
        const char* Name;
        std::function<void(UnitUpgradeService&)> Act;
        std::unordered_map<int, int> Tickets;
        // Units whose income should stand still afterwards; the others must keep earning.
        std::vector<int> Paused;
    };
    auto& screen = Get<VillageController>();
    Get<GameSettingsSettings>().RepairCostMultiplier = 1;
    // Two steps of one unit add up to two tickets under that unit. Both repairs of several units
    // leave the income running, unlike the single repair.
    for (const auto& [name, act, tickets, paused] : std::vector<Case>{
             {"upgrade", [](auto& units) { units.UpgradeSingleUnit(0); }, {{0, 1}}, {0}},
             {"repair", [](auto& units) { units.FixSingleUnit(1); }, {{1, 1}}, {1}},
             {"mass upgrade", [](auto& units) { units.UpgradeUnits({{0, 0}, {0, 1}}); }, {{0, 2}}, {0}},
             {"mass repair", [](auto& units) { units.RepairUnits({{1, 1}, {2, 1}}); }, {{1, 1}, {2, 1}}, {}},
             {"bought repair", [](auto& units) { units.IapRepairUnits({{1, 1}, {2, 1}}); }, {{1, 1}, {2, 1}}, {}},
         }) {
        SCOPED_TRACE(name);
        SetVillages({{{10, 10, 10}, {10, 10, 10}, {10, 10, 10}}}, 0, {{0}, {1, true}, {1, true}});
        SetCoins(1000);
        // The screen is the same object for all cases, so tickets and pauses left by one would
        // count in the next.
        screen.RemoveAllPendingTickets();
        for (int unit = 0; unit < 3; ++unit)
            screen.EnablePassiveIncome(unit);
        act(Units());
        EXPECT_EQ(screen.PendingTickets(), tickets);
        for (int unit = 0; unit < 3; ++unit)
            EXPECT_EQ(screen.IncomePaused(unit), std::ranges::count(paused, unit) == 1) << unit;
    }
}

TEST_F(UnitUpgradeServiceTest, BoughtVillagesStopAtTheFirstThatCannotBePaid) {
    // Village 0 is already built. Village 1 costs 20 + 20 = 40 and leaves 500, too little for the
    // 2000 of village 2. Village 3 would cost only 5, but buying does not skip ahead, so 1 of the
    // 3 is bought.
    SetVillages({{{10, 10}}, {{20, 20}}, {{1000, 1000}}, {{5}}}, 0, {{2}});
    SetCoins(40 + 500);
    EXPECT_EQ(Units().BuildCompleteLocations(3), 1);
    EXPECT_EQ(Units().VillageLevelsToAdvanceAdditionally(), 1);
    EXPECT_EQ(Village().LevelsBoughtAhead, 1);
    EXPECT_EQ(Moves, (std::vector<std::string>{"-40 Coins buildCompleteLocation", "+2 Tickets buildCompleteLocation"}));
}

TEST_F(UnitUpgradeServiceTest, AVideoRepairsTheCheapestDamagedUnitsThatHaveNotHadOne) {
    // Unit 1 is damaged but not built and unit 3 is built but whole, so neither is picked,
    // although they are the cheapest.
    SetVillages({{{300, 300}, {5, 5}, {100, 100}, {5, 5}, {50, 50}}}, 0,
                {{1, true}, {0, true}, {1, true}, {1}, {1, true}});
    Get<AdServiceSettings>().RepairSettings = {.TimeoutInSeconds = 3600, .MaxRepairsInSession = 2};
    Get<GameSettingsSettings>().RepairCostMultiplier = 1;
    Get<Library>().Clear<AdRepairConstData>();
    Get<Library>().Add(std::make_shared<AdRepairConstData>(0, 20));
    EXPECT_EQ(Units().GetAdRepairCost(2)->Count, 80);
    // Unit 4's entry is fresh and takes one of the two repairs. Unit 0's is 7200 seconds old, past
    // the limit of 3600, so it is dropped and the unit may be picked again. For the one place
    // left, unit 2 at 100 beats unit 0 at 300.
    Get<Library>().Get<AdsRepairData>()->UsedTimes = {{4, ServerTime::Now()}, {0, ServerTime::Now().AddSeconds(-7200)}};
    Units().CheckAdsRepairUnits();
    EXPECT_EQ(Units().AdsRepairUnits, std::vector{2});
    EXPECT_EQ(Get<Library>().Get<AdsRepairData>()->UsedTimes.size(), 1u);

    // The shipped table holds coin rewards beyond a hundred there; the repair never pays the player for it.
    Get<Library>().Clear<AdRepairConstData>();
    Get<Library>().Add(std::make_shared<AdRepairConstData>(0, 500));
    EXPECT_EQ(Units().GetAdRepairCost(2)->Count, 0);
}

TEST_F(UnitUpgradeServiceTest, TheGreedyBuyerTakesTheCheapestNextStepOfAnyNumberOfUnits) {
    // Units 2 to 6 have built their only step, so their low prices must not count. 100 + 120 = 220
    // leaves 30, short of the 500 that either next step costs.
    SetVillages({{{100, 500}, {120, 500}, {5}, {5}, {5}, {5}, {7}}}, 0, {{0}, {0}, {1}, {1}, {1}, {1}, {1}});
    SetTickets(1);
    std::vector<UnitID> bought;
    EXPECT_EQ(Units().GetUnitsPlayerCanAfford(PlayerCurrency::Coins(250), &bought), 2);
    EXPECT_EQ(bought, (std::vector<UnitID>{{0, 0}, {1, 0}}));
    // One ticket was enough for both units above, but with none nothing is affordable, whatever
    // the coins. The list may be null when only the count is wanted.
    SetTickets(0);
    EXPECT_EQ(Units().GetUnitsPlayerCanAfford(PlayerCurrency::Coins(250), nullptr), 0);
}

} // namespace
