#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Parse.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "events/frenzy/FrenzyViews.h"
#include "game/spinner/SpinnerBaseService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/Scenario.h"
#include "tests/support/Sight.h"

#include <map>

// The slot machine as the frenzies hear it: it has no screen in this round, so its spins are made here.

namespace {

/// The main mechanic that the next start binds. The container resolves the first of several bindings, so a later
/// `main-mechanic` changes this one rather than binding another.
struct ChosenMechanic {
    std::shared_ptr<MechanicType> Mechanic;
};

} // namespace

SCENARIO_COMMAND("main-mechanic MECHANIC") {
    const auto mechanic = ParseEnum<MechanicType>(line.Text(0));
    if (!mechanic)
        Fail("there is no main mechanic {}", line.Text(0));
    ChosenMechanic& chosen = scenario.State<ChosenMechanic>();
    if (chosen.Mechanic) {
        *chosen.Mechanic = *mechanic;
        return;
    }
    chosen.Mechanic = std::make_shared<MechanicType>(*mechanic);
    // After `timed-events`, whose switch stays.
    auto before = scenario.Options.Overrides;
    scenario.Options.Overrides = [before, chosen = chosen.Mechanic](Container& project) {
        if (before)
            before(project);
        project.BindInstance(std::make_shared<MainMechanicSettings>(*chosen));
    };
}

SCENARIO_COMMAND("spin COUNT [BET]") {
    if (line.Count() > 1) {
        const auto& bets = scenario.Get<CurrenciesSettings>().SpinBetValues;
        const auto bet = std::ranges::find(bets, static_cast<int>(line.Integer(1)));
        if (bet == bets.end())
            Fail("there is no bet {}", line.Integer(1));
        scenario.Get<Library>().Get<Currencies>()->SpinBetIndex = static_cast<int>(bet - bets.begin());
    }
    for (int64_t spin = 0; spin < line.Integer(0); ++spin) {
        if (!scenario.Get<SpinnerBaseService>().TrySpin(SpinnerType::Regular))
            Fail("spin {} cannot be paid", spin + 1);
        scenario.Get<SignalBus>().Fire(SpinSignal{});
        scenario.Frames();
    }
}

namespace {

/// Waits until a flyer of the window flies well inside the screen, and answers where it is: one crosses the screen
/// in a few seconds, so it is tapped where it is. It must have been seen there a frame before, since a view made for
/// a new item stands in the middle until it first renders.
Vec2 AwaitFlyer(Scenario& scenario, std::string_view windowPath) {
    const SceneObject& window = scenario.Find(windowPath);
    std::map<const FrenzyItemViewData*, Vec2> seen;
    Vec2 aim;
    std::string obstacle = "none came into the screen";
    const bool found = scenario.RunUntil(
        [&] {
            const Sight sight(scenario);
            std::map<const FrenzyItemViewData*, Vec2> now;
            for (const FrenzyItem* item : window.GetComponentsInChildren<FrenzyItem>()) {
                SceneObject* flyer = item->Object().Find("Path/Flyer");
                const Vec2 at = flyer ? flyer->ScreenPosition() : Vec2{};
                if (!item->State || item->State->State() != FrenzyItemState::Flying || at.X < 200 || at.X > 880 ||
                    at.Y < 300 || at.Y > 1620)
                    continue;
                now[item->State.get()] = at;
                const auto before = seen.find(item->State.get());
                if (before == seen.end() || (at - before->second).Length() > 60)
                    continue;
                if (obstacle = sight.WhyUntappable(*flyer); obstacle.empty()) {
                    aim = at;
                    return true;
                }
            }
            seen = std::move(now);
            return false;
        },
        15);
    if (!found)
        Fail("no flyer of {} can be tapped: {}", windowPath, obstacle);
    return aim;
}

} // namespace

SCENARIO_COMMAND("wait-frenzy WINDOW") {
    AwaitFlyer(scenario, line.Text(0));
}

SCENARIO_COMMAND("tap-frenzy WINDOW") {
    scenario.Tap(AwaitFlyer(scenario, line.Text(0)));
}
