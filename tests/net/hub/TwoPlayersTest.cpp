#include "server/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

// Two whole games, each in a process of its own (pairtile-peer), on one pairtile-server over the real network.

namespace {

using Clock = std::chrono::steady_clock;

int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class TwoPlayersTest : public testing::Test {
public:
    /// Asks again, a few times a second, until the answer is the one wanted; false if it is not within the time.
    static bool Answers(ChildProcess& player, const std::string& command, const std::string& answer, double seconds) {
        for (const auto start = Clock::now(); SecondsSince(start) < seconds;) {
            player.WriteLine(command);
            if (player.WaitFor(answer.substr(0, answer.rfind(' ') + 1), 5) == answer)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return false;
    }

protected:
    void StartServer(const std::string& port = "0") {
        Server.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-server", "--database", Database,
                                                "--port", port});
        const std::optional<std::string> listening = Server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << Server->Output();
        Url = listening->substr(std::string_view("Listening on ").size());
    }

    /// A player, whose hub connection is up. Its user id follows "ready ".
    std::pair<std::unique_ptr<ChildProcess>, std::string> StartPlayer(const std::string& name) {
        auto player = std::make_unique<ChildProcess>(std::vector<std::string>{
            ChildProcess::Programs() / "pairtile-peer", "--server", Url, "--data-dir", Folder / name});
        const std::optional<std::string> ready = player->WaitFor("ready ", 120);
        EXPECT_TRUE(ready) << player->Output();
        return {std::move(player), ready ? ready->substr(6) : ""};
    }

    /// Until it says a line that begins so; false if it does not within the time.
    static bool Hears(ChildProcess& player, std::string_view start, double seconds) {
        return player.WaitFor(start, seconds).has_value();
    }

    TempFolder Folder;
    std::string Database = Folder / "server/pairtile.db";
    std::optional<ChildProcess> Server;
    std::string Url;
};

TEST_F(TwoPlayersTest, ChatLinesAndPleasReachTheOtherGameAndCallsMadeWhileTheServerIsGoneGoOutOnceItIsBack) {
    StartServer();
    auto [ann, annId] = StartPlayer("ann");
    auto [bob, bobId] = StartPlayer("bob");
    ASSERT_FALSE(annId.empty() || bobId.empty());
    // Whoever keeps the teams puts both into one.
    server::Database store(Database);
    for (const std::string& player : {annId, bobId})
        HubPlayers::Seat(store, player, 3);

    auto sent = Clock::now();
    ann->WriteLine("chat Hello from Ann");
    ASSERT_TRUE(Hears(*bob, "push ChatUpdated " + annId + " Hello from Ann", 5)) << bob->Output();
    EXPECT_LT(SecondsSince(sent), 1.0);
    EXPECT_TRUE(Hears(*ann, "sent true ", 5)) << ann->Output();

    bob->WriteLine("plead 3");
    EXPECT_TRUE(Hears(*ann, "push PleadUpdated " + bobId + " 0 3", 5)) << ann->Output();
    EXPECT_TRUE(Hears(*bob, "pleaded true ", 5)) << bob->Output();

    ann->WriteLine("windows");
    const std::optional<std::string> windowsBefore = ann->WaitFor("windows", 5);

    // The server dies. The game says nothing of it, and keeps what is said meanwhile.
    const std::string port = Url.substr(Url.rfind(':') + 1);
    Server->Stop(SIGKILL);
    ASSERT_TRUE(Hears(*ann, "hub down", 5)) << ann->Output();
    ann->WriteLine("chat While you were away");
    ann->WriteLine("chat And another thing");

    StartServer(port);
    // The server stands in for every host, so the game may have found the network gone too; the hub waits for it.
    auto back = Clock::now();
    std::optional<std::string> line;
    while ((line = ann->ReadLine(20)) && *line != "hub up") {
        if (*line == "network up")
            back = Clock::now();
    }
    ASSERT_TRUE(line) << ann->Output();
    EXPECT_LT(SecondsSince(back), 5.5);
    ASSERT_TRUE(Hears(*bob, "hub up", 20)) << bob->Output();

    // Each line went out once, in order, whoever was there to hear it.
    EXPECT_TRUE(Hears(*ann, "sent true ", 10)) << ann->Output();
    EXPECT_TRUE(Hears(*ann, "sent true ", 10)) << ann->Output();
    std::vector<std::string> stored;
    for (const Json& row :
         server::Database(Database).Query("SELECT message FROM team_chat WHERE team_id = 3 ORDER BY id"))
        stored.push_back(row["message"].TryString());
    EXPECT_THAT(stored, testing::ElementsAre("Hello from Ann", "While you were away", "And another thing"));
    sent = Clock::now();
    ann->WriteLine("chat Both back");
    EXPECT_TRUE(Hears(*bob, "push ChatUpdated " + annId + " Both back", 5)) << bob->Output();
    EXPECT_LT(SecondsSince(sent), 1.0);

    ann->WriteLine("windows");
    EXPECT_EQ(ann->WaitFor("windows", 5), windowsBefore);
    EXPECT_EQ(Count(ann->Output(), "sent false"), 0) << ann->Output();
}

/// The code as the game shows it to be shared: AB-CDE-FGHIJ.
std::string Dashed(std::string code) {
    if (code.size() > 5)
        code.insert(5, "-");
    if (code.size() > 2)
        code.insert(2, "-");
    return code;
}

/// Opens the friends window, as the menu does.
void OpenFriends(ChildProcess& player) {
    player.WriteLine("open MyFriends");
    EXPECT_TRUE(TwoPlayersTest::Answers(player, "shows OpenSearch", "shows OpenSearch true", 10)) << player.Output();
}

/// Closes it, and waits until it has gone from the screen: one opened while it is on its way out stays shut.
void CloseFriends(ChildProcess& player) {
    player.WriteLine("close-popups");
    EXPECT_TRUE(TwoPlayersTest::Answers(player, "shows OpenSearch", "shows OpenSearch false", 10)) << player.Output();
}

TEST_F(TwoPlayersTest, ARequestByCodeAndItsAcceptanceShowInTheOtherFriendsWindowOnceItsGameIsBackFromLongAway) {
    StartServer();
    auto [ann, annId] = StartPlayer("ann");
    auto [bob, bobId] = StartPlayer("bob");
    ASSERT_FALSE(annId.empty() || bobId.empty());
    OpenFriends(*bob);
    ASSERT_TRUE(Answers(*bob, "shows NoFriends", "shows NoFriends true", 10)) << bob->Output();

    // Ann types Bob's code into her friends window's search.
    OpenFriends(*ann);
    for (const std::string& button : {"OpenSearch", "CodeInput"}) {
        ann->WriteLine("tap " + button);
        ASSERT_TRUE(Hears(*ann, "tapped " + button + " true", 5)) << ann->Output();
    }
    ann->WriteLine("type " + Dashed(bobId));
    ASSERT_TRUE(Hears(*ann, "typed", 5)) << ann->Output();
    ann->WriteLine("tap Find");
    ASSERT_TRUE(Hears(*ann, "tapped Find true", 5)) << ann->Output();
    ASSERT_TRUE(Answers(*ann, "shows FoundPlayer", "shows FoundPlayer true", 10)) << ann->Output();
    ann->WriteLine("tap CloseSearch");
    ASSERT_TRUE(Hears(*ann, "tapped CloseSearch true", 5)) << ann->Output();
    ASSERT_TRUE(Answers(*ann, "shows Outgoing", "shows Outgoing true", 10)) << ann->Output();

    // Bob's window learns of it when his game comes back from five minutes away, closed and opened again.
    CloseFriends(*bob);
    bob->WriteLine("away 300");
    ASSERT_TRUE(Hears(*bob, "back", 10) && Hears(*bob, "synced", 20)) << bob->Output();
    OpenFriends(*bob);
    ASSERT_TRUE(Answers(*bob, "shows Accept", "shows Accept true", 10)) << bob->Output();
    bob->WriteLine("tap Accept");
    ASSERT_TRUE(Hears(*bob, "tapped Accept true", 5)) << bob->Output();
    EXPECT_TRUE(Answers(*bob, "sees Friends now", "sees true", 10)) << bob->Output();

    // Ann's window, open all the while, says so once her game is back from as long away; opened again, it lists Bob
    // among her friends.
    ann->WriteLine("away 300");
    ASSERT_TRUE(Hears(*ann, "back", 10) && Hears(*ann, "synced", 20)) << ann->Output();
    EXPECT_TRUE(Answers(*ann, "sees Friends now", "sees true", 10)) << ann->Output();
    CloseFriends(*ann);
    OpenFriends(*ann);
    EXPECT_TRUE(Answers(*ann, "shows RemoveFriend", "shows RemoveFriend true", 10)) << ann->Output();
    EXPECT_TRUE(Answers(*ann, "shows Outgoing", "shows Outgoing false", 5)) << ann->Output();
    EXPECT_EQ(Count(ann->Output(), "log error") + Count(bob->Output(), "log error"), 0)
        << ann->Output() << bob->Output();
}

int64_t GiftsBetween(const std::string& database, const std::string& from, const std::string& to) {
    return server::Database(database)
        .QueryOne("SELECT count(*) AS n FROM gifts WHERE from_id = ? AND to_id = ?", {from, to})["n"]
        .TryLong();
}

/// Until the count of gifts is so, for at most so many seconds.
bool GiftsBecome(const std::string& database, const std::string& from, const std::string& to, int64_t count,
                 double seconds) {
    const auto start = Clock::now();
    while (GiftsBetween(database, from, to) != count) {
        if (SecondsSince(start) > seconds)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

int64_t CoinsOf(ChildProcess& player) {
    player.WriteLine("coins");
    const std::optional<std::string> line = player.WaitFor("coins ", 5);
    return line ? std::stoll(line->substr(6)) : -1;
}

TEST_F(TwoPlayersTest, GiftsSentAndClaimedJustBeforeACrashArriveOnceAfterIt) {
    StartServer();
    auto [ann, annId] = StartPlayer("ann");
    auto [bob, bobId] = StartPlayer("bob");
    ASSERT_FALSE(annId.empty() || bobId.empty());
    server::Database(Database).Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, 0)",
                                     {annId, bobId});
    for (ChildProcess* player : {ann.get(), bob.get()}) {
        player->WriteLine("sync");
        ASSERT_TRUE(Hears(*player, "synced", 20)) << player->Output();
    }

    // Two gifts within five seconds, and Ann's game dies before they go out: they go at its next start, together.
    ann->WriteLine("send-gift " + bobId + " Coins");
    ann->WriteLine("send-gift " + bobId + " Energy");
    ASSERT_TRUE(Hears(*ann, "queued", 5) && Hears(*ann, "queued", 5)) << ann->Output();
    ann->Stop(SIGKILL);
    EXPECT_EQ(GiftsBetween(Database, annId, bobId), 0);
    std::tie(ann, annId) = StartPlayer("ann");
    ASSERT_TRUE(Hears(*ann, "answered gifts/send 200", 20)) << ann->Output();
    EXPECT_EQ(GiftsBetween(Database, annId, bobId), 2);

    // Bob claims the coins, and his game dies before the claim goes out.
    bob->WriteLine("sync");
    ASSERT_TRUE(Hears(*bob, "synced", 20)) << bob->Output();
    const int64_t before = CoinsOf(*bob);
    bob->WriteLine("claim-gift " + annId + " Coins");
    ASSERT_TRUE(Hears(*bob, "claimed true", 5)) << bob->Output();
    const int64_t paid = CoinsOf(*bob) - before;
    EXPECT_GT(paid, 0);
    bob->Stop(SIGKILL);
    std::tie(bob, bobId) = StartPlayer("bob");
    ASSERT_TRUE(Hears(*bob, "answered gifts/claim 200", 20)) << bob->Output();
    EXPECT_TRUE(GiftsBecome(Database, annId, bobId, 1, 5));
    EXPECT_EQ(CoinsOf(*bob), before + paid);
    // Neither the start's answer, which still listed the coins, nor the next pays them again.
    bob->WriteLine("claim-gift " + annId + " Coins");
    EXPECT_TRUE(Hears(*bob, "claimed false", 5)) << bob->Output();
    bob->WriteLine("sync");
    ASSERT_TRUE(Hears(*bob, "synced", 20)) << bob->Output();
    bob->WriteLine("claim-gift " + annId + " Coins");
    EXPECT_TRUE(Hears(*bob, "claimed false", 5)) << bob->Output();
    EXPECT_EQ(CoinsOf(*bob), before + paid);
    EXPECT_EQ(Count(bob->Output(), "log error"), 0) << bob->Output();
}

} // namespace
