#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "server/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ServerAway.h"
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

// A whole game (pairtile-peer) on its own pairtile-server, moved past the tutorial and put in the server's groups and
// switches where the second layer runs, killed with SIGKILL at a random moment of what that layer pays: an attack's
// payout, the slingshot dragged as a hand drags it; the shot of an attack and the pick of a raid that the slot
// machine dealt, in the default group; a step of the village built, its button tapped; a spin of the slot
// machine; a roll of the board game; and the claim of a full card of the team bingo, played to its end by taps, in a
// game of its own and in one run on past its first full set, whose kills fall in the claims after the sixth. Every
// next start must load without an error and keep what its last finished save held, and pay nothing twice: the wallet
// after the start holds what the move paid once at most, and all of it when a save had finished after the payment; a
// bingo card is claimed once, or still waits for its claim. Now and then the server is killed instead, in the middle
// of a move, and started again on its port: the game must come back to it, and the next start of the game must find
// the same.
//
// The server lists its shipped timed events and a team bingo beside them, from a table of its own: the test runs the
// server program from a folder whose data holds that table, the rest being the shipped data.
//
// PAIRTILE_SECOND_LAYER_KILLS and PAIRTILE_SECOND_LAYER_SERVER_KILLS give the numbers of kills (two of the game by
// default, and none of the server; the first kills of the game take each move in turn, in a random order),
// PAIRTILE_SECOND_LAYER_MOVES keeps to the moves that it names, parted by commas, and PAIRTILE_KILL_SEED repeats a
// run: scripts/kill-test --second-layer runs the long form on the optimised build.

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
        for (const std::string& line : UnallowedErrors(_process->Output(), ServerWasAway))
            ADD_FAILURE() << "the game logged: " << line;
        ServerWasAway = false;
        _process.reset();
    }

    /// The server has just been killed: the hub is down, whether or not the game has said so yet.
    void LoseHub() {
        _hubUp = false;
        ServerWasAway = true;
    }
    /// Waits up to so long for its hub connection to be up again.
    bool AwaitHub(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!_hubUp && Clock::now() < end)
            Await("\n", 0.1);
        return _hubUp;
    }
    bool Running() const { return _process != nullptr; }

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
    /// The saves that have finished in this test.
    int64_t Saves() const { return _saves; }

    /// From now on, the gains heard, by currency, and whether a save finished after the last of them.
    void Mark() {
        Gains.clear();
        Opened.clear();
        SavedAfterGains = true;
    }
    Wallet Gains;
    /// What the chests opened since the mark held.
    Wallet Opened;
    bool SavedAfterGains = true;
    std::string Id;
    /// The server was away during this run of the game.
    bool ServerWasAway = false;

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
        if (line == "hub up" || line == "hub down")
            _hubUp = line == "hub up";
        // "deposit CONTEXT TYPE COUNT"; what the test itself gives is no gain of a move, and the shield's minutes are
        // a clock that the wallet leaves out. A chest that a move pays waits in its queue, out of the wallet, and
        // pays what it holds when it is opened, then or after a start.
        std::istringstream words(line);
        std::string said, context, type;
        int64_t count = 0;
        if (words >> said >> context >> type >> count && said == "deposit" && context != "test" &&
            type != "ShieldMinutes") {
            (context == "open_chest" ? Opened : Gains)[type] += count;
            SavedAfterGains = false;
        }
    }

    std::filesystem::path _folder;
    std::vector<std::string> _switches;
    std::unique_ptr<ChildProcess> _process;
    int64_t _lastSaved = 0;
    int64_t _saves = 0;
    bool _hubUp = false;
};

/// A move of the second layer: how a start gets to it, what sets it up, the tap that makes it, what it costs.
struct Move {
    std::string Name;
    std::vector<std::string> Switches;
    /// The server's groups of the player, as its database holds them.
    std::string Groups;
    /// Once, at the first start in the groups: what the player does before the first move, such as joining a team.
    std::vector<std::string> Setup;
    /// Before each move: the commands that bring its screen in front; "await PATH" waits until it shows,
    /// "until PATH COMMAND" repeats the command, a tap, until it does, and "dismiss PATH" taps it if it shows.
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
    /// The move claims a full card of the team bingo, which gives an item rather than money.
    bool Bingo = false;
    /// Made so many times at the first start, with no kill, so that the kills fall in a run past them. A short run,
    /// of fewer kills than moves, leaves such a move out unless PAIRTILE_SECOND_LAYER_MOVES names it.
    int Rehearse = 0;
};

/// The bingo's cards claimed, and whether the card in play waits for its claim.
std::pair<int64_t, bool> Cards(Game& game) {
    const std::vector<std::string> words = Words(game.Ask("bingo", "bingo "));
    return {words.size() > 2 ? ParseLong(words[1]).value_or(-1) : -1, words.size() > 2 && words[2] == "true"};
}

class SecondLayerKillTest : public testing::Test {
protected:
    /// The server program, run from a folder of its own whose data is the shipped data but for the timed events,
    /// which list a team bingo beside the shipped ones. The program finds its data beside itself.
    void PrepareServer() {
        namespace fs = std::filesystem;
        const fs::path folder = _folder / "server-program";
        const fs::path shipped = ChildProcess::Programs() / "data";
        fs::create_directories(folder / "data" / "server");
        fs::copy_file(ChildProcess::Programs() / "pairtile-server", _serverProgram);
        // The layers' libraries of the sanitizers' build, beside the program.
        for (const auto& entry : fs::directory_iterator(ChildProcess::Programs()))
            if (entry.path().extension() == ".so")
                fs::create_symlink(entry.path(), folder / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "server")
                fs::create_symlink(entry.path(), folder / "data" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "server"))
            if (entry.path().filename() != "SpecialEvents.json")
                fs::create_symlink(entry.path(), folder / "data" / "server" / entry.path().filename());
        std::ifstream in(shipped / "server" / "SpecialEvents.json");
        Json events = Json::Parse(std::string((std::istreambuf_iterator<char>(in)), {}));
        const int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // A short game: the card's 24 numbers and one more, so that a few calls of ten fill it.
        events.Add(Json::Object({{"Type", 45},
                                 {"Identifier", 4500},
                                 {"StartedAt", now - 3600},
                                 {"ValidUntil", now + 7 * 24 * 3600},
                                 {"AdditionalData", Json::Object({{"MinWin", 24}, {"MaxWin", 24}})}}));
        std::ofstream(folder / "data" / "server" / "SpecialEvents.json") << events.ToText();
    }

    void StartServer() {
        if (!std::filesystem::exists(_serverProgram))
            ASSERT_NO_FATAL_FAILURE(PrepareServer());
        _server.emplace(std::vector<std::string>{_serverProgram, "--database", _database, "--port", _port});
        const std::optional<std::string> listening = _server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << "the server did not start:\n" << _server->Output();
        _url = listening->substr(std::string_view("Listening on ").size());
        _port = _url.substr(_url.rfind(':') + 1);
    }

    /// Kills the server and starts it again on its port, and waits until the game is back on its hub.
    void RestartServer(Game& game) {
        _server->Stop(SIGKILL);
        for (auto& [name, other] : _games)
            other->LoseHub();
        ASSERT_NO_FATAL_FAILURE(StartServer());
        EXPECT_TRUE(game.AwaitHub(60)) << "the game did not come back to the hub:\n" << game.Tail();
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
            for (const std::string& command : move.Setup)
                RunSetup(game, command);
            for (int made = 0; made < move.Rehearse; ++made) {
                Refuel(game, move);
                Arrive(game, move);
                AwaitShown(game, Words(move.Action).at(1));
                EXPECT_EQ(TapThrough(game, move.Action), Format("tapped {} true", Words(move.Action).at(1)))
                    << move.Name << " could not be made before the kills:\n"
                    << game.Tail();
                game.Listen(2);
            }
            if (move.Bingo && move.Rehearse > 0)
                EXPECT_EQ(Cards(game).first, move.Rehearse) << "the cards claimed before the kills";
            game.Save();
        }
    }

    static void Refuel(Game& game, const Move& move) {
        if (!move.Fuel.empty() && game.Money()[move.Fuel] < move.Minimum)
            game.Ask(Format("give {} {}", move.Fuel, move.Refill), "given ");
    }

    /// "join-team NAME" joins the world's team of that name.
    void RunSetup(Game& game, const std::string& command) {
        if (command.starts_with("join-team ")) {
            const Json team =
                server::Database(_database).QueryOne("SELECT team_id FROM teams WHERE name = ?", {command.substr(10)});
            game.Tell(Format("join {}", team["team_id"].TryLong()));
            EXPECT_TRUE(game.Await("joined ", 30)) << "the game did not join " << command.substr(10) << ":\n"
                                                   << game.Tail();
        } else {
            game.Tell(command);
            game.Listen(1);
        }
    }

    /// Brings the move's screen in front.
    static void Arrive(Game& game, const Move& move) {
        game.Ask("close-popups", "closed");
        for (const std::string& command : move.Arrive) {
            if (command.starts_with("await ")) {
                AwaitShown(game, command.substr(6));
            } else if (command.starts_with("until ")) {
                const std::vector<std::string> words = Words(command);
                const std::string action = command.substr(command.find(' ', 6) + 1);
                for (int tries = 0;
                     tries < 30 && game.Ask("shows " + words.at(1), "shows ") != Format("shows {} true", words.at(1));
                     ++tries) {
                    TapThrough(game, action);
                    game.Listen(1.5);
                }
                continue;
            } else if (command.starts_with("dismiss ")) {
                if (game.Ask("shows " + command.substr(8), "shows ") != Format("shows {} true", command.substr(8)))
                    continue;
                TapThrough(game, "tap " + command.substr(8));
            } else if (command.starts_with("tap ")) {
                TapThrough(game, command);
            } else {
                game.Tell(command);
            }
            game.Listen(1.5);
        }
    }

    /// Taps, and closes what came in front of the target and taps again, for a while. The reply to the last tap.
    static std::string TapThrough(Game& game, const std::string& command) {
        std::string reply;
        for (int tries = 0; tries < 10; ++tries) {
            reply = game.Ask(command, "tapped ");
            if (!reply.starts_with(Format("tapped {} covered", Words(command).at(1))))
                break;
            game.Ask("close-over " + Words(command).at(1), "closed");
            game.Listen(1);
        }
        return reply;
    }

    /// The window may still be opening.
    static void AwaitShown(Game& game, const std::string& path) {
        for (int tries = 0; tries < 80 && game.Ask("shows " + path, "shows ") != Format("shows {} true", path); ++tries)
            game.Listen(0.25);
    }

    double Moment(double seconds) { return std::uniform_real_distribution(0.0, seconds)(_random); }

    /// Makes the move, kills the game, or the server, at a random moment of it, starts it again and checks what it
    /// kept and paid. Says whether the move was kept, or that its button did not show.
    std::string KillDuring(Game& game, const Move& move, bool server) {
        Refuel(game, move);
        Arrive(game, move);
        const std::string target = Words(move.Action).at(1);
        AwaitShown(game, target);
        game.Save();
        const Wallet before = game.Money();
        const auto [cards, waiting] = move.Bingo ? Cards(game) : std::pair<int64_t, bool>{0, false};
        if (move.Bingo && !waiting) {
            std::cout << "second layer kill test: the bingo's card is not full, " << game.Ask("windows", "windows")
                      << ":\n"
                      << game.Tail() << std::endl;
            return "not shown";
        }
        game.Mark();
        const bool drag = Words(move.Action).at(0) == "drag";
        if (const std::string reply = drag ? game.Ask(move.Action, "dragged ") : TapThrough(game, move.Action);
            reply != Format("{} {} true", drag ? "dragged" : "tapped", target)) {
            std::cout << Format("second layer kill test: {}: {}", move.Name, reply) << std::endl;
            return "not shown";
        }
        const double moment = Moment(move.Seconds);
        // The claim is made as the touch ends, a frame after the tap: a save that finishes a moment later holds it.
        const double settled = std::min(moment, 0.25);
        game.Listen(settled);
        const int64_t saves = game.Saves();
        game.Listen(moment - settled);
        const bool claimSaved = move.Bingo && moment > settled && game.Saves() > saves;
        const int64_t claimedBefore = move.Bingo && claimSaved ? Cards(game).first : -1;
        if (server) {
            // The game goes on without its server, and on it again once it is back, and then saves.
            EXPECT_NO_FATAL_FAILURE(RestartServer(game));
            game.Listen(3);
            game.Save();
        }
        const Wallet heard = game.Gains;
        const Wallet opened = game.Opened;
        const bool kept = game.SavedAfterGains && !heard.empty();
        const int64_t saved = game.LastSaved();
        const int64_t claimed = server && move.Bingo ? Cards(game).first : -1;
        game.Kill();
        EXPECT_GE(game.LoadableTime(), saved) << "the next start would load an older save";
        game.Mark();
        EXPECT_NO_FATAL_FAILURE(Start(game, move));
        game.Listen(2);
        bool cardClaimed = false;
        if (move.Bingo) {
            const auto [cardsAfter, waitingAfter] = Cards(game);
            cardClaimed = cardsAfter > cards;
            EXPECT_TRUE(cardsAfter == cards || cardsAfter == cards + 1)
                << "one claim gave " << cardsAfter - cards << " cards' items";
            if (cardsAfter == cards)
                EXPECT_TRUE(waitingAfter) << "a claim that was undone left no full card to claim";
            else
                EXPECT_FALSE(waitingAfter) << "the claimed card waits for its claim again";
            if (claimed >= 0)
                EXPECT_EQ(claimed, cards + 1) << "the claim, made while the server was away, was not kept";
            if (claimedBefore == cards + 1)
                EXPECT_EQ(cardsAfter, claimedBefore) << "the claim, saved before the kill, was lost";
            if (claimed >= 0)
                EXPECT_EQ(cardsAfter, claimed) << "the claim that the game had saved was lost";
        }
        const Wallet after = game.Money();
        const Wallet again = game.Gains;
        const Wallet reopened = game.Opened;
        const auto isCost = [&](const std::string& type) { return std::ranges::count(move.Costs, type) > 0; };
        std::set<std::string> types;
        for (const Wallet* wallet : {&before, &after, &heard, &again, &opened, &reopened})
            for (const auto& [type, count] : *wallet)
                types.insert(type);
        bool changed = false;
        const auto of = [](const Wallet& wallet, const std::string& type) {
            return wallet.contains(type) ? wallet.at(type) : 0;
        };
        for (const std::string& type : types) {
            // Lives refill on their own, across a restart too; they tell nothing unless the move pays them.
            if (type == "Energy" && !heard.contains(type) && !again.contains(type) && !opened.contains(type) &&
                !reopened.contains(type))
                continue;
            // Chests and toolboxes wait in queues of their own, out of the wallet.
            if (type.starts_with("Chest") || type.starts_with("ToolBox"))
                continue;
            const int64_t gained = after.contains(type) ? after.at(type) : 0;
            const int64_t had = before.contains(type) ? before.at(type) : 0;
            const int64_t paid = heard.contains(type) ? heard.at(type) : 0;
            const int64_t repaid = again.contains(type) ? again.at(type) : 0;
            changed |= gained != had;
            // What the move paid counts once: before the kill, or again after it, never both; so does a chest it paid.
            EXPECT_LE(gained - had, std::max(paid, repaid) + std::max(of(opened, type), of(reopened, type)))
                << move.Name << " paid " << type << " twice: " << had << " became " << gained << ", the move paid "
                << paid << " and after the start " << repaid;
            if (!isCost(type)) {
                EXPECT_GE(gained, had) << move.Name << " lost " << type;
                if (kept)
                    EXPECT_GE(gained - had, paid + of(opened, type)) << move.Name << " lost the saved gain of " << type;
            }
        }
        std::string change;
        for (const std::string& type : types) {
            const int64_t by =
                (after.contains(type) ? after.at(type) : 0) - (before.contains(type) ? before.at(type) : 0);
            if (by != 0)
                change += Format(" {}{:+}", type, by);
        }
        std::cout << Format("second layer kill test: {}{} killed after {:.2f}s,{} paid {}, the wallet{}{}", move.Name,
                            server ? ", the server" : "", moment, kept ? " saved and" : "",
                            heard.empty() ? "nothing" : Describe(heard), change.empty() ? " kept" : change,
                            !move.Bingo   ? ""
                            : cardClaimed ? ", the card claimed"
                                          : ", the card still to claim")
                  << std::endl;
        return changed || cardClaimed ? "kept" : "undone";
    }

    TempFolder _folder;
    std::string _database = _folder / "server/pairtile.db";
    std::string _serverProgram = _folder / "server-program/pairtile-server";
    std::string _port = "0";
    std::optional<ChildProcess> _server;
    std::string _url;
    std::mt19937 _random;
    std::set<std::string> _started;
    /// A game of each move, on a folder of its own, which runs from its first move to the end.
    std::map<std::string, std::unique_ptr<Game>> _games;
};

TEST_F(SecondLayerKillTest, EveryStartAfterAKillInsideAMoveLoadsKeepsWhatWasSavedAndPaysNothingTwice) {
    const int kills = Setting("PAIRTILE_SECOND_LAYER_KILLS", 2);
    const int seed = Setting("PAIRTILE_KILL_SEED", static_cast<int>(std::random_device()() % 100000));
    _random.seed(seed);
    std::cout << "second layer kill test: seed " << seed << std::endl;
    std::vector<Move> moves{
        {.Name = "attack payout",
         .Groups = R"(["board_game"])",
         .Arrive = {"open AttackTarget", "await TargetPicture", "tap TargetPicture", "await Pouch"},
         .Action = "drag Pouch 0 -260 0.4",
         .Seconds = 10},
        // Dealt by the slot machine, outside the board game's group: the shot of the attack that three hammers open,
        // and the pick of the raid that three pigs open, killed as the ball flies or the case opens.
        {.Name = "attack shot",
         .Switches = {"--main-mechanic", "Spinner"},
         .Arrive = {"open Spinner", "section 2", "await SpinButton", "next-spin Attack Attack Attack", "tap SpinButton",
                    "await Pouch"},
         .Fuel = "Energy",
         .Minimum = 10,
         .Refill = 100,
         .Action = "drag Pouch 0 -260 0.4",
         .Seconds = 6,
         .Costs = {"Energy"}},
        {.Name = "raid pick",
         .Switches = {"--main-mechanic", "Spinner"},
         .Arrive = {"open Spinner", "section 2", "await SpinButton", "next-spin Raid Raid Raid", "tap SpinButton",
                    "await Select"},
         .Fuel = "Energy",
         .Minimum = 10,
         .Refill = 100,
         .Action = "tap Select",
         .Seconds = 5,
         .Costs = {"Energy"}},
        {.Name = "village upgrade",
         .Arrive = {"open Village", "open BuildDialogue"},
         .Fuel = "Coins",
         .Minimum = 200000,
         .Refill = 1000000,
         .Action = "tap Buy",
         // The game saves every twenty seconds or so, and the kill falls before or after.
         .Seconds = 25,
         .Costs = {"Coins"}},
        {.Name = "spin",
         .Switches = {"--main-mechanic", "Spinner"},
         .Arrive = {"open Spinner", "section 2", "await SpinButton"},
         .Fuel = "Energy",
         .Minimum = 10,
         .Refill = 100,
         .Action = "tap SpinButton",
         .Seconds = 8,
         .Costs = {"Energy"}},
        {.Name = "board roll",
         .Switches = {"--timed-events"},
         // As the playroom's room opens it.
         // A chest or a toolbox that a roll won opens in front of the board, and is claimed as a hand claims it.
         .Arrive = {"open BoardScene", "open BoardGame", "dismiss \"Tap anywhere to continue\"", "dismiss Claim",
                    "await Roll"},
         .Fuel = "Rolls",
         .Minimum = 2,
         .Refill = 20,
         .Action = "tap Roll",
         .Seconds = 10,
         .Costs = {"Rolls"}},
        {.Name = "bingo claim",
         .Switches = {"--timed-events"},
         // The teams open to a player of thirty tickets.
         .Setup = {"give Tickets 30", "join-team Tile Tamers"},
         // A sixth card completes the set, whose reward is collected before the next card: its coins, and the
         // toolbox and the chest that it opens, each claimed as a hand claims them.
         .Arrive = {"section 3", "close-popups", "dismiss SetReward/Collect", "dismiss Claim",
                    "dismiss \"Tap anywhere to continue\"", "dismiss Claim", "await Game/Call", "tap \"x10\"",
                    "until Game/ClaimPrize tap Game/Call", "tap Game/ClaimPrize", "await Completed/Collect"},
         .Fuel = "TeamToken",
         .Minimum = 100,
         .Refill = 500,
         .Action = "tap Completed/Collect",
         // Before or after the next save.
         .Seconds = 25,
         .Costs = {"TeamToken"},
         .Bingo = true},
    };
    // One bingo game run on past its first full set: every kill falls in a claim after the sixth, whose items the
    // game deals from the set it turned in.
    moves.push_back(moves.back());
    moves.back().Name = "bingo claim past six";
    moves.back().Rehearse = 6;
    // The server is killed in the middle of these.
    std::vector<std::string> serverMoves{"attack payout", "attack shot", "raid pick",  "village upgrade",
                                         "spin",          "board roll",  "bingo claim"};
    // PAIRTILE_SECOND_LAYER_MOVES, names parted by commas, keeps to those moves.
    if (const char* only = std::getenv("PAIRTILE_SECOND_LAYER_MOVES")) {
        const std::string names = Format(",{},", only);
        std::erase_if(moves,
                      [&](const Move& move) { return names.find(Format(",{},", move.Name)) == std::string::npos; });
        std::erase_if(serverMoves,
                      [&](const std::string& name) { return names.find(Format(",{},", name)) == std::string::npos; });
        ASSERT_FALSE(moves.empty()) << "no move is named " << only;
    } else if (std::cmp_less(kills, moves.size())) {
        std::erase_if(moves, [](const Move& move) { return move.Rehearse > 0; });
    }
    const int serverKills = serverMoves.empty() ? 0 : Setting("PAIRTILE_SECOND_LAYER_SERVER_KILLS", 0);
    ASSERT_NO_FATAL_FAILURE(StartServer());
    std::map<std::string, int> made;
    // Each move once first, in a random order, and then at random.
    std::vector<size_t> order(moves.size());
    for (size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::ranges::shuffle(order, _random);
    for (int kill = 0, serverKill = 0, turn = 0; kill < kills || serverKill < serverKills; ++turn) {
        const bool server =
            serverKill < serverKills &&
            (kill >= kills || std::uniform_int_distribution(0, kills + serverKills)(_random) < serverKills);
        const Move& move =
            server ? *std::ranges::find(
                         moves, serverMoves[std::uniform_int_distribution<size_t>(0, serverMoves.size() - 1)(_random)],
                         &Move::Name)
            : std::cmp_less(kill, order.size())
                ? moves[order[kill]]
                : moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(_random)];
        std::unique_ptr<Game>& game = _games[move.Name];
        if (!game) {
            game = std::make_unique<Game>(_folder / Format("game-{}", turn), move.Switches);
            ASSERT_NO_FATAL_FAILURE(Start(*game, move));
        }
        const std::string done = KillDuring(*game, move, server);
        ++made[Format("{}{} ({})", server ? "server during " : "", move.Name, done)];
        // A move whose button did not show was no kill; too many of them fail the run, which would else pass
        // having killed nothing there.
        if (done != "not shown")
            ++(server ? serverKill : kill);
        if (made[Format("{}{} (not shown)", server ? "server during " : "", move.Name)] > 20)
            ADD_FAILURE() << (server ? "server during " : "") << move.Name << ": its window did not show 20 times";
        if (HasFailure())
            break;
    }
    for (auto& [name, game] : _games)
        game->Kill();
    std::string summary;
    for (const auto& [what, count] : made)
        if (count > 0)
            summary += Format(" {} {},", count, what);
    std::cout << "second layer kill test:" << summary << " done" << std::endl;
}

} // namespace
} // namespace second_layer_kills
