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
