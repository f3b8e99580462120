/*
 * Passes each command's arguments to the test server behind the scenario's device, which acts for
 * the other players or refuses a request. Nothing here waits for the game to show the result.
 */
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// The other players of the server's world, and the first player among them.

SCENARIO_COMMAND("join-team NAME") {
    scenario.Device().Server().JoinTeam(line.Text(0));
}

SCENARIO_COMMAND("mate-says TEXT") {
    scenario.Device().Server().MateSays(line.Text(0));
}

SCENARIO_COMMAND("mate-named NAME") {
    scenario.Device().Server().RenameMate(line.Text(0));
}

SCENARIO_COMMAND("mate-writes TEXT") {
    scenario.Device().Server().MateWrites(line.Text(0));
}

SCENARIO_COMMAND("mate-gives-supply ID") {
    scenario.Device().Server().MateGivesSupply(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("peer-rule MOVE KEY VALUE") {
    const std::string value = line.Text(2);
    // A VALUE that parses as JSON keeps its type, so 3 is a number and true a boolean; other text
    // becomes a JSON string.
    scenario.Device().Server().PeerRule(line.Text(0), line.Text(1), Json::TryParse(value).value_or(Json(value)));
}

// Arguments go by position, so naming a PEER needs SECONDS before it, if only 0.
SCENARIO_COMMAND("peer-next EVENT MOVE [SECONDS] [PEER]") {
    scenario.Device().Server().OrderPeer(line.Text(0), line.Text(1),
                                         line.Count() > 2 ? static_cast<int>(line.Integer(2)) : 0,
                                         line.Count() > 3 ? line.Text(3) : "");
}

SCENARIO_COMMAND("server-refuse METHOD CODE") {
    scenario.Device().Server().RefuseNext(line.Text(0), line.Integer(1));
}
