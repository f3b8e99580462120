#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/TutorialData.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScenarioLine.h"
#include "treeoflife/TolCache.h"

namespace {

TolCache& Tree(Scenario& scenario) {
    const auto tree = scenario.Get<Library>().Get<TolCache>();
    if (!tree)
        Fail("the profile has no tree of life");
    return *tree;
}

} // namespace

/// A saved special deal that runs for so many hours more, as a profile from elsewhere could carry.
SCENARIO_COMMAND("tol-special-deal HOURS") {
    TolCache& tree = Tree(scenario);
    tree.SpecialDeal.DealExpires = ServerTime::Now() + TimeSpan::FromHours(line.Integer(0));
    tree.SpecialDeal.BoughtOffer = false;
}

/// The tree's retired counters, which the gem migration exchanges.
SCENARIO_COMMAND("tol-retired-tokens SPEEDUPS TORNADOS") {
    TolCache& tree = Tree(scenario);
    tree.Currencies.SpeedupCars = static_cast<int>(line.Integer(0));
    tree.Currencies.TornadoTokens = static_cast<int>(line.Integer(1));
}

/// The tree of life's saved tutorial: whether it was played through, and its step.
SCENARIO_COMMAND("expect-tol-tutorial FINISHED STEP") {
    const auto saved = scenario.Get<Library>().Get<TutorialData>();
    const bool finished = saved && saved->FinishedTol;
    const int step = Tree(scenario).Tutorial.StepIndex;
    if (finished != (line.Text(0) == "finished") || step != line.Integer(1))
        Fail("the tutorial is {} at step {}", finished ? "finished" : "not finished", step);
}

/// The tree of life's tutorial behind the player, as `start` leaves the other tutorials.
SCENARIO_COMMAND("tol-tutorial-done") {
    TolCache& tree = Tree(scenario);
    tree.Tutorial = {.StepIndex = 6,
                     .SeenOnce = true,
                     .AssignTask = true,
                     .CollectRewardTask = true,
                     .RefreshGoodsTask = true,
                     .OutroTask = true};
    if (const auto saved = scenario.Get<Library>().Get<TutorialData>())
        saved->FinishedTol = true;
}
