#pragma once

#include "engine/base/Format.h"
#include "tests/support/GameRig.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScenarioLine.h"

#include <optional>
#include <span>
#include <unordered_map>

struct ScenarioOptions {
    /// Where `shot` puts its pictures. Without it none are drawn.
    std::filesystem::path ShotFolder;
    std::filesystem::path FailureFolder;
    /// Of the pictures, in pixels.
    int ScreenWidth = 540;
    /// Prints every command and log line.
    bool Verbose = false;
    /// Plays in a real window, the taps and keys through the display (see `TestRig::OpenWindow`).
    bool InWindow = false;
};

/// Plays one scenario file. tests/README.md describes the language.
class Scenario : public GameRig, public Owner {
public:
    /// How long a `wait-...` command waits unless it is told otherwise, in seconds of game time.
    static constexpr float DefaultTimeout = 10;

    using Command = void (*)(Scenario& scenario, const ScenarioLine& line);
    using Reporter = std::string (*)(Scenario& scenario);

    /// `usage` is the name and the arguments, of which [bracketed] ones are optional and "..." is any number more.
    static void Register(std::string_view usage, Command command);
    static void RegisterReport(std::string heading, Reporter reporter);
    static std::vector<std::string> Usages();

    explicit Scenario(ScenarioOptions options = {});
    ~Scenario() override;

    /// Nothing on success; otherwise the report of the failure.
    std::optional<std::string> Play(const std::filesystem::path& file);
    /// Plays the script from a file of a fresh scenario's data folder: "passed", or the report of the failure.
    static std::string Outcome(const std::string& script);

    /// For commands that are made of others.
    void Run(std::string source);
    void Include(const std::filesystem::path& file);

    /// A feature's own object, made on first use. It outlives every restart, and the last engine.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = _states[TypeId::Of<T>()];
        if (!state)
            state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    const ScenarioOptions& PlayOptions() const { return _options; }
    LogWatch& Logged() { return _log; }
    /// Runs frames until the condition holds. Throws "`what` within N seconds" if it does not.
    void Await(const std::function<bool()>& condition, std::string_view what, float timeout = DefaultTimeout);
    /// Saves a picture for the gallery, if pictures were asked for.
    void SaveShot(std::string_view name);

    /// While this answers a reason, `tap` holds back: for the game's own locks, which no hit test can see.
    std::function<std::optional<std::string>()> TapObstacle;

private:
    void RunLines(std::span<const ScenarioLine> lines);
    void RunLine(const ScenarioLine& line);
    void SavePicture(const std::filesystem::path& file);
    std::string Report(const std::string& error);

    ScenarioOptions _options;
    LogWatch _log;
    std::filesystem::path _file;
    /// The line that is running, after the lines that included it.
    std::vector<ScenarioLine> _trail;
    std::unordered_map<TypeId, std::shared_ptr<void>> _states;
};

#define PAIRTILE_SCENARIO_COMMAND(function, usage)                                                                     \
    static void function(Scenario&, const ScenarioLine&);                                                              \
    RUN_AT_STARTUP(Scenario::Register(usage, &function));                                                              \
    static void function(Scenario& scenario, const ScenarioLine& line)
#define PAIRTILE_SCENARIO_REPORT(function, heading)                                                                    \
    static std::string function(Scenario&);                                                                            \
    RUN_AT_STARTUP(Scenario::RegisterReport(heading, &function));                                                      \
    static std::string function(Scenario& scenario)

/// `SCENARIO_COMMAND("give CURRENCY [AMOUNT]") { ... }`. The body sees `scenario` and `line`, and fails by `Fail`.
#define SCENARIO_COMMAND(usage) PAIRTILE_SCENARIO_COMMAND(PAIRTILE_JOIN(scenarioCommand, __COUNTER__), usage)
/// `SCENARIO_REPORT("Open windows") { return ...; }` adds a line to every failure's report.
#define SCENARIO_REPORT(heading) PAIRTILE_SCENARIO_REPORT(PAIRTILE_JOIN(scenarioReport, __COUNTER__), heading)
