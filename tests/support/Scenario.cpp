/*
 * Runs scenario files against a game rig. Commands and reporters register themselves in two shared
 * tables; Play reads a file through Include, RunLines walks its lines and unrolls blocks, and
 * RunLine looks up each command and checks the log after it. A failure anywhere is an exception
 * that Play turns into a report, using the trail of lines that were running.
 */
#include "tests/support/Scenario.h"

#include "engine/base/Faults.h"
#include "engine/base/Parse.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/ui/Stage.h"
#include "server/LocalServer.h"
#include "tests/support/TestServer.h"

#include <cstdio>
#include <map>

namespace {

// The argument limits are worked out from the usage text in Register and enforced in RunLine
// before the command runs.
struct CommandEntry {
    std::string Usage;
    Scenario::Command Run;
    size_t FewestArguments = 0;
    size_t MostArguments = 0;
};

// A static inside a function is made on first use, so registrations at startup may come in any
// order across source files.
auto& TheCommands() {
    static std::map<std::string, CommandEntry, std::less<>> commands;
    return commands;
}

auto& TheReporters() {
    static std::map<std::string, Scenario::Reporter> reporters;
    return reporters;
}

// Only `repeat 3` alone opens a block. With more arguments, as in `repeat 3 tap Play`, the rest of
// the line is what repeats, and RunLine handles it.
bool OpensBlock(const ScenarioLine& line) {
    return line.Command == "repeat" && line.Count() == 1;
}

/// The lines between the first, which opens a block, and its `end`.
std::span<const ScenarioLine> BlockBody(std::span<const ScenarioLine> lines) {
    // Nested blocks raise the depth, so an inner `end` does not close the outer one. For `repeat
    // 2`, `tap`, `end` the depth goes 1, 1, 0, and the body is the one line at index 1.
    int depth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        depth += OpensBlock(lines[i]) - (lines[i].Command == "end");
        if (depth == 0)
            return lines.subspan(1, i - 1);
    }
    Fail("this repeat has no end");
}

} // namespace

void Scenario::Register(std::string_view usage, Command command) {
    const auto words = Split(usage, ' ');
    CommandEntry entry{std::string(usage), command};
    for (const std::string_view word : std::span(words).subspan(1)) {
        // "give CURRENCY [AMOUNT]" yields at least 1 and at most 2 arguments. The "..." adds
        // nothing to the minimum and lifts the maximum below.
        entry.FewestArguments += !word.starts_with('[') && word != "...";
        ++entry.MostArguments;
    }
    if (usage.find("...") != usage.npos)
        entry.MostArguments = std::numeric_limits<size_t>::max();
    if (!TheCommands().emplace(words.front(), entry).second)
        Fail("There are two scenario commands named {}", words.front());
}

void Scenario::RegisterReport(std::string heading, Reporter reporter) {
    TheReporters().emplace(std::move(heading), reporter);
}

std::vector<std::string> Scenario::Usages() {
    std::vector<std::string> usages;
    for (const auto& [name, command] : TheCommands())
        usages.push_back(command.Usage);
    return usages;
}

// The base reads the width before `options` is moved from, and `_log` reads the member `_options`,
// which is declared before it, not the emptied parameter.
Scenario::Scenario(ScenarioOptions options)
    : GameRig(options.ScreenWidth), _options(std::move(options)), _log(_options.Verbose) {
    // As the game ships: its server keeps the database in the data folder, where what a scenario arranges before the
    // start goes too. `server-in-memory` says why not.
    ServerInDataFolder = true;
    Device().Server().KeepDatabaseIn(server::LocalServer::GameDatabase(Device().Folder()));
    if (_options.InWindow)
        OpenWindow();
}

// This has to happen here and not in the base, because `_log` and `_states` are destroyed before
// the GameRig part.
Scenario::~Scenario() {
    EndLifetime();
    ShutDown();
}

std::string Scenario::Outcome(const std::string& script) {
    Scenario scenario;
    const auto file = scenario.Device().Folder() / "test.scenario";
    DiskFileSystem().Write(file.string(), script);
    return scenario.Play(file).value_or("passed");
}

std::optional<std::string> Scenario::Play(const std::filesystem::path& file) {
    _file = std::filesystem::absolute(file);
    try {
        Include(file);
        // Checked only after the last line, as an expected error may come at any point of the
        // scenario.
        _log.RequireExpectedErrors();
        return std::nullopt;
    } catch (...) {
        return Report(Faults::Describe(std::current_exception()));
    }
}

void Scenario::Include(const std::filesystem::path& file) {
    constexpr size_t DeepestNesting = 32;
    // The trail holds every enclosing line, `repeat` blocks included. A file that includes itself
    // fails at the 33rd nested include.
    if (_trail.size() > DeepestNesting)
        Fail("{} includes itself", file.string());
    RunLines(ScenarioLine::Read(file));
}

void Scenario::Run(std::string source) {
    ScenarioLine line = ScenarioLine::Parse(std::move(source));
    // A line made by a command has no file of its own, so it takes that of the running line. It
    // does not join the trail, so a report shows the command that made it.
    line.File = _trail.empty() ? _file : _trail.back().File;
    RunLine(line);
}

void Scenario::RunLines(std::span<const ScenarioLine> lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const ScenarioLine& line = lines[i];
        // The matching pop is skipped when a line throws, which leaves the trail as it was at the
        // failure for Report to print.
        _trail.push_back(line);
        if (OpensBlock(line)) {
            const auto body = BlockBody(lines.subspan(i));
            for (int64_t round = line.Integer(0); round > 0; --round)
                RunLines(body);
            // Skips the body and its `end`. With the `repeat` at 4 and two lines in the body, `i`
            // becomes 7, and the loop goes on at 8.
            i += body.size() + 1;
        } else {
            RunLine(line);
        }
        _trail.pop_back();
    }
}

void Scenario::RunLine(const ScenarioLine& line) {
    if (line.Command == "repeat") {
        // The rest may be another `repeat`, so `repeat 2 repeat 3 tap` taps 6 times. A count of
        // zero or less runs nothing.
        for (int64_t round = line.Integer(0); round > 0; --round)
            RunLine(line.Rest(1));
        return;
    }
    const auto found = TheCommands().find(line.Command);
    if (found == TheCommands().end())
        Fail("there is no command {}; `pairtile-play --commands` lists them", line.Command);
    const CommandEntry& command = found->second;
    if (line.Count() < command.FewestArguments || line.Count() > command.MostArguments)
        Fail("usage: {}", command.Usage);

    if (_options.Verbose)
        fmt::print(stderr, "> {}\n", Trim(line.Source));
    command.Run(*this, line);
    // Checking after each command pins an unannounced error to the line during which it was
    // logged.
    _log.RejectOtherErrors();
}

void Scenario::Await(const std::function<bool()>& condition, std::string_view what, float timeout) {
    const auto holds = [&] {
        // An unannounced error ends the wait at once with its own text, not with a timeout later.
        _log.RejectOtherErrors();
        return condition();
    };
    if (!RunUntil(holds, timeout))
        Fail("{} within {} seconds", what, timeout);
}

void Scenario::SaveShot(std::string_view name) {
    // `_file` is the file given to Play, so shots taken in an included file carry the name of the
    // outer one: `shops/buy.scenario` with the shot `open` gives `shops/buy-open.png`.
    if (!_options.ShotFolder.empty())
        SavePicture(_options.ShotFolder / _file.parent_path().filename() /
                    Format("{}-{}.png", _file.stem().string(), name));
}

void Scenario::SavePicture(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    DiskFileSystem().Write(file, Get<Stage>().Screenshot().EncodePng());
}

std::string Scenario::Report(const std::string& error) {
    std::string report;
    for (const ScenarioLine& line : _trail)
        report += Format("{}:{}: {}\n", line.File.string(), line.Number, Trim(line.Source));
    report += Format("FAILED: {}\n", error);

    // Each part is guarded by itself, as the game may be in a broken state by now: a reporter that
    // throws loses only its own entry, and the original error stays in the report.
    const auto addPart = [&](std::string_view heading, const auto& describe) {
        try {
            report += Format("{}: {}\n", heading, describe());
        } catch (const std::exception& trouble) {
            report += Format("{}: unknown ({})\n", heading, trouble.what());
        }
    };
    for (const auto& [heading, reporter] : TheReporters())
        addPart(heading, [&] { return reporter(*this); });
    addPart("Last log lines", [&] { return _log.LastLines(); });
    if (!_options.FailureFolder.empty()) {
        addPart("Screenshot", [&] {
            const auto name = Format("{}-{}.png", _file.parent_path().filename().string(), _file.stem().string());
            SavePicture(_options.FailureFolder / name);
            return (_options.FailureFolder / name).string();
        });
    }
    return report;
}
