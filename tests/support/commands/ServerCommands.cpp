/*
 * Commands that steer the scenario's test server and check what reached it. Most pass their words
 * straight to the server object of the scenario's device, while the helpers above them parse
 * optional words, currencies and JSON values. The commands that copy or spoil files on disk first
 * stop the game or close the database. The expect commands compare once and fail at once, whereas
 * the wait commands go through Await.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "engine/base/Parse.h"
#include "engine/system/DiskFileSystem.h"
#include "server/LocalServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

namespace {

std::string PathArgument(const ScenarioLine& line, size_t index, std::string fallback = {}) {
    // Optional words come last: `server-status 503` has only word 0, so index 1 yields the
    // fallback `/api/`.
    return index < line.Count() ? line.Text(index) : fallback;
}

int CurrencyNumber(const std::string& name) {
    const std::optional<CurrencyType> type = ParseEnum<CurrencyType>(name);
    if (!type)
        Fail("there is no currency {}", name);
    return static_cast<int>(*type);
}

/// What is not JSON is a text.
Json JsonArgument(const std::string& text) {
    // `5` becomes a number and `true` a boolean, while `abc` does not parse and stays a text.
    return Json::TryParse(text).value_or(Json(text));
}

void ExpectHowMany(size_t found, int64_t expected) {
    // The count is unsigned and the expected number signed; std::cmp_not_equal keeps a negative
    // number from matching a huge count.
    if (std::cmp_not_equal(found, expected))
        Fail("there are {}", found);
}

/// With the game stopped, so that no server has it open.
std::string GameDatabase(Scenario& scenario) {
    // The database is closed before its files are touched, since both callers go on to delete or
    // overwrite it.
    scenario.Device().Server().CloseDatabase();
    const std::string file = server::LocalServer::GameDatabase(scenario.Device().Folder());
    // SQLite keeps recent writes in these companions; left behind, they would belong to a database
    // that is no longer there. Removing a file that does not exist is no error.
    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::remove(file + companion);
    return file;
}

} // namespace

SCENARIO_COMMAND("server-in-data-folder") {
    scenario.ServerInDataFolder = true;
}

/// The server keeps its database in memory, unlike the game's own: the words after it say why the scenario needs that.
SCENARIO_COMMAND("server-in-memory REASON ...") {
    scenario.ServerInDataFolder = false;
    scenario.Device().Server().KeepDatabaseIn({});
}

SCENARIO_COMMAND("copy-data-folder") {
    // The folder is copied between the stop and the new start, so that no running game writes to
    // it meanwhile.
    scenario.Kill();
    scenario.Device().CopyFolder();
    scenario.Reboot();
}

/// Leaves a copy of the game, its server's database with it, where the real program can be started on it.
SCENARIO_COMMAND("save-data-folder PATH") {
    scenario.Quit();
    const std::filesystem::path target = line.Text(0);
    // Whatever PATH held is deleted first, because std::filesystem::copy reports an error for
    // files that already exist. The game is not started again afterwards.
    std::filesystem::remove_all(target);
    std::filesystem::copy(scenario.Device().Folder(), target, std::filesystem::copy_options::recursive);
}

SCENARIO_COMMAND("server-restart") {
    scenario.Device().Server().Restart();
}

SCENARIO_COMMAND("delete-server-database") {
    std::filesystem::remove(GameDatabase(scenario));
}

SCENARIO_COMMAND("damage-server-database") {
    DiskFileSystem().Write(GameDatabase(scenario), "Not a database: a note that someone left in the game's folder.");
}

/// The server offers no classic tournament, whose points and prizes would come on top of the levels' and tasks'.
SCENARIO_COMMAND("no-tournaments") {
    scenario.Device().Server().Handout("Tournaments").Set("Tournaments", Json::Array());
}

SCENARIO_COMMAND("server-clock AMOUNT UNIT") {
    scenario.Device().Server().MoveClock(line.Duration(0));
}

SCENARIO_COMMAND("server-delay SECONDS [PATH]") {
    scenario.Device().Server().Delay(line.Decimal(0), PathArgument(line, 1));
}

SCENARIO_COMMAND("server-drop [PATH]") {
    scenario.Device().Server().DropAnswers(PathArgument(line, 0));
}

SCENARIO_COMMAND("server-unreachable [PATH]") {
    scenario.Device().Server().Disconnect(PathArgument(line, 0));
}

SCENARIO_COMMAND("server-status STATUS [PATH]") {
    scenario.Device().Server().Force(static_cast<int>(line.Integer(0)), PathArgument(line, 1, "/api/"));
}

SCENARIO_COMMAND("server-maintenance AMOUNT UNIT") {
    scenario.Device().Server().BeginMaintenance(line.Duration(0));
}

SCENARIO_COMMAND("server-recover") {
    scenario.Device().Server().Recover();
}

SCENARIO_COMMAND("server-min-version VERSION") {
    scenario.Device().Server().DemandVersion(line.Text(0));
}

SCENARIO_COMMAND("server-groups GROUP ...") {
    std::vector<std::string> groups;
    for (const ScenarioLine::Argument& argument : line.Arguments)
        groups.push_back(argument.Text);
    scenario.Device().Server().SetGroups(groups);
}

/// The groups that the game holds for the player are these, such as "default", and the server keeps the same.
SCENARIO_COMMAND("expect-groups GROUP ...") {
    Json expected = Json::Array();
    for (const ScenarioLine::Argument& argument : line.Arguments)
        expected.Add(argument.Text);
    Json held = Json::Array();
    // Without GameStats the held list stays empty, and any group named on the line then fails the
    // check.
    if (const auto stats = scenario.Get<Library>().Get<GameStats>())
        for (const std::string& group : stats->TestGroups)
            held.Add(group);
    // Only the player with the lowest rowid is looked at, so in a scenario with several players
    // the others go unchecked.
    const Json row =
        scenario.Device().Server().Backend().Store.QueryOne("SELECT ab_groups FROM players ORDER BY rowid LIMIT 1");
    // The column holds the groups as JSON text. Text that does not parse gives a default value
    // instead of an exception, and the comparison below decides.
    const Json stored = Json::TryParse(row["ab_groups"].TryString()).value_or(Json());
    if (held != expected || stored != expected)
        Fail("the game holds {} and the server {}", held.ToText(), stored.ToText());
}

SCENARIO_COMMAND("server-set FILE KEY VALUE") {
    scenario.Device().Server().Handout(line.Text(0)).Set(line.Text(1), JsonArgument(line.Text(2)));
}

SCENARIO_COMMAND("server-edit CURRENCY AMOUNT") {
    scenario.Device().Server().EditCurrency(CurrencyNumber(line.Text(0)), line.Integer(1));
}

SCENARIO_COMMAND("server-reward CURRENCY AMOUNT") {
    scenario.Device().Server().AddReturningReward(CurrencyNumber(line.Text(0)), line.Integer(1));
}

SCENARIO_COMMAND("forget-requests") {
    scenario.Device().Server().ForgetRequests();
}

SCENARIO_COMMAND("expect-requests METHOD PATH COUNT") {
    ExpectHowMany(scenario.Device().Server().Requests(line.Text(0), line.Text(1)).size(), line.Integer(2));
}

SCENARIO_COMMAND("wait-request METHOD PATH [SECONDS]") {
    // The condition asks the server anew at each call, and a request it already lists satisfies
    // the wait at once. Without a third word the default timeout applies.
    scenario.Await([&] { return !scenario.Device().Server().Requests(line.Text(0), line.Text(1)).empty(); },
                   "no such request came", line.Decimal(2, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("expect-telemetry KEY COUNT") {
    ExpectHowMany(scenario.Device().Server().Telemetry(line.Text(0)).size(), line.Integer(1));
}

SCENARIO_COMMAND("wait-telemetry KEY [TEXT]") {
    // With KEY alone, any event of that key will do. A text is searched as it stands and other
    // data in its JSON form, so TEXT can also match a field name there.
    const auto holdsText = [&](const Json& event) {
        const Json& data = event["Data"];
        const std::string text = data.IsString() ? data.TryString() : data.ToText();
        return line.Count() < 2 || text.find(line.Text(1)) != std::string::npos;
    };
    scenario.Await([&] { return std::ranges::any_of(scenario.Device().Server().Telemetry(line.Text(0)), holdsText); },
                   "no such event came");
}

SCENARIO_COMMAND("expect-uploaded FIELD VALUE") {
    Json value = scenario.Device().Server().StoredProfile();
    // Each part of the dotted FIELD goes one level deeper: `A.B` reads the value under "A" and
    // then "B" inside it.
    for (const std::string_view key : Split(line.Text(0), '.'))
        value = value[key];
    // VALUE is parsed as in server-set, so `5` is compared as a number and not as a text.
    if (value != JsonArgument(line.Text(1)))
        Fail("the server holds {}", value.ToText());
}

SCENARIO_REPORT("Last requests") {
    const std::span exchanges = scenario.Device().Server().Exchanges();
    std::string text;
    // The report keeps at most the last six exchanges, in their stored order. The minimum is
    // needed because span::last must not be asked for more than there are: with four exchanges it
    // takes all four.
    for (const auto& [request, status] : exchanges.last(std::min<size_t>(exchanges.size(), 6)))
        text += Format("{} {} {}; ", request.Method, request.Path, status);
    return text;
}
