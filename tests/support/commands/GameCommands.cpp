/*
 * Starts, stops and restarts the game, waits for its windows, and sets or checks its currencies
 * and recorded events. Payments are checked in two steps: `watch-deposits` subscribes to the
 * currency signals and keeps running sums in the scenario's state, and the later `expect-`
 * commands read those sums. So the watch has to come before the payments that are to be counted.
 * The reports at the end put the same state, the open windows and the holders of the tap lock into
 * words.
 */
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "tests/support/Scenario.h"
#include "ui/windows/InteractionMutex.h"

#include <map>

namespace {

// Turns a word of the line into a member of the enum, and fails with the word and the enum's name
// when there is none. Callers can use the result unchecked.
template <class E>
E MemberNamed(const std::string& name) {
    const auto member = ParseEnum<E>(name);
    if (!member)
        Fail("{} is no {}", name, TypeId::Of<E>().Name());
    return *member;
}

/// What was paid since `watch-deposits`, by context and currency: the sum and the number of payments. `Refined`
/// holds the same by the context and its refinement, as "build_event_building/building_1"; `Charged`, what was
/// charged, in the same way as `Paid`.
struct Deposits {
    using Sums = std::map<std::pair<std::string, CurrencyType>, std::pair<int64_t, int>>;
    Sums Paid;
    Sums Refined;
    Sums Charged;
};

// The sum and the number of operations must both match: two payments of 50 meet `100 2` but not
// `100 1`.
void ExpectMoved(const Deposits::Sums& moves, const ScenarioLine& line, const char* verb) {
    const auto found = moves.find({line.Text(0), MemberNamed<CurrencyType>(line.Text(1))});
    // A pair that never moved reads as 0 in 0 operations, so `0 0` checks that nothing was paid or
    // charged.
    const auto [sum, count] = found == moves.end() ? std::pair<int64_t, int>{} : found->second;
    if (sum != line.Integer(2) || count != line.Integer(3))
        Fail("{} was {} in {} operation(s)", sum, verb, count);
}

} // namespace

SCENARIO_COMMAND("start [WHO]") {
    const std::string who = line.Count() > 0 ? line.Text(0) : "";
    if (!who.empty() && who != "new-player" && who != "tutorial")
        Fail("usage: start [new-player | tutorial]");
    // Both flags are set anew at each `start`, so none is left over from an earlier one:
    // `new-player` sets the first and clears the second, `tutorial` clears both.
    scenario.IsNewPlayer = who == "new-player";
    scenario.SkipsTutorial = who.empty();
    scenario.Start();
}

SCENARIO_COMMAND("launch") {
    // Runs the first frames without finishing the loading here, so a scenario can look at the game
    // meanwhile; `wait-loaded` does the rest.
    scenario.Launch();
    scenario.Frames();
}

SCENARIO_COMMAND("wait-loaded [SECONDS]") {
    scenario.FinishLoading(line.Decimal(0, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("restart [killed]") {
    // The bare command quits the game in the regular way, and `killed` cuts it off. The flags set
    // by `start` are not touched here.
    if (line.Count() == 0)
        scenario.Quit();
    else if (line.Text(0) == "killed")
        scenario.Kill();
    else
        Fail("usage: restart [killed]");
    scenario.Start();
}

SCENARIO_COMMAND("kill") {
    scenario.Kill();
}

SCENARIO_COMMAND("away SECONDS") {
    scenario.Away(line.Decimal(0));
}

SCENARIO_COMMAND("wait-window WINDOW [SECONDS]") {
    // The name is read before the waiting begins, so a misspelt window fails at once instead of
    // after the whole timeout.
    const auto window = MemberNamed<UiBlueprintType>(line.Text(0));
    scenario.Await([&] { return scenario.IsOpen(window); }, Format("{} did not open", line.Text(0)),
                   line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("wait-no-window WINDOW [SECONDS]") {
    const auto window = MemberNamed<UiBlueprintType>(line.Text(0));
    scenario.Await([&] { return !scenario.IsOpen(window); }, Format("{} did not close", line.Text(0)),
                   line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("expect-no-window WINDOW") {
    if (scenario.IsOpen(MemberNamed<UiBlueprintType>(line.Text(0))))
        Fail("it is open");
}

SCENARIO_COMMAND("expect-currency CURRENCY AMOUNT") {
    if (const int64_t balance = scenario.Balance(MemberNamed<CurrencyType>(line.Text(0))); balance != line.Integer(1))
        Fail("the player has {}", balance);
}

SCENARIO_COMMAND("watch-deposits") {
    // The handlers below hold a reference to this object, so it is emptied in place, not replaced.
    Deposits& deposits = scenario.State<Deposits>();
    deposits.Paid.clear();
    deposits.Refined.clear();
    deposits.Charged.clear();
    // Watching again starts the count afresh, and must not count each payment once more.
    scenario.Get<SignalBus>().Unsubscribe<DepositedCurrency>(&scenario);
    // The scenario's address is the key of the subscription, which lets a second watch remove the
    // handlers of the first.
    scenario.Get<SignalBus>().Unsubscribe<CurrencyChanged>(&scenario);
    scenario.Get<SignalBus>().Subscribe<DepositedCurrency>(&scenario, [&deposits](const DepositedCurrency& deposit) {
        const auto& context = deposit.Operation.Context;
        const CurrencyType type = deposit.Operation.Currency.Type;
        // Each payment is entered twice: one of 50 in the context `shop` with the refinement
        // `daily` adds 50 and one operation under both `shop` and `shop/daily`. A new key starts
        // from zero.
        for (auto* sums : {&deposits.Paid[{context.Context, type}],
                           &deposits.Refined[{context.Context + "/" + context.SubContext, type}]}) {
            sums->first += deposit.Operation.Currency.Count;
            ++sums->second;
        }
    });
    scenario.Get<SignalBus>().Subscribe<CurrencyChanged>(&scenario, [&deposits](const CurrencyChanged& change) {
        // This signal also tells of other changes. Payments are counted by the handler above, so
        // only withdrawals pass.
        if (change.OperationType != CurrencyChanged::Type::Withdraw)
            return;
        auto& [sum, count] = deposits.Charged[{change.Operation.Context.Context, change.Operation.Currency.Type}];
        sum += change.Operation.Currency.Count;
        ++count;
    });
}

SCENARIO_COMMAND("expect-deposits CONTEXT CURRENCY AMOUNT COUNT") {
    // A context with a slash names its refinement too.
    const Deposits& deposits = scenario.State<Deposits>();
    // The two tables are kept apart, so `shop` covers the payments of all its refinements and
    // `shop/daily` only its own.
    ExpectMoved(line.Text(0).find('/') == std::string::npos ? deposits.Paid : deposits.Refined, line, "paid");
}

SCENARIO_COMMAND("expect-charges CONTEXT CURRENCY AMOUNT COUNT") {
    ExpectMoved(scenario.State<Deposits>().Charged, line, "charged");
}

SCENARIO_COMMAND("give CURRENCY AMOUNT") {
    scenario.Give(MemberNamed<CurrencyType>(line.Text(0)), line.Integer(1));
}

SCENARIO_COMMAND("set-currency CURRENCY AMOUNT") {
    // Gives or takes the difference, as `give` does.
    const CurrencyType type = MemberNamed<CurrencyType>(line.Text(0));
    // A balance that is already right gives 0 and no operation at all. With 120 held and 100
    // wanted, the amount given is -20.
    if (const int64_t difference = line.Integer(1) - scenario.Balance(type))
        scenario.Give(type, difference);
}

SCENARIO_COMMAND("expect-event NAME [TEXT]") {
    const std::string part = line.Count() > 1 ? line.Text(1) : "";
    std::string others;
    for (const Json& value : scenario.Events(line.Text(0))) {
        // A string is compared by its bare content and other values by their JSON text, so TEXT
        // may be a piece of an object. It is enough that one event contains it.
        const std::string text = value.IsString() ? value.TryString() : value.ToText();
        if (text.find(part) != text.npos)
            return;
        // Values that did not match are kept for the failure text, to show what was sent instead.
        others += " " + text;
    }
    Fail("{}", others.empty() ? "there was no such event" : "its values were" + others);
}

SCENARIO_COMMAND("expect-no-event NAME") {
    // One event of that name is enough to fail, whatever its value. The message shows the first.
    if (const auto values = scenario.Events(line.Text(0)); !values.empty())
        Fail("there was one, with {}", values.front().ToText());
}

SCENARIO_REPORT("Deposits since watch-deposits") {
    std::string paid;
    // The refined table is listed because it tells more: the plain sums can be added up from it.
    // An entry reads as context, currency, sum and number of payments, and charges are not listed.
    for (const auto& [key, sum] : scenario.State<Deposits>().Refined)
        paid += Format("{} {} {} in {}; ", key.first, ToString(key.second), sum.first, sum.second);
    return paid.empty() ? "none" : paid;
}

SCENARIO_REPORT("Taps held back by") {
    std::string holders;
    // Names those who hold the lock at this moment, which helps to explain a tap that had no
    // effect.
    for (const std::string& holder : scenario.Get<InteractionMutex>().LockedFrom())
        holders += holder + " ";
    return holders.empty() ? "nothing" : holders;
}

SCENARIO_REPORT("Open windows") {
    std::string names;
    for (const UiBlueprintType window : scenario.OpenWindows())
        names += Format("{} ", ToString(window));
    return names.empty() ? "none" : names;
}
