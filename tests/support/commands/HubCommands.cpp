/*
 * Drives the team hub from the game's side and checks the traffic that the test server has
 * recorded. CountOf and expect-hub-sum keep just the entries whose user is the current player, so
 * the traffic of other users does not disturb the totals. The waiting commands look again until
 * their condition holds or the time runs out, while the expecting ones judge the moment.
 */
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "net/hub/ConnectionService.h"
#include "social/teams/TeamHubCalls.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

namespace {

std::string Me(Scenario& scenario) {
    const auto me = scenario.Get<Library>().Get<MeUserData>();
    return me ? me->UserId() : "";
}

/// The game's own, of that method, whose record's JSON holds the text.
size_t CountOf(Scenario& scenario, const std::vector<Json>& exchanged, std::string_view text = {}) {
    const std::string me = Me(scenario);
    // The text is sought in the arguments' JSON as a whole, field names included. Without a text,
    // the user alone decides.
    return std::ranges::count_if(exchanged, [&](const Json& entry) {
        return entry["user"].TryString() == me && entry["arguments"].ToText().find(text) != std::string::npos;
    });
}

} // namespace

SCENARIO_COMMAND("hub-chat TEXT") {
    scenario.Get<TeamHubCalls>().SendChat({.Message = line.Text(0)}, {});
}

SCENARIO_COMMAND("hub-plead AMOUNT") {
    scenario.Get<TeamHubCalls>().RequestEnergy({.TargetAmount = line.Integer(0)}, {});
}

SCENARIO_COMMAND("wait-hub [SECONDS]") {
    scenario.Await([&] { return scenario.Get<ConnectionService>().HasConnection(); }, "the hub connection",
                   line.Decimal(0, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("wait-push METHOD [TEXT] [SECONDS]") {
    // Arguments go by position, so SECONDS can be given only together with a TEXT.
    const std::string text = line.Count() > 1 ? line.Text(1) : "";
    scenario.Await([&] { return CountOf(scenario, scenario.Device().Server().HubPushes(line.Text(0)), text) > 0; },
                   Format("a push of {}", line.Text(0)), line.Decimal(2, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("expect-pushes METHOD COUNT") {
    // cmp_not_equal compares the unsigned count with the signed argument by value, without
    // converting a negative number to a huge one.
    if (const size_t pushes = CountOf(scenario, scenario.Device().Server().HubPushes(line.Text(0)));
        std::cmp_not_equal(pushes, line.Integer(1)))
        Fail("the hub pushed {} of them", pushes);
}

SCENARIO_COMMAND("expect-hub-calls METHOD COUNT") {
    if (const size_t calls = CountOf(scenario, scenario.Device().Server().HubCalls(line.Text(0)));
        std::cmp_not_equal(calls, line.Integer(1)))
        Fail("the game called it {} times", calls);
}

SCENARIO_COMMAND("expect-hub-sum METHOD FIELD TEXT TOTAL") {
    const std::string me = Me(scenario);
    int64_t sum = 0;
    for (const Json& call : scenario.Device().Server().HubCalls(line.Text(0)))
        if (call["user"].TryString() == me && call["arguments"].ToText().find(line.Text(2)) != std::string::npos)
            sum += call["arguments"][0][line.Text(1)].TryLong();
    if (sum != line.Integer(3))
        Fail("the game's calls add up to {}", sum);
}

SCENARIO_COMMAND("expect-hub-closed") {
    if (scenario.Get<ConnectionService>().HasConnection())
        Fail("the game is still connected to the hub");
    // This count is the server's own and is not narrowed to the player.
    if (const int open = scenario.Device().Server().OpenHubConnections(); open != 0)
        Fail("the hub still holds {} connection(s)", open);
}
