#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Enum.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScenarioLine.h"
#include "treeoflife/DeliveryReward.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolSocialService.h"
#include "treeoflife/rewards/TolRewardControllers.h"
#include "treeoflife/trade/window/TolGoodsExchangeController.h"
#include "treeoflife/visiting/TolVisitingControllers.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

TolCache& SavedTree(Scenario& scenario) {
    const auto tree = scenario.Get<Library>().Get<TolCache>();
    if (!tree)
        Fail("the profile has no tree of life");
    return *tree;
}

TolResources NamedGood(const ScenarioLine& line, size_t index) {
    const auto good = ParseEnum<TolResources>(line.Text(index));
    if (!good)
        Fail("there is no such good");
    return *good;
}

} // namespace

/// A field of the tree that has grown full of that good and waits to be collected.
SCENARIO_COMMAND("tol-full-field INDEX GOOD AMOUNT") {
    auto& fields = SavedTree(scenario).Progress.Resources;
    const auto index = static_cast<size_t>(line.Integer(0));
    if (index >= fields.size())
        Fail("the tree has no such field");
    TolResourceProgress field(static_cast<int>(index), NamedGood(line, 1), static_cast<int>(line.Integer(2)), 100);
    field.Active = false;
    field.HomeCollectors.Count = 1;
    fields[index] = field;
}

/// A fresh field of that good, as a tornado draws one, that no car works yet.
SCENARIO_COMMAND("tol-goods-field INDEX GOOD AMOUNT") {
    auto& fields = SavedTree(scenario).Progress.Resources;
    const auto index = static_cast<size_t>(line.Integer(0));
    if (index >= fields.size())
        Fail("the tree has no such field");
    const auto amount = static_cast<int>(line.Integer(2));
    if (amount < 1)
        Fail("a field of goods has at least one");
    fields[index] = TolResourceProgress(static_cast<int>(index), NamedGood(line, 1), amount, 0);
}

/// A field that cars have worked since some hours ago, at the progress it had then: the next start brings it up to
/// date.
SCENARIO_COMMAND("tol-worked-field INDEX CARS PERCENT HOURS_AGO") {
    auto& fields = SavedTree(scenario).Progress.Resources;
    const auto index = static_cast<size_t>(line.Integer(0));
    if (index >= fields.size())
        Fail("the tree has no such field");
    TolResourceProgress field(static_cast<int>(index), TolResources::Apple, 2, static_cast<float>(line.Decimal(2)));
    field.HomeCollectors.Count = static_cast<int>(line.Integer(1));
    field.LastUpdate = ServerTime::Now() - TimeSpan::FromHours(line.Decimal(3));
    fields[index] = field;
}

/// The tree's speed boost ended some hours ago.
SCENARIO_COMMAND("tol-boost-ended HOURS_AGO") {
    SavedTree(scenario).Currencies.BoostExpires = ServerTime::Now() - TimeSpan::FromHours(line.Decimal(0));
}

/// The tree's trade slots ask for these goods: one list of good names per slot, split by "/".
SCENARIO_COMMAND("tol-trades GOOD ...") {
    std::vector<std::vector<int>> rows(1);
    for (size_t i = 0; i < line.Count(); ++i)
        if (line.Text(i) == "/")
            rows.emplace_back();
        else
            rows.back().push_back(static_cast<int>(NamedGood(line, i)));
    SavedTree(scenario).TradeGoods.RequirementType = rows;
}

/// The tutorial's trade is behind the player, so the market's gold tab opens.
SCENARIO_COMMAND("tol-trade-tab-open") {
    SavedTree(scenario).Tutorial.CollectRewardTask = true;
}

/// The open market refills one trade slot in place from the saved rows, its goods swapping in animated.
SCENARIO_COMMAND("tol-refill-trade SLOT") {
    scenario.Get<TolGoodsExchangeController>().UpdateGoodsExchangeData(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("open-tol-delivery GOOD AMOUNT") {
    scenario.Get<UiOrchestrator>().Open<TolDeliveryRewardController>(
        DeliveryReward{NamedGood(line, 0), static_cast<int>(line.Integer(1))});
    scenario.Seconds(0.5f);
}

/// Goods that the player's cars took from a neighbour's field, as a server would report them.
SCENARIO_COMMAND("tol-stolen-goods OWNER GOOD AMOUNT") {
    TolResourceProgress field(1, NamedGood(line, 1), static_cast<int>(line.Integer(2)), 100);
    field.SetHomeUserData(line.Text(0)).MeWasCollecting(scenario.Get<Library>().Get<MeUserData>()->UserId());
    scenario.Get<TolCollectorService>().RewardForStealing.push_back(field);
}

/// Opens a sample neighbour's tree.
SCENARIO_COMMAND("open-tol-tree OWNER") {
    for (const TolVisitingData& tree : TolSocialService::FakeVictims())
        if (tree.UserId == line.Text(0)) {
            scenario.Get<UiOrchestrator>().Open<EnemyTreeOfLifeController>(tree);
            scenario.Seconds(0.5f);
            return;
        }
    Fail("there is no such sample tree");
}
