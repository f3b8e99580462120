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
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

// Two whole games (pairtile-peer) on one pairtile-server, killed with SIGKILL in the middle of what friends and team
// mates do: a gift in flight, its claim, a donation, the day's free chest, a purchase of the piggy bank and the claim
// of the week's tournament. Now and then the server is killed instead. Every next start must load without an error,
// keep what its last finished save held, and pay nothing twice; the server must agree with the games once they have
// settled. A tournament ends when the server comes back with its clock moved past the end, by libfaketime; the games
// follow the server's clock.
//
// PAIRTILE_SOCIAL_KILLS and PAIRTILE_SERVER_KILLS give the numbers of kills (a few by default; on the optimised build
// one of each is a tournament's claim), and PAIRTILE_KILL_SEED repeats a run: scripts/kill-test --social runs the
// long form on the optimised build. Started under libfaketime as a whole (its LD_PRELOAD, FAKETIME=-90m and
// FAKETIME_DONT_FAKE_MONOTONIC=1), it runs at another hour of the day, such as the minutes around midnight.

namespace {

using Clock = std::chrono::steady_clock;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<int>(ParseLong(value).value_or(fallback)) : fallback;
}

constexpr int64_t Day = 24 * 60 * 60;

/// libfaketime cannot be loaded into a program under AddressSanitizer, whose allocator reads the clock before the
/// library is ready: the sanitizers' build leaves the tournaments out, and CI kills their claims on the optimised one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ClockCanMove = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ClockCanMove = false;
#else
constexpr bool ClockCanMove = true;
#endif
#else
constexpr bool ClockCanMove = true;
#endif

/// The library that moves a program's clock, where the faketime package puts it.
std::optional<std::filesystem::path> FakeTime() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/faketime", "/usr/lib/aarch64-linux-gnu/faketime",
                               "/usr/lib/faketime", "/usr/local/lib/faketime"})
        if (const std::filesystem::path library = std::filesystem::path(folder) / "libfaketimeMT.so.1";
            std::filesystem::exists(library))
            return library;
    return std::nullopt;
}

/// How far libfaketime already moves the clock of the whole run, in seconds: FAKETIME="-90m" tries the test at
/// another hour. The server's own FAKETIME takes the place of this one, so it adds this to its move. Nothing where
/// the library is not loaded or FAKETIME sets no relative offset ("+2h", "-600s", "+1d").
std::optional<int64_t> RunClockShift() {
    const char* preload = std::getenv("LD_PRELOAD");
    const char* offset = std::getenv("FAKETIME");
    if (!preload || std::string_view(preload).find("faketime") == std::string_view::npos || !offset)
        return 0;
    std::string_view text = offset;
    int64_t unit = 1;
    if (!text.empty() && std::string_view("smhd").find(text.back()) != std::string_view::npos) {
        unit = text.back() == 'm' ? 60 : text.back() == 'h' ? 60 * 60 : text.back() == 'd' ? Day : 1;
        text.remove_suffix(1);
    }
    const std::optional<int64_t> count = ParseLong(text);
    if (!count || !(text.starts_with('+') || text.starts_with('-')))
        return std::nullopt;
    return *count * unit;
}

/// The words of a line, after its first.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

/// TYPE=COUNT words, as the wallet and a tournament's reward give them; the clock's shield minutes left out.
std::map<std::string, int64_t> Counts(const std::vector<std::string>& words) {
    std::map<std::string, int64_t> counts;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos && !word.starts_with("ShieldMinutes"))
            counts[word.substr(0, equals)] = ParseLong(word.substr(equals + 1)).value_or(0);
    }
    return counts;
}

std::string Describe(const std::map<std::string, int64_t>& counts) {
    std::string text;
    for (const auto& [type, count] : counts)
        text += Format("{}{}={}", text.empty() ? "" : " ", type, count);
    return text.empty() ? "nothing" : text;
}

/// One game, started and killed again and again on its own data folder.
class Player {
public:
    Player(std::string name, std::filesystem::path folder) : Name(std::move(name)), _folder(std::move(folder)) {}

    void Start(const std::string& url) {
        _process = std::make_unique<ChildProcess>(std::vector<std::string>{
            ChildProcess::Programs() / "pairtile-peer", "--server", url, "--data-dir", _folder.string()});
        const std::optional<std::string> ready = Await("ready ", 120);
        ASSERT_TRUE(ready) << Name << " did not start:\n" << _process->Output();
        Id = ready->substr(6);
    }

    /// Kills it, and checks what it logged.
    void Kill() {
        _process->Stop(SIGKILL);
        while (const std::optional<std::string> line = _process->ReadLine(0.05))
            Note(*line);
        CheckLog();
        _process.reset();
    }

    /// Reads until a line begins so, noting saves on the way.
    std::optional<std::string> Await(std::string_view start, double seconds) {
        return _process->WaitFor(start, seconds, [this](const std::string& line) { Note(line); });
    }

    /// Reads for so long, and tells whether a line began so.
    bool Hears(std::string_view start, double seconds) {
        bool heard = false;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
            heard |= Await(start, std::chrono::duration<double>(end - Clock::now()).count()).has_value();
        return heard;
    }

    std::string Ask(const std::string& command, std::string_view reply, double seconds = 20) {
        _process->WriteLine(command);
        const std::optional<std::string> line = Await(reply, seconds);
        EXPECT_TRUE(line) << Name << " did not answer " << command << ":\n" << Tail();
        return line.value_or("");
    }
    void Tell(const std::string& command) { _process->WriteLine(command); }

    int64_t Count(const std::string& currency) {
        const std::string line = Ask("balance " + currency, "balance " + currency + " ");
        return ParseLong(line.substr(line.rfind(' ') + 1)).value_or(-1);
    }

    /// Each currency's count, but for those that the clock changes.
    std::map<std::string, int64_t> Wallet() { return Counts(Words(Ask("wallet", "wallet"))); }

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
    /// The last save that had finished.
    int64_t LastSaved() const { return _lastSaved; }
    /// From now on, notes whether a line begins so, and whether a save finishes after it.
    void Watch(std::string start) {
        _watched = std::move(start);
        _watchedHeard = _savedAfterWatched = false;
    }
    bool WatchedHeard() const { return _watchedHeard; }
    bool SavedAfterWatched() const { return _savedAfterWatched; }
    /// Waits up to so long for its hub connection to be up again.
    bool AwaitHub(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!_hubUp && Clock::now() < end)
            Hears("", 0.1);
        return _hubUp;
    }

    /// The server has just been killed: the hub is down, whether or not the game has said so yet.
    void LoseHub() { _hubUp = false; }

    /// The server was away during this run of the game.
    bool ServerWasAway = false;
    std::string Name;
    std::string Id;

private:
    void Note(const std::string& line) {
        if (line.starts_with("saved ")) {
            _lastSaved = std::max(_lastSaved, ParseLong(line.substr(6)).value_or(0));
            _savedAfterWatched |= _watchedHeard;
        }
        _watchedHeard |= !_watched.empty() && line.starts_with(_watched);
        if (line == "hub up" || line == "hub down")
            _hubUp = line == "hub up";
    }

    void CheckLog() {
        for (const std::string& line : UnallowedErrors(_process->Output(), ServerWasAway))
            ADD_FAILURE() << Name << " logged: " << line;
        ServerWasAway = false;
    }

public:
    std::string Tail() const {
        const std::string& output = _process->Output();
        return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    }

private:
    std::filesystem::path _folder;
    std::unique_ptr<ChildProcess> _process;
    int64_t _lastSaved = 0;
    std::string _watched;
    bool _watchedHeard = false;
    bool _savedAfterWatched = false;
    bool _hubUp = false;
};

class SocialKillTest : public testing::Test {
protected:
    void StartServer() {
        std::vector<std::string> command{ChildProcess::Programs() / "pairtile-server", "--database", _database,
                                         "--port", _port};
        if (_clockAhead > 0) {
            // Through env, which becomes the server, so that the kill reaches the server itself.
            const std::optional<std::filesystem::path> library = FakeTime();
            ASSERT_TRUE(library) << "libfaketime is missing; scripts/setup installs the faketime package";
            const std::optional<int64_t> shift = RunClockShift();
            ASSERT_TRUE(shift)
                << "the server's clock moves from a FAKETIME of seconds, minutes, hours or days ahead or "
                   "behind, such as -90m, not from "
                << std::getenv("FAKETIME");
            command.insert(command.begin(),
                           {"env", "LD_PRELOAD=" + library->string(), Format("FAKETIME={:+}", *shift + _clockAhead),
                            "FAKETIME_DONT_FAKE_MONOTONIC=1"});
        }
        _server.emplace(command);
        const std::optional<std::string> listening = _server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << "the server did not start:\n" << _server->Output();
        _url = listening->substr(std::string_view("Listening on ").size());
        _port = _url.substr(_url.rfind(':') + 1);
    }

    void KillServer() {
        _server->Stop(SIGKILL);
        for (Player* player : {&_ann, &_bob}) {
            player->ServerWasAway = true;
            player->LoseHub();
        }
    }

    /// Kills the server and starts it again, and waits until both games are back on its hub.
    void RestartServer() {
        KillServer();
        ASSERT_NO_FATAL_FAILURE(StartServer());
        for (Player* player : {&_ann, &_bob})
            EXPECT_TRUE(player->AwaitHub(60)) << player->Name << " did not come back to the hub:\n" << player->Tail();
    }

    /// The next start must load what the last save that finished before the kill held, or something newer.
    void Restart(Player& player) {
        const int64_t saved = player.LastSaved();
        const int64_t loadable = player.LoadableTime();
        EXPECT_GE(loadable, saved) << player.Name << "'s next start would load an older save";
        player.Start(_url);
    }

    int64_t Gifts() {
        return server::Database(_database)
            .QueryOne("SELECT count(*) AS n FROM gifts WHERE from_id = ? AND to_id = ? AND type = 1",
                      {_ann.Id, _bob.Id})["n"]
            .TryLong();
    }
    int64_t PleaProgress(int64_t plea) {
        return server::Database(_database)
            .QueryOne("SELECT progress FROM pleas WHERE id = ?", {plea})["progress"]
            .TryLong();
    }

    /// Waits up to so long for the count of waiting gifts to become so.
    bool GiftsBecome(int64_t count, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Gifts() != count) {
            if (Clock::now() > end)
                return false;
            _ann.Hears("", 0.2);
            _bob.Hears("", 0.2);
        }
        return true;
    }

    /// A random moment of so many seconds at most, in which the victim goes on.
    double Moment(double seconds) { return std::uniform_real_distribution(0.0, seconds)(_random); }

    void KillDuring(Player& victim, bool server, double seconds, std::string_view awaited, bool& heard) {
        heard = victim.Hears(awaited, Moment(seconds));
        // Both games come back to the hub before the next moment, or a push of it could pass one by.
        if (server) {
            RestartServer();
        } else {
            victim.Kill();
            Restart(victim);
        }
    }

    // The moments of social play. Each checks what the kill may and may not have changed.

    /// A gift is sent, and lost or filed once: once the game has said that it is queued, it is saved, and it must
    /// arrive after any kill.
    bool SendGift(bool server) {
        const int64_t before = Gifts();
        _ann.Tell("send-gift " + _bob.Id + " Coins");
        bool queued = false;
        KillDuring(_ann, server, 7, "queued", queued);
        if (queued)
            EXPECT_TRUE(GiftsBecome(before + 1, 30)) << "a queued gift did not arrive once: " << Gifts() - before;
        _ann.Hears("", 6);
        const int64_t after = Gifts();
        EXPECT_TRUE(after == before || after == before + 1) << "one send filed " << after - before << " gifts";
        return after > before;
    }

    /// A claim pays once or not at all, and the server agrees: a paid gift is taken, an unpaid one still waits.
    bool ClaimGift(bool server) {
        const int64_t waiting = Gifts();
        _bob.Ask("sync", "synced");
        const int64_t coins = _bob.Count("Coins");
        _bob.Tell("claim-gift " + _ann.Id + " Coins");
        bool claimed = false;
        KillDuring(_bob, server, 3, "claimed true", claimed);
        if (server)
            _bob.Hears("", 3);
        const int64_t paid = _bob.Count("Coins") - coins;
        if (claimed)
            EXPECT_GT(paid, 0) << "a claim that was made was lost";
        if (paid != 0) {
            _giftValue = _giftValue ? _giftValue : paid;
            EXPECT_EQ(paid, _giftValue) << "a claim paid another amount";
        }
        const int64_t taken = paid == 0 ? 0 : 1;
        EXPECT_TRUE(GiftsBecome(waiting - taken, 30))
            << "Bob was paid for " << taken << " gifts, and the server holds " << Gifts() << " of " << waiting;
        // Nor does the next answer of the server, nor one more try, pay it again.
        _bob.Ask("sync", "synced");
        const int64_t settled = _bob.Count("Coins");
        if (Gifts() == 0)
            EXPECT_EQ(_bob.Ask("claim-gift " + _ann.Id + " Coins", "claimed "), "claimed false");
        EXPECT_EQ(_bob.Count("Coins"), settled);
        return taken == 1;
    }

    /// A donation to a mate's plea counts once at most, and costs the donor once at most. Each is given to a new
    /// plea, until the day's donations are spent.
    bool Donate(bool server) {
        const std::string pleaded = _bob.Ask("plead 5", "pleaded ");
        const int64_t plea = ParseLong(pleaded.substr(pleaded.rfind(' ') + 1)).value_or(0);
        EXPECT_TRUE(pleaded.starts_with("pleaded true") && plea != 0) << pleaded;
        EXPECT_TRUE(_ann.Await("push PleadUpdated " + _bob.Id, 20)) << "Ann did not hear of the plea:\n" << _ann.Tail();
        if (plea == 0)
            return false;
        const int64_t energy = _ann.Count("Energy");
        _ann.Tell(Format("donate {}", plea));
        bool donated = false;
        KillDuring(_ann, server, 3, "donated true", donated);
        _ann.Hears("", 5);
        const int64_t progress = PleaProgress(plea);
        EXPECT_LE(progress, 1) << "one donation counted " << progress << " times";
        EXPECT_LE(energy - _ann.Count("Energy"), 1) << "one donation cost more than a life";
        if (donated)
            EXPECT_EQ(progress, 1) << "a donation that was made was lost";
        return progress == 1;
    }

    /// The server's clock, which the games follow: this one, moved on as far as a tournament's end needed.
    std::chrono::system_clock::time_point ServerNow() const {
        return std::chrono::system_clock::now() + std::chrono::seconds(_clockAhead);
    }

    /// The day's free chest, which is due, pays once: where it is due again, nothing was paid. Its day is the
    /// server's.
    bool FreeChest() {
        const auto day = std::chrono::floor<std::chrono::days>(ServerNow());
        // Lives refill on their own, across a restart too, so they tell nothing; the free chest pays coins.
        const auto withoutLives = [](std::map<std::string, int64_t> wallet) {
            wallet.erase("Energy");
            return wallet;
        };
        const auto wallet = withoutLives(_ann.Wallet());
        _ann.Tell("free-chest");
        bool opened = false;
        KillDuring(_ann, false, 2, "chest true", opened);
        const bool paid = withoutLives(_ann.Wallet()) != wallet;
        const bool due = _ann.Ask("chest-due", "chest-due ") == "chest-due true";
        if (day != std::chrono::floor<std::chrono::days>(ServerNow()))
            return paid;
        if (opened)
            EXPECT_TRUE(paid) << "an opened chest paid nothing";
        EXPECT_NE(due, paid) << (paid ? "the free chest was due again after it paid" : "the chest paid nothing");
        return paid;
    }

    /// The week's classic tournament, played to a place, ends as the server comes back with its clock moved past the
    /// end; then its claim window pays once, or not at all, and once it has paid it opens no more. The wallet, the
    /// tournament's claim, its count among the player's tournaments and the trophies must agree: the claim pays
    /// what the place that it saved pays, and a classic tournament awards no trophy. A claim that was not paid waits,
    /// and is made at the next such moment.
    bool TournamentClaim(bool server) {
        if (_tournament.empty() && !EndTournament())
            return false;
        const std::string id = _tournament;
        const auto state = [&] { return Words(_ann.Ask("tournament-state " + id, "tournament-state " + id)); };
        const std::vector<std::string> before = state();
        EXPECT_EQ(before.at(2), "true") << "the ended tournament " << id << " waits for no claim";
        const auto wallet = _ann.Wallet();
        // The claim waits behind any popup in front, such as the team's welcome.
        _ann.Ask("close-popups", "closed");
        _ann.Watch("claim open");
        _ann.Tell("claim-tournament");
        // The player reads the window for a moment, and collects.
        const double moment = Moment(4);
        _ann.Hears("", std::min(moment, 1.0));
        if (moment > 1)
            _ann.Tell("collect");
        _ann.Hears("", std::max(moment - 1, 0.0));
        const bool opened = _ann.WatchedHeard();
        const bool saved = _ann.SavedAfterWatched();
        if (server) {
            RestartServer();
        } else {
            _ann.Kill();
            Restart(_ann);
        }
        _ann.Ask("sync", "synced", 30);
        const std::vector<std::string> after = state();
        const bool claimed = after.at(1) == "true";
        // A claimed record stays a day past the tournament's end, which the server's clock must not pass.
        EXPECT_EQ(after.size(), 6u) << "the game holds no record of the tournament " << id;
        std::map<std::string, int64_t> gained = _ann.Wallet();
        for (const auto& [type, count] : wallet)
            gained[type] -= count;
        const std::vector<std::string> reward = Words(_ann.Ask("tournament-reward " + id, "tournament-reward " + id));
        const auto paid = Counts(reward);
        // Lives come back with time, and a donation's life goes when the hub has answered: they count only where the
        // place pays lives.
        std::erase_if(gained, [&](const auto& entry) {
            return entry.second == 0 || (entry.first == "Energy" && !paid.contains("Energy"));
        });
        if (claimed)
            EXPECT_EQ(Describe(gained), Describe(paid)) << "the claim of the place " << reward.at(1) << " paid so";
        else
            EXPECT_EQ(Describe(gained), "nothing") << "a claim that is still due paid";
        EXPECT_EQ(after.at(2), claimed ? "false" : "true") << "the tournament " << id << " claimed " << claimed;
        EXPECT_EQ(ParseLong(after.at(3)).value_or(-1), ParseLong(before.at(3)).value_or(-1) + (claimed ? 1 : 0))
            << "the tournaments finished do not count the claim once";
        EXPECT_EQ(after.at(5), before.at(5)) << "a classic tournament changed the trophies";
        if ((server && opened) || saved)
            EXPECT_TRUE(claimed) << "a claim " << (saved ? "that was saved" : "that the game made") << " was lost:\n"
                                 << _ann.Tail();
        if (opened && !claimed)
            std::cout << "social kill test: a claim of tournament " << id << " was undone by the kill" << std::endl;
        // Once paid it opens no more; a window that is still open is collected.
        if (claimed) {
            const auto settled = _ann.Wallet();
            EXPECT_EQ(_ann.Ask("claim-tournament", "claim-tournament "), "claim-tournament none");
            EXPECT_EQ(_ann.Wallet(), settled) << "the paid tournament paid again";
            _tournament.clear();
        }
        _ann.Ask("collect", "collected ");
        return claimed;
    }

    /// Plays the running tournament to a place that pays, and moves the server's clock a minute past its end. Not
    /// further: a claimed tournament that ended a day ago is gone from the game. False if no tournament runs.
    bool EndTournament() {
        const std::vector<std::string> running = Words(_ann.Ask("tournament", "tournament "));
        if (running.size() < 4) {
            ADD_FAILURE() << "no classic tournament runs";
            return false;
        }
        if (running.at(2) != "true")
            _ann.Ask("tournament-play 100", "tournament-played");
        const int64_t endsAt = ParseLong(running.at(1)).value_or(0);
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(ServerNow().time_since_epoch()).count();
        _clockAhead += std::max<int64_t>(endsAt + 60 - now, 0);
        RestartServer();
        for (Player* player : {&_ann, &_bob})
            player->Ask("sync", "synced", 30);
        _tournament = running.at(0);
        return true;
    }

    /// The piggy bank's purchase pays what it holds once, or not at all, however the store delivers it again.
    bool PiggyBank() {
        const int64_t energy = _ann.Count("Energy");
        _ann.Tell("buy-piggy");
        bool paid = false;
        KillDuring(_ann, false, 3, "purchased true", paid);
        _ann.Hears("purchased", 8);
        const int64_t gained = _ann.Count("Energy") - energy;
        if (gained > 1) {
            _piggyValue = _piggyValue ? _piggyValue : gained;
            EXPECT_EQ(gained, _piggyValue) << "the piggy bank paid " << gained;
        } else if (paid) {
            ADD_FAILURE() << "a purchase that was made paid nothing";
        }
        return gained > 1;
    }

    TempFolder _folder;
    std::string _database = _folder / "server/pairtile.db";
    std::string _port = "0";
    std::optional<ChildProcess> _server;
    std::string _url;
    Player _ann{"Ann", _folder / "ann"};
    Player _bob{"Bob", _folder / "bob"};
    std::mt19937 _random;
    /// As "DailyDonations" of World.json has it.
    static constexpr int DailyDonations = 10;
    int _donated = 0;
    int64_t _giftValue = 0;
    int64_t _piggyValue = 0;
    /// How far the server's clock runs ahead of this one, in seconds.
    int64_t _clockAhead = 0;
    /// The ended tournament whose claim waits.
    std::string _tournament;
};

TEST_F(SocialKillTest, EveryStartAfterAKillLoadsKeepsWhatWasSavedAndPaysNothingTwice) {
    const int kills = Setting("PAIRTILE_SOCIAL_KILLS", 4);
    const int serverKills = Setting("PAIRTILE_SERVER_KILLS", 1);
    const int seed = Setting("PAIRTILE_KILL_SEED", static_cast<int>(std::random_device()() % 100000));
    _random.seed(seed);
    std::cout << "social kill test: seed " << seed << std::endl;

    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(_ann.Start(_url));
    ASSERT_NO_FATAL_FAILURE(_bob.Start(_url));
    server::Database(_database).Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, 0)",
                                      {_ann.Id, _bob.Id});
    const std::string created = _bob.Ask("create Kill Testers", "created ");
    ASSERT_TRUE(created.starts_with("created true")) << created;
    _ann.Tell("join " + created.substr(created.rfind(' ') + 1));
    ASSERT_TRUE(_ann.Await("joined ", 20));
    for (Player* player : {&_ann, &_bob})
        player->Ask("sync", "synced");

    std::map<std::string, int> made;
    std::set<std::string> tried;
    for (int kill = 0, serverKill = 0; kill < kills || serverKill < serverKills;) {
        const bool server =
            serverKill < serverKills &&
            (kill >= kills || std::uniform_int_distribution(0, kills + serverKills)(_random) < serverKills);
        // The server is killed in the middle of a gift, its claim, a donation or a tournament's claim.
        int moment = std::uniform_int_distribution(0, (server ? 3 : 5) - (ClockCanMove ? 0 : 1))(_random);
        if (server && moment == 3)
            moment = 5;
        // Each run kills one tournament's claim at least, of the games and of the server.
        if (ClockCanMove && !tried.contains(Format("{}tournament", server ? "server during " : "")) &&
            (server ? serverKill == serverKills - 1 : kill == kills - 1))
            moment = 5;
        // A claim needs a gift that waits, the chest must be due, and a donation the day's allowance, which the
        // server's people do not draw on.
        if ((moment == 1 && Gifts() == 0) || (moment == 3 && _ann.Ask("chest-due", "chest-due ") != "chest-due true") ||
            (moment == 2 && _donated >= DailyDonations))
            moment = 0;
        const char* names[] = {"gift", "claim", "donation", "chest", "piggy bank", "tournament"};
        bool done = false;
        switch (moment) {
        case 0: done = SendGift(server); break;
        case 1: done = ClaimGift(server); break;
        case 2:
            done = Donate(server);
            _donated += done ? 1 : 0;
            break;
        case 3: done = FreeChest(); break;
        case 4: done = PiggyBank(); break;
        default: done = TournamentClaim(server); break;
        }
        tried.insert(Format("{}{}", server ? "server during " : "", names[moment]));
        ++made[Format("{}{} ({})", server ? "server during " : "", names[moment], done ? "done" : "undone")];
        ++(server ? serverKill : kill);
        if (HasFatalFailure() || testing::Test::HasFailure())
            break;
    }
    std::string summary;
    for (const auto& [what, count] : made)
        summary += Format(" {} {},", count, what);
    std::cout << "social kill test:" << summary << " done" << std::endl;
    _ann.Kill();
    _bob.Kill();
}

} // namespace
