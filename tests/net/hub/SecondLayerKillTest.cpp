#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "server/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A whole game (pairtile-peer) on its own pairtile-server, moved past the tutorial and put in the server's groups where
// the second layer runs, killed with SIGKILL at a random moment of what that layer pays: an attack's payout, the
// slingshot dragged as a hand drags it, and a step of the village built, its button tapped. Every next start must
// load without an error and keep what its last finished save held, and pay nothing twice: the wallet after the start
// holds what the move paid once at most, and all of it when a save had finished after the payment.
//
// PAIRTILE_SECOND_LAYER_KILLS gives the number of kills (a few by default), and PAIRTILE_KILL_SEED repeats a run:
// scripts/kill-test --second-layer runs the long form on the optimised build.

namespace second_layer_kills {
namespace {

using Clock = std::chrono::steady_clock;
using Wallet = std::map<std::string, int64_t>;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<int>(ParseLong(value).value_or(fallback)) : fallback;
}

/// TYPE=COUNT words after the first, the clock's shield minutes left out.
Wallet WalletOf(const std::string& line) {
    std::istringstream in(line);
    Wallet wallet;
    std::string word;
    in >> word;
    while (in >> word) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos && !word.starts_with("ShieldMinutes"))
            wallet[word.substr(0, equals)] = ParseLong(word.substr(equals + 1)).value_or(0);
    }
    return wallet;
}

std::string Describe(const Wallet& wallet) {
    std::string text;
    for (const auto& [type, count] : wallet)
        text += Format("{}{}={}", text.empty() ? "" : " ", type, count);
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// One game, started and killed again and again on one data folder.
class Game {
public:
    Game(std::filesystem::path folder, std::vector<std::string> switches)
        : _folder(std::move(folder)), _switches(std::move(switches)) {}

    void Start(const std::string& url) {
        std::vector<std::string> command{ChildProcess::Programs() / "pairtile-peer", "--server", url, "--data-dir",
                                         _folder.string()};
        command.insert(command.end(), _switches.begin(), _switches.end());
        _process = std::make_unique<ChildProcess>(command);
        const std::optional<std::string> ready = Await("ready ", 120);
        ASSERT_TRUE(ready) << "the game did not start:\n" << _process->Output();
        Id = ready->substr(6);
    }

    void Kill() {
        _process->Stop(SIGKILL);
        while (const std::optional<std::string> line = _process->ReadLine(0.05))
            Note(*line);
        std::istringstream lines(_process->Output());
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(line.starts_with("log error")) << "the game logged: " << line;
        _process.reset();
    }

    std::optional<std::string> Await(std::string_view start, double seconds) {
        return _process->WaitFor(start, seconds, [this](const std::string& line) { Note(line); });
    }

    void Listen(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
            Await("\n", std::chrono::duration<double>(end - Clock::now()).count());
    }

    std::string Ask(const std::string& command, std::string_view reply, double seconds = 20) {
        _process->WriteLine(command);
        const std::optional<std::string> line = Await(reply, seconds);
        EXPECT_TRUE(line) << "the game did not answer " << command << ":\n" << Tail();
        return line.value_or("");
    }
    void Tell(const std::string& command) { _process->WriteLine(command); }

    Wallet Money() { return WalletOf(Ask("wallet", "wallet")); }

    /// Saves, and waits a moment for the save to finish; a profile saved already and unchanged since is not
    /// written again.
    void Save() {
        const int64_t before = _saves;
        Tell("save");
        for (const auto end = Clock::now() + std::chrono::seconds(3); _saves == before && Clock::now() < end;)
            Await("saved ", 0.5);
    }

    /// The time of the save that the next start will load: the twin if it is whole, else the stable copy.
    int64_t LoadableTime() const {
        for (const char* file : {"player_data_stable_tmp", "player_data_stable"}) {
            std::ifstream in(_folder / file);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            if (const std::optional<Json> saved = Json::TryParse(text); saved && saved->IsObject())
                return (*saved)["SerializedAt"].TryLong();
        }
        return 0;
    }
    int64_t LastSaved() const { return _lastSaved; }

    /// From now on, the gains heard, by currency, and whether a save finished after the last of them.
    void Mark() {
        Gains.clear();
        SavedAfterGains = true;
    }
    Wallet Gains;
    bool SavedAfterGains = true;
    std::string Id;

    std::string Tail() const {
        const std::string& output = _process->Output();
        return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    }

private:
    void Note(const std::string& line) {
        if (line.starts_with("saved ")) {
            _lastSaved = std::max(_lastSaved, ParseLong(line.substr(6)).value_or(0));
            ++_saves;
            SavedAfterGains = true;
        }
        // "deposit CONTEXT TYPE COUNT"; what the test itself gives is no gain of a move.
        std::istringstream words(line);
        std::string said, context, type;
        int64_t count = 0;
        if (words >> said >> context >> type >> count && said == "deposit" && context != "test") {
            Gains[type] += count;
            SavedAfterGains = false;
        }
    }

    std::filesystem::path _folder;
    std::vector<std::string> _switches;
    std::unique_ptr<ChildProcess> _process;
    int64_t _lastSaved = 0;
    int64_t _saves = 0;
};

/// A move of the second layer: how a start gets to it, what sets it up, the tap that makes it, what it costs.
struct Move {
    std::string Name;
    std::vector<std::string> Switches;
    /// The server's groups of the player, as its database holds them.
    std::string Groups;
    /// Before each move: the commands that bring its screen in front; "await PATH" waits until it shows.
    std::vector<std::string> Arrive;
    /// The currency whose count must reach the minimum before the move, and the amount given when it does not.
    std::string Fuel;
    int64_t Minimum = 0;
    int64_t Refill = 0;
    /// The tap or drag that makes the move, and the longest moment after it in which the kill falls.
    std::string Action;
    double Seconds = 3;
    /// What the move costs: a gain in it is no gain, and a loss in it no fault.
    std::vector<std::string> Costs;
};

class SecondLayerKillTest : public testing::Test {
protected:
    void StartServer() {
        _server.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-server", "--database", _database,
                                                 "--port", "0"});
        const std::optional<std::string> listening = _server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << "the server did not start:\n" << _server->Output();
        _url = listening->substr(std::string_view("Listening on ").size());
    }

    /// Starts the game of the move. The first start moves the player past the tutorial, and puts them in the move's
    /// groups, which the server draws once, as it first meets a player: the next start takes the new ones.
    void Start(Game& game, const Move& move) {
        ASSERT_NO_FATAL_FAILURE(game.Start(_url));
        if (_started.insert(move.Name).second) {
            game.Ask("skip-tutorial", "skipped");
            game.Save();
            game.Kill();
            if (!move.Groups.empty())
                server::Database(_database).Query("UPDATE players SET ab_groups = ? WHERE user_id = ?",
                                                  {move.Groups, game.Id});
            ASSERT_NO_FATAL_FAILURE(game.Start(_url));
        }
    }

    /// Brings the move's screen in front.
    static void Arrive(Game& game, const Move& move) {
        game.Ask("close-popups", "closed");
        for (const std::string& command : move.Arrive) {
            if (command.starts_with("await "))
                AwaitShown(game, command.substr(6));
            else
                game.Tell(command);
            game.Listen(1.5);
        }
    }

    /// The window may still be opening.
    static void AwaitShown(Game& game, const std::string& path) {
        for (int tries = 0; tries < 80 && game.Ask("shows " + path, "shows ") != Format("shows {} true", path); ++tries)
            game.Listen(0.25);
    }

    double Moment(double seconds) { return std::uniform_real_distribution(0.0, seconds)(_random); }

    /// Makes the move, kills the game at a random moment of it, starts it again and checks what it kept and paid.
    /// Says whether the move was kept, or that its button did not show.
    std::string KillDuring(Game& game, const Move& move) {
        if (!move.Fuel.empty() && game.Money()[move.Fuel] < move.Minimum) {
            game.Ask(Format("give {} {}", move.Fuel, move.Refill), "given ");
        }
        game.Save();
        const Wallet before = game.Money();
        Arrive(game, move);
        const std::string target = Words(move.Action).at(1);
        AwaitShown(game, target);
        game.Mark();
        const std::string done = Words(move.Action).at(0) == "drag" ? "dragged " : "tapped ";
        if (game.Ask(move.Action, done) != done + target + " true")
            return "not shown";
        const double moment = Moment(move.Seconds);
        game.Listen(moment);
        const Wallet heard = game.Gains;
        const bool kept = game.SavedAfterGains && !heard.empty();
        const int64_t saved = game.LastSaved();
        game.Kill();
        EXPECT_GE(game.LoadableTime(), saved) << "the next start would load an older save";
        game.Mark();
        EXPECT_NO_FATAL_FAILURE(Start(game, move));
        game.Listen(2);
        const Wallet after = game.Money();
        const Wallet again = game.Gains;
        const auto isCost = [&](const std::string& type) { return std::ranges::count(move.Costs, type) > 0; };
        std::set<std::string> types;
        for (const Wallet* wallet : {&before, &after, &heard, &again})
            for (const auto& [type, count] : *wallet)
                types.insert(type);
        bool changed = false;
        for (const std::string& type : types) {
            // Lives refill on their own, across a restart too; they tell nothing unless the move pays them.
            if (type == "Energy" && !heard.contains(type) && !again.contains(type))
                continue;
            const int64_t gained = after.contains(type) ? after.at(type) : 0;
            const int64_t had = before.contains(type) ? before.at(type) : 0;
            const int64_t paid = heard.contains(type) ? heard.at(type) : 0;
            const int64_t repaid = again.contains(type) ? again.at(type) : 0;
            changed |= gained != had;
            // What the move paid counts once: before the kill, or again after it, never both.
            EXPECT_LE(gained - had, std::max(paid, repaid))
                << move.Name << " paid " << type << " twice: " << had << " became " << gained << ", the move paid "
                << paid << " and after the start " << repaid;
            if (!isCost(type)) {
                EXPECT_GE(gained, had) << move.Name << " lost " << type;
                if (kept)
                    EXPECT_GE(gained - had, paid) << move.Name << " lost the saved gain of " << type;
            }
        }
        std::string change;
        for (const std::string& type : types) {
            const int64_t by =
                (after.contains(type) ? after.at(type) : 0) - (before.contains(type) ? before.at(type) : 0);
            if (by != 0)
                change += Format(" {}{:+}", type, by);
        }
        std::cout << Format("second layer kill test: {} killed after {:.2f}s,{} paid {}, the wallet{}", move.Name,
                            moment, kept ? " saved and" : "", heard.empty() ? "nothing" : Describe(heard),
                            change.empty() ? " kept" : change)
                  << std::endl;
        return changed ? "kept" : "undone";
    }

    TempFolder _folder;
    std::string _database = _folder / "server/pairtile.db";
    std::optional<ChildProcess> _server;
    std::string _url;
    std::mt19937 _random;
    std::set<std::string> _started;
};

TEST_F(SecondLayerKillTest, EveryStartAfterAKillInsideAMoveLoadsKeepsWhatWasSavedAndPaysNothingTwice) {
    const int kills = Setting("PAIRTILE_SECOND_LAYER_KILLS", 2);
    const int seed = Setting("PAIRTILE_KILL_SEED", static_cast<int>(std::random_device()() % 100000));
    _random.seed(seed);
    std::cout << "second layer kill test: seed " << seed << std::endl;
    const std::vector<Move> moves{
        {.Name = "attack payout",
         .Groups = R"(["board_game"])",
         .Arrive = {"open AttackTarget", "await TargetPicture", "tap TargetPicture", "await Pouch"},
         .Action = "drag Pouch 0 -260 0.4",
         .Seconds = 10},
        {.Name = "village upgrade",
         .Arrive = {"open Village", "open BuildDialogue"},
         .Fuel = "Coins",
         .Minimum = 200000,
         .Refill = 1000000,
         .Action = "tap Buy",
         // The game saves every twenty seconds or so, and the kill falls before or after.
         .Seconds = 25,
         .Costs = {"Coins"}},
    };
    ASSERT_NO_FATAL_FAILURE(StartServer());
    std::map<std::string, int> made;
    // A game of each move, on a folder of its own, which runs from its first move to the end.
    std::map<std::string, std::unique_ptr<Game>> games;
    for (int kill = 0; kill < kills;) {
        const Move& move = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(_random)];
        std::unique_ptr<Game>& game = games[move.Name];
        if (!game) {
            game = std::make_unique<Game>(_folder / Format("game-{}", kill), move.Switches);
            ASSERT_NO_FATAL_FAILURE(Start(*game, move));
        }
        const std::string done = KillDuring(*game, move);
        ++made[Format("{} ({})", move.Name, done)];
        // A move whose button did not show was no kill; too many of them end the run.
        kill += done != "not shown";
        if (HasFailure() || made[Format("{} (not shown)", move.Name)] > 20)
            break;
    }
    for (auto& [name, game] : games)
        game->Kill();
    std::string summary;
    for (const auto& [what, count] : made)
        summary += Format(" {} {},", count, what);
    std::cout << "second layer kill test:" << summary << " done" << std::endl;
}

} // namespace
} // namespace second_layer_kills
