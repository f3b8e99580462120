#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "server/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// Two whole games, each in a process of its own (pairtile-peer), on one pairtile-server over the real network: a
// victim, and a thief who tries what any caller can, with the ids that the victim shows to others.

namespace {

using Clock = std::chrono::steady_clock;

struct Reply {
    int Status = 0;
    std::string Head;
    std::string Body;

    std::string Header(std::string_view name) const {
        const size_t at = Head.find("\r\n" + std::string(name) + ": ");
        if (at == std::string::npos)
            return {};
        const size_t start = at + name.size() + 4;
        return Head.substr(start, Head.find("\r\n", start) - start);
    }
};

/// One request on a connection of its own, as any caller may send it.
Reply Send(uint16_t port, const std::string& method, const std::string& path,
           const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body = "{}") {
    std::string message = Format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n", method, path);
    for (const auto& [name, value] : headers)
        message += name + ": " + value + "\r\n";
    message += Format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return {};
    }
    std::string_view rest = message;
    for (ssize_t sent = 0; !rest.empty(); rest.remove_prefix(sent))
        if ((sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL)) <= 0)
            break;
    std::string answer;
    char chunk[16 * 1024];
    for (ssize_t count = 0; (count = read(connection, chunk, sizeof chunk)) > 0;)
        answer.append(chunk, count);
    close(connection);
    const size_t split = answer.find("\r\n\r\n");
    if (answer.size() < 12 || split == std::string::npos)
        return {};
    return {std::stoi(answer.substr(9, 3)), answer.substr(0, split + 2), answer.substr(split + 4)};
}

class SharedServerTakeoverTest : public testing::Test {
protected:
    void SetUp() override {
        Server.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-server", "--database", Database,
                                                "--port", "0"});
        const std::optional<std::string> listening = Server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << Server->Output();
        Url = listening->substr(std::string_view("Listening on ").size());
        Port = static_cast<uint16_t>(std::stoi(Url.substr(Url.rfind(':') + 1)));
    }

    /// A game, whose hub connection is up. Its user id follows "ready ".
    std::pair<std::unique_ptr<ChildProcess>, std::string> StartGame(const std::string& name) {
        auto game = std::make_unique<ChildProcess>(std::vector<std::string>{
            ChildProcess::Programs() / "pairtile-peer", "--server", Url, "--data-dir", Folder / name});
        const std::optional<std::string> ready = game->WaitFor("ready ", 120);
        EXPECT_TRUE(ready) << game->Output();
        return {std::move(game), ready ? ready->substr(6) : ""};
    }

    /// Asks the server's database until the answer is so, for at most that long.
    bool Becomes(const char* sql, const std::string& parameter, const Json& expected, double seconds = 20) {
        const auto start = Clock::now();
        while (server::Database(Database).QueryOne(sql, {parameter})["v"] != expected) {
            if (std::chrono::duration<double>(Clock::now() - start).count() > seconds)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return true;
    }
    Json Stored(const char* sql, const std::string& parameter) {
        return server::Database(Database).QueryOne(sql, {parameter})["v"];
    }

    /// Logs the game in to that account and, once the game has found the account's player and offers it, picks it.
    void SwitchTo(ChildProcess& game, const std::string& account) {
        game.WriteLine("login " + account);
        ASSERT_TRUE(game.WaitFor("logged-in ", 30)) << game.Output();
        const auto start = Clock::now();
        for (;;) {
            game.WriteLine("shows Card2/Choose");
            if (game.WaitFor("shows Card2/Choose", 5).value_or("").ends_with("true"))
                break;
            ASSERT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 30) << game.Output();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        game.WriteLine("tap Card2/Choose");
        ASSERT_EQ(game.WaitFor("tapped Card2/Choose", 5).value_or(""), "tapped Card2/Choose true") << game.Output();
        ASSERT_TRUE(game.WaitFor("synced", 30)) << game.Output();
    }

    TempFolder Folder;
    std::string Database = Folder / "server/pairtile.db";
    std::optional<ChildProcess> Server;
    std::string Url;
    uint16_t Port = 0;
};

TEST_F(SharedServerTakeoverTest, NoRequestOfTheThiefsReadsOrWritesTheVictimsSave) {
    // The thief's player is the older, as the first to name an id was the one that older servers took.
    auto [thief, thiefId] = StartGame("thief");
    auto [victim, victimId] = StartGame("victim");
    ASSERT_FALSE(thiefId.empty() || victimId.empty());
    constexpr const char* CoinsOf =
        "SELECT json_extract(profile, '$.Currencies.Coins') AS v FROM players WHERE user_id = ?";

    // The victim makes a network account, which the game links to its player by its next upload.
    victim->WriteLine("give Coins 4321");
    ASSERT_TRUE(victim->WaitFor("given", 5)) << victim->Output();
    victim->WriteLine("login new");
    const std::optional<std::string> login = victim->WaitFor("logged-in ", 30);
    ASSERT_TRUE(login) << victim->Output();
    const std::string account = login->substr(10);
    ASSERT_TRUE(Becomes("SELECT json_extract(profile, '$.UserData.FbId') AS v FROM players WHERE user_id = ?", victimId,
                        account))
        << victim->Output();
    victim->WriteLine("coins");
    const int64_t coins = std::stoll(victim->WaitFor("coins ", 5).value_or("coins -1").substr(6));
    ASSERT_TRUE(Becomes(CoinsOf, victimId, coins)) << victim->Output();

    // The thief's game writes the victim's network id, which others' records show, into its save.
    thief->WriteLine("forge-network-id " + account);
    ASSERT_TRUE(thief->WaitFor("forged", 5)) << thief->Output();
    ASSERT_TRUE(Becomes("SELECT json_extract(profile, '$.UserData.FbId') AS v FROM players WHERE user_id = ?", thiefId,
                        account))
        << thief->Output();

    // The victim switches to another account's player, which leaves the victim's own behind.
    const std::string bens = "BN99999999";
    {
        server::Database store(Database);
        const std::string ben =
            store.QueryOne("SELECT fb_id FROM network_accounts WHERE first_name = 'Ben'")["fb_id"].TryString();
        // Another device's player, with the victim's progress but other coins.
        Json profile = Json::Parse(
            store.QueryOne("SELECT profile FROM players WHERE user_id = ?", {victimId})["profile"].TryString());
        Json user = profile["UserData"];
        user.Set("UserId", bens);
        user.Set("FbId", ben);
        profile.Set("UserData", user);
        Json wallet = profile["Currencies"];
        wallet.Set("Coins", 777);
        profile.Set("Currencies", wallet);
        store.Query(
            "INSERT INTO players (user_id, device_id, ab_groups, created_at, profile) VALUES (?, ?, '[]', 0, ?)",
            {bens, "bens-tablet", profile.ToText()});
        store.Query("INSERT INTO network_links (fb_id, user_id, linked_at) VALUES (?, ?, 0)", {ben, bens});
    }
    SwitchTo(*victim, "Ben");
    victim->WriteLine("coins");
    EXPECT_EQ(victim->WaitFor("coins ", 5), "coins 777") << victim->Output();

    // The thief names what is public: the device id that the switch made of the victim's user id, with a secret of
    // its own; the victim's account, without its secret; the switch to it.
    const std::string left = "left:" + victimId;
    const Reply first = Send(Port, "GET", "/api/time/", {{"X-Spinner-MpId", left}});
    const std::string secret = first.Header("X-Spinner-Secret");
    ASSERT_EQ(secret.size(), 64u) << first.Head;
    const std::vector<std::pair<std::string, std::string>> as{{"X-Spinner-MpId", left}, {"X-Spinner-Secret", secret}};
    const Reply read = Send(Port, "GET", "/api/profiles/", as);
    EXPECT_EQ(read.Status, 200);
    EXPECT_THAT(read.Body, testing::Not(testing::HasSubstr(victimId)));
    const std::string forged = Json::Object({{"SerializedAt", 2},
                                             {"UserData", Json::Object({{"UserId", victimId}})},
                                             {"Currencies", Json::Object({{"Coins", 1}})}})
                                   .ToText();
    const Reply written = Send(Port, "PUT", "/api/profiles/", as, forged);
    EXPECT_EQ(written.Status, 403) << "the save names the victim, whose player this device is not";
    EXPECT_THAT(written.Body, testing::Not(testing::HasSubstr("\"UserId\":\"" + victimId + "\""))) << written.Body;
    EXPECT_EQ(Send(Port, "PUT", "/api/identity/login/", as, Json::Object({{"FbId", account}}).ToText()).Status, 403);
    EXPECT_EQ(Send(Port, "PUT", "/api/identity/switch/", as).Status, 401);
    EXPECT_EQ(Stored(CoinsOf, victimId), coins) << "the victim's save is as the victim left it";

    // The victim's own login brings the victim's player back, not the thief's, whose save names the same id.
    SwitchTo(*victim, account);
    victim->WriteLine("coins");
    EXPECT_EQ(victim->WaitFor("coins ", 5), Format("coins {}", coins)) << victim->Output();
    EXPECT_EQ(Stored("SELECT length(device_id) > 128 AS v FROM players WHERE user_id = ?", bens), 1)
        << "Ben's player is set aside in turn";
    thief->WriteLine("sync");
    ASSERT_TRUE(thief->WaitFor("synced", 30)) << thief->Output();
    EXPECT_EQ(Stored("SELECT json_extract(profile, '$.UserData.UserId') AS v FROM players WHERE user_id = ?", thiefId),
              thiefId);
    EXPECT_EQ(Stored(CoinsOf, victimId), coins);
}

} // namespace
