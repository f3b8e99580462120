/*
 * Loads the server with the largest, slowest and most numerous requests that it has limits for,
 * and checks that an ordinary player is still answered and that stored data stays bounded. The
 * first three tests talk over real sockets to a LocalServer: Message builds the bytes, Connect
 * opens the connection, and Exchange sends and returns the status. The last one calls
 * GameServer::Handle directly, with a virtual clock and a caller's address of its choice. The
 * bodies come from ProfileOf and BatchOf, sized by the constants in Limits, so a changed limit
 * changes the load too.
 */
#include "server/LocalServer.h"

#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Limits.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

// Attackers on the loopback, with bounded loops: they may send whatever the limits let through, as fast as the
// server answers, and open as many connections as they like.

namespace {

namespace Limits = server::Limits;
using Clock = std::chrono::steady_clock;

/// From 127.0.0.1, or from another address of the loopback.
int Connect(uint16_t port, const char* from = nullptr) {
    // A connection that fails still returns here; the first send in Exchange then fails and the
    // caller sees status 0.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (from) {
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return connection;
}

// "Connection: close" matters to Exchange, which reads until the server ends the connection and
// does not look at the answer's length.
std::string Message(const char* method, const char* path, const std::string& device, const std::string& body = {}) {
    return Format("{} {} HTTP/1.1\r\nX-Spinner-MpId: {}\r\nX-Spinner-RequestType: 1\r\nConnection: close\r\n"
                  "Content-Length: {}\r\n\r\n{}",
                  method, path, device, body.size(), body);
}

/// The status, or 0 if the connection ended without one.
int Exchange(int connection, std::string_view bytes) {
    // send may take a part of the bytes, so the loop drops what went and sends the rest.
    // MSG_NOSIGNAL turns a connection closed by the server into an error; otherwise SIGPIPE would
    // end the test program.
    for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
        if ((sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL)) <= 0)
            return 0;
    }
    std::string answer;
    char chunk[64 * 1024];
    for (ssize_t count = 0; (count = read(connection, chunk, sizeof chunk)) > 0;)
        answer.append(chunk, count);
    close(connection);
    // "HTTP/1.1 " is nine characters long, so the three digits of the status start at index 9.
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

struct Outcome {
    int Status = 0;
    double Milliseconds = 0;
};

Outcome Ask(uint16_t port, const std::string& message) {
    // The time covers connecting, sending and reading the whole answer, so waiting for a place at
    // the server counts as well.
    const Clock::time_point start = Clock::now();
    const int status = Exchange(Connect(port), message);
    return {status, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
}

/// Objects of a profile's shape, which cost the most to read for their size.
std::string ProfileOf(size_t bytes) {
    // Entries are added while another still fits, so the text stays below `bytes`: ProfileOf(100)
    // holds one entry and is 83 bytes long. The last comma then becomes the closing bracket.
    // `bytes` must be above 86, or there is no entry and the opening bracket would be overwritten
    // instead.
    constexpr std::string_view Room = R"({"Id":12,"Name":"Attic","Options":[1,2,3],"Done":true},)";
    std::string text = R"({"SerializedAt":5,"Rooms":[)";
    while (text.size() + Room.size() + 4 < bytes)
        text += Room;
    text.back() = ']';
    return text + "}";
}

std::string BatchOf(size_t events, size_t bytes) {
    const std::string stamp =
        R"({"Key":"tile-clicked","Level":5,"Time":1700000000,"Coins":1000,"Energy":5,"Tickets":4,)"
        R"("Shields":-5.5,"Xp":0,"PlayerXp":10,"Gems":5,"Fame":0,"Chapter":1,"LastLevel":1,"Data":")";
    // An event comes to one byte less than its share, which leaves room for the wrapping:
    // BatchOf(30, 10800) makes 30 events of 359 bytes and 10782 in all. The share must be at least
    // the stamp's size plus 4, or the unsigned subtraction wraps round and std::string throws.
    const std::string event = stamp + std::string(bytes / events - stamp.size() - 4, 'x') + "\"},";
    std::string text = R"({"Events":[)";
    for (size_t index = 0; index < events; ++index)
        text += event;
    text.back() = ']';
    return text + "}";
}

struct Attack {
    std::string Request;
    int Status = 200;
};

/// Each attacker is a player, and sends the largest requests that the server takes, and more.
std::vector<Attack> AttacksOf(const std::string& device) {
    const std::string support = Json::Object({{"Email", std::string(254, 'e')},
                                              {"Message", std::string(Limits::SupportMessageCharacters, 'm')}})
                                    .ToText();
    const auto fame = [](size_t name) {
        return Json::Object({{"Fame", 2800}, {"UserName", std::string(name, 'n')}, {"TeamName", "Tiles"}}).ToText();
    };
    // Up to what this server took before it had limits of its own.
    constexpr size_t Huge = 4 * 1024 * Limits::KiB - 256;
    // Thousands of tiny objects, to be refused for the size of the body although no single event
    // is large. The caller of this string adds the closing "]}".
    std::string emptyEvents = R"({"Events":[{})";
    while (emptyEvents.size() < Huge)
        emptyEvents += ",{}";
    // The profile has to stay first, as the test sends each list's front to make its device a
    // player. The entries without a status expect 200; the last two are beyond the limits and
    // expect 413.
    return {{Message("PUT", "/api/profiles/", device, ProfileOf(Limits::ProfileBytes))},
            {Message("PUT", "/api/telemetry/", device, BatchOf(Limits::BatchEvents, Limits::BatchBytes))},
            {Message("GET", "/api/profiles/", device)},
            {Message("PUT", "/proc/support_submit/", device, support)},
            {Message("PUT", "/input/", device, fame(Limits::NameCharacters))},
            {Message("PUT", "/top/", device)},
            {Message("PUT", "/api/telemetry/", device, emptyEvents + "]}"), 413},
            {Message("PUT", "/input/", device, fame(Huge)), 413}};
}

TEST(ServerUnderAttack, APlayerIsAnsweredQuicklyWhileThreeSendTheLargestRequests) {
    const TempFolder folder;
    const server::LocalServer local(folder / "pairtile.db");
    const uint16_t port = local.Port();
    const std::vector<Attack> attacks[] = {AttacksOf("attacker 1"), AttacksOf("attacker 2"), AttacksOf("attacker 3")};
    const std::vector<std::string> plays = {Message("GET", "/api/profiles/", "player"),
                                            Message("PUT", "/api/profiles/", "player", ProfileOf(13 * Limits::KiB)),
                                            Message("PUT", "/api/telemetry/", "player", BatchOf(30, 30 * 360))};

    // What each takes alone, once every attacker is a player with the largest profile.
    double alone = 0, own = 0;
    for (const auto& each : attacks)
        ASSERT_EQ(Ask(port, each.front().Request).Status, 200);
    // The slowest of two rounds is kept. These times serve the failure message and are not
    // themselves checked.
    for (int round = 0; round < 2; ++round) {
        for (const Attack& attack : attacks[0]) {
            const Outcome outcome = Ask(port, attack.Request);
            ASSERT_EQ(outcome.Status, attack.Status) << attack.Request.substr(0, 40);
            alone = std::max(alone, outcome.Milliseconds);
        }
        // The upload goes before the fetch because it is what makes "player" a player with a
        // profile to return.
        for (const std::string& request : {plays[1], plays[0], plays[2]})
            own = std::max(own, Ask(port, request).Milliseconds);
    }
    // Unoptimised and under the sanitizers the largest request alone takes some hundred milliseconds, and a machine
    // busy with the other tests stretches that at random: there the attack is played for its answers alone, and the
    // optimised build, which CI runs too, holds the budget.
#ifdef NDEBUG
    const std::optional<double> budget = 100;
#else
    // Left empty, which skips the check of the time at the end.
    const std::optional<double> budget;
#endif

    // The player plays until every attacker has sent each of its requests twice.
    std::atomic<bool> done = false;
    // Counts the requests of all three senders together, and is what tells the player's loop when
    // to stop.
    std::atomic<size_t> sent = 0;
    std::atomic<int> unexpected = 0;
    std::vector<std::thread> attackers;
    for (size_t attacker = 0; attacker < std::size(attacks); ++attacker) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        attackers.emplace_back([&, attacker] {
            const std::vector<Attack>& each = attacks[attacker];
            for (size_t round = 0; !done && round < 1'000; ++round, ++sent) {
                // The lists have 8 requests, so the senders begin at 0, 3 and 6 and tend to have
                // different kinds of request under way at the same time.
                const Attack& attack = each[(round + 3 * attacker) % each.size()];
                // Wrong answers are counted here and checked once, after the threads are joined.
                unexpected += Ask(port, attack.Request).Status != attack.Status;
            }
        });
    }
    double slowest = 0;
    // Runs until 2 * 3 * 8 = 48 requests have been answered, counted over all senders. The cap of
    // 1,000 rounds ends the test even if they get stuck.
    for (size_t round = 0; sent < 2 * std::size(attacks) * attacks[0].size() && round < 1'000; ++round) {
        const Outcome outcome = Ask(port, plays[round % plays.size()]);
        EXPECT_EQ(outcome.Status, 200);
        slowest = std::max(slowest, outcome.Milliseconds);
    }
    // Must come before the joins, or the senders would go on to their own cap of 1,000 rounds.
    done = true;
    for (std::thread& attacker : attackers)
        attacker.join();

    if (budget)
        EXPECT_LE(slowest, *budget) << "alone the largest took " << alone << " ms, and the player's " << own << " ms";
    EXPECT_EQ(unexpected, 0);
}

TEST(ServerUnderAttack, EachCallerMakesSoManyPlayersAnHourAndATrustedProxyNamesItsCallers) {
    const TempFolder folder;
    const server::LocalServer local(folder / "pairtile.db", server::LocalServer::Loopback, 0,
                                    server::HttpListener::DefaultConnections, {}, {"127.0.0.2"});
    // Gives every request a new device name, so that each one asks for a new player and the count
    // can be held against the caller's address alone.
    int made = 0;
    const auto make = [&](const char* from, const std::string& forwardedFor = {}) {
        const std::string forwarded = forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n";
        const std::string body = ProfileOf(100);
        return Exchange(Connect(local.Port(), from),
                        Format("PUT /api/profiles/ HTTP/1.1\r\nX-Spinner-MpId: newcomer {}\r\n{}Connection: close\r\n"
                               "Content-Length: {}\r\n\r\n{}",
                               ++made, forwarded, body.size(), body));
    };
    // However many devices one caller names.
    for (int64_t player = 0; player < Limits::MadePlayersPerHour; ++player)
        ASSERT_EQ(make(nullptr), 200) << player;
    EXPECT_EQ(make(nullptr), 429);
    EXPECT_EQ(make("127.0.0.3", "198.51.100.1"), 200) << "another address";
    // A trusted proxy's callers are those that it names, the last address that it added; an IPv6 caller is its /64.
    for (int64_t player = 0; player < Limits::MadePlayersPerHour; ++player) {
        ASSERT_EQ(make("127.0.0.2", Format("10.9.9.9, 2001:db8:1:2::{:x}", player + 1)), 200) << player;
        ASSERT_EQ(make("127.0.0.2", Format("198.51.100.{}", player + 1)), 200) << player;
    }
    // 2001:db8:1:2:ffff::1 has the same first 64 bits as the addresses above, whose allowance is
    // spent; 2001:db8:1:3::1 differs within them and starts afresh.
    EXPECT_EQ(make("127.0.0.2", "2001:db8:1:2:ffff::1"), 429);
    EXPECT_EQ(make("127.0.0.2", "2001:db8:1:3::1"), 200);
    // Anyone else's header names nobody.
    for (int64_t player = 1; player < Limits::MadePlayersPerHour; ++player)
        ASSERT_EQ(make("127.0.0.3", Format("203.0.113.{}", player)), 200) << player;
    EXPECT_EQ(make("127.0.0.3", "203.0.113.200"), 429);
}

/// Lowers the process's limit of open files while it lives.
class FewDescriptors {
public:
    explicit FewDescriptors(size_t more) {
        getrlimit(RLIMIT_NOFILE, &_saved);
        // Counts the descriptors now open, including the one through which the directory is being
        // read. The limit is therefore relative to what the process holds at this moment, so the
        // object must be made after the server.
        const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
        rlimit fewer = _saved;
        // Lowers the soft limit alone, and never raises it. With the hard limit untouched, the
        // destructor may put the old value back without privileges.
        fewer.rlim_cur = std::min(_saved.rlim_cur, open + more);
        setrlimit(RLIMIT_NOFILE, &fewer);
    }
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &_saved); }

private:
    rlimit _saved{};
};

TEST(ServerUnderAttack, ConnectionsThatTrickleMakeRoomForAPlayer) {
    // Three times as many slow connections as the server has places, so that places must be taken
    // from them before the player can have one.
    constexpr size_t Room = 16, Tricklers = 48;
    const TempFolder folder;
    const server::LocalServer local(folder / "pairtile.db", server::LocalServer::Loopback, 0, Room);
    // Enough for the tricklers' ends and the server's room, but not for the server to take them all in.
    const FewDescriptors limit(Tricklers + Room + 16);
    // Opened before the tricklers, so that the player already has a descriptor when the process
    // runs out of them.
    const int player = socket(AF_INET, SOCK_STREAM, 0);

    std::vector<int> tricklers;
    for (size_t index = 0; index < Tricklers; ++index)
        tricklers.push_back(Connect(local.Port()));
    std::atomic<int> status = 0;
    // On a thread of its own, because Exchange blocks until the answer comes and the tricklers
    // have to keep sending meanwhile.
    std::thread playing([&] {
        const sockaddr_in address{AF_INET, htons(local.Port()), {htonl(INADDR_LOOPBACK)}};
        connect(player, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        status = Exchange(player, Message("GET", "/api/time/", "player"));
    });
    // Each sends a request one byte at a time, and never finishes it.
    const std::string slowly = Message("PUT", "/api/profiles/", "trickler", std::string(1000, ' '));
    // Stops at the player's answer, or after 100 bytes at 50 milliseconds each, about 5 seconds.
    // The request is over 1,000 bytes long, so none of the tricklers can complete it by then.
    for (size_t byte = 0; status == 0 && byte < 100; ++byte) {
        // Failures are ignored on purpose: the server may have dropped some of these connections
        // to make room, and MSG_DONTWAIT keeps one that is stuck from holding up the others.
        for (const int trickler : tricklers)
            send(trickler, &slowly[byte], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(status, 200) << "the player was not answered while the others trickled";
    // Ended before the join, as a player who was still waiting for a place could otherwise hold
    // the join up.
    for (const int trickler : tricklers)
        shutdown(trickler, SHUT_RDWR);
    playing.join();
    for (const int trickler : tricklers)
        close(trickler);
}

TEST(ServerUnderAttack, ItsDatabaseStaysWithinTheBoundForItsPlayers) {
    const TempFolder folder;
    const std::string file = folder / "pairtile.db";
    VirtualClock clock;
    // Kept in a file, unlike an in-memory database, because the test measures its size at the end.
    server::GameServer server(file, clock, 1);
    const auto send = [&](const char* path, const std::string& device, const std::string& body) {
        return server.Handle({"PUT", path, {{"X-Spinner-MpId", device}}, body}).Status;
    };
    // As many events as fit when each takes EventBytes, so the batch is at both bounds together.
    const std::string batch = BatchOf(Limits::BatchBytes / Limits::EventBytes, Limits::BatchBytes);
    const std::string support = Json::Object({{"Message", std::string(Limits::SupportMessageCharacters, 'm')},
                                              {"Email", std::string(Limits::SupportFormBytes - 2'600, 'e')}})
                                    .ToText();

    // One player fills all that is its own; devices without a player fill what they share.
    for (int round = 0; round < 3; ++round)
        ASSERT_EQ(send("/api/profiles/", "player", ProfileOf(Limits::ProfileBytes)), 200);
    // The reports beyond the bound are answered with 200 like the others: the sender is not
    // refused, and the size check at the end shows whether the database stayed small. Each has its
    // own TransactionId, so none repeats an earlier one.
    for (size_t purchase = 0; purchase < Limits::PurchasesPerPlayer + 5; ++purchase) {
        const Json report = Json::Object({{"Id", "coins"},
                                          {"TransactionId", Format("{}", purchase)},
                                          {"Store", std::string(Limits::PurchaseReportBytes - 80, 's')}});
        ASSERT_EQ(send("/proc/purchased/", "player", report.ToText()), 200);
    }
    for (size_t message = 0; message < Limits::SupportMessagesPerPlayer + 2; ++message) {
        ASSERT_EQ(send("/proc/support_submit/", "player", support), 200);
        // Another device name for each message, none of which has uploaded a profile, so this
        // fills the share of those without a player.
        ASSERT_EQ(send("/proc/support_submit/", Format("stranger {}", message), support), 200);
    }
    // Goes one batch past EventsPerPlayer, so that the bound is passed and not just reached.
    for (size_t events = 0; events < Limits::EventsPerPlayer + Limits::BatchBytes / Limits::EventBytes;
         events += Limits::BatchBytes / Limits::EventBytes) {
        ASSERT_EQ(send("/api/telemetry/", "player", batch), 200);
        ASSERT_EQ(send("/api/telemetry/", Format("stranger {}", events), batch), 200);
    }
    // Callers without a player, each from an address of its own, fill the network's tables and the short links;
    // the player fills the invite links opened and the invitations reported.
    int callers = 0;
    // Sends as a caller without a device id, at an address worked out from `callers`: 501 gives
    // 10.1.2.1. The loops raise `callers` with every request, so that limits per address do not
    // stop them before the tables are full.
    const auto from = [&](const std::string& path, const std::string& body, const std::string& token = {}) {
        server::HeaderList headers;
        if (!token.empty())
            headers.emplace_back("Authorization", "Bearer " + token);
        return server.Handle(
            {"PUT", path, std::move(headers), body, Format("10.1.{}.{}", callers / 250, callers % 250)});
    };
    const std::string link = Json::Object({{"Link", std::string(1'000, 'l')}}).ToText();
    for (size_t made = 0; made < Limits::ShortLinks + 50; ++made, ++callers)
        ASSERT_EQ(from("/api/links/short/", link).Status, 200);
    for (size_t made = 0; made < Limits::AnonymousPushRegistrations + 50; ++made, ++callers)
        ASSERT_EQ(from("/api/push/register/", "{}").Status, 200);
    std::vector<std::pair<std::string, std::string>> accounts;
    for (size_t made = 0; made < Limits::MadeAccounts + 50; ++made, ++callers) {
        const server::Answer answer = from("/api/identity/login/", R"({"New": true})");
        ASSERT_EQ(answer.Status, 200);
        const Json login = Json::Parse(answer.Body);
        accounts.emplace_back(login["user_id"].TryString(), login["account_secret"].TryString());
    }
    // 50 more accounts were made than the server keeps, so the first 50 are left out; the logins
    // below expect 200 from all the rest.
    accounts.erase(accounts.begin(), accounts.begin() + 50);
    const std::string post = Json::Object({{"Description", std::string(Limits::PostBytes - 100, 'p')}}).ToText();
    std::string token;
    for (size_t index = 0; index < accounts.size(); ++index) {
        const auto& [id, secret] = accounts[index];
        // The <= makes one login more than an account may have tokens. The last token stays in
        // `token` and is used for the posts and by asPlayer.
        for (size_t login = 0; login <= Limits::TokensPerAccount; ++login, ++callers) {
            const server::Answer answer =
                from("/api/identity/login/", Json::Object({{"FbId", id}, {"Secret", secret}}).ToText());
            ASSERT_EQ(answer.Status, 200) << answer.Body;
            token = Json::Parse(answer.Body)["access_token"].TryString();
        }
        // Accounts post until twice KeptPosts has been reached; the later ones just log in.
        if (index * Limits::PostsPerAccount < 2 * Limits::KeptPosts)
            for (size_t posted = 0; posted < Limits::PostsPerAccount; ++posted) {
                // Moves the virtual clock on a minute before each group of PostsPerMinute posts,
                // so that the limit per minute does not refuse them.
                if (posted % Limits::PostsPerMinute == 0)
                    clock.Advance(TimeSpan::FromSeconds(60));
                ASSERT_EQ(from("/api/identity/feed/", post, token).Status, 200);
            }
    }
    // The description is 100 bytes short of PostBytes, so 100 spaces and the JSON around it exceed
    // the limit. Spaces at the end keep the JSON valid, which leaves the size as the reason for
    // the 413.
    EXPECT_EQ(from("/api/identity/feed/", post + std::string(100, ' '), token).Status, 413);
    // Carries both identities, the device "player" and the last account's token.
    const auto asPlayer = [&](const char* path, const std::string& body) {
        return server.Handle({"PUT", path, {{"X-Spinner-MpId", "player"}, {"Authorization", "Bearer " + token}}, body})
            .Status;
    };
    for (int round = 0; round < 3; ++round) {
        Json invites = Json::Array();
        // Each id is the round's digit and the index padded to 63 digits, 64 characters in all, so
        // the 600 invitations of the three rounds are all different.
        for (int index = 0; index < 200; ++index)
            invites.Add(Json::Object({{"FbId", Format("{}{:063}", round, index)}}));
        ASSERT_EQ(asPlayer("/api/friends/facebook/invite/",
                           Json::Object({{"Reason", 0}, {"Invites", std::move(invites)}}).ToText()),
                  200);
    }
    const std::string accept =
        Json::Object({{"Link", "http://127.0.0.1/s/" + std::string(900, 'x')}, {"NewUser", true}}).ToText();
    for (size_t opened = 0; opened < Limits::LinkAcceptsPerPlayer + 10; ++opened)
        ASSERT_EQ(asPlayer("/api/firebase/accept/", accept), 200);
    // Upper bounds: a table may hold fewer rows. The table's name is put into the SQL by Format,
    // since a bound parameter cannot stand for a name.
    for (const auto& [table, most] :
         {std::pair("short_links", Limits::ShortLinks),
          {"network_posts", Limits::KeptPosts},
          {"push_devices", Limits::AnonymousPushRegistrations},
          {"network_invites", Limits::InvitesPerPlayer},
          {"link_accepts", Limits::LinkAcceptsPerPlayer + 1},
          {"network_tokens", (Limits::MadeAccounts + Limits::ListedAccounts) * Limits::TokensPerAccount}})
        EXPECT_LE(server.Current().Store.QueryOne(Format("SELECT count(*) AS n FROM {}", table).c_str())["n"].TryLong(),
                  static_cast<int64_t>(most))
            << table;
    // Checked for equality, which also shows that the loop above really filled the accounts up to
    // their bound.
    EXPECT_EQ(
        server.Current().Store.QueryOne("SELECT count(*) AS n FROM network_accounts WHERE kind = 3")["n"].TryLong(),
        static_cast<int64_t>(Limits::MadeAccounts));
    // And what the server takes no longer.
    const std::string huge(4 * 1024 * Limits::KiB - Limits::KiB, 'h');
    const std::string hugeEvent = R"({"Events":[{"Data":")" + huge + R"("}]})";
    const std::string hugeMessage = R"({"Message":")" + huge + R"("})";
    // Refused with 413, these come before the file is measured, so anything that they stored would
    // count in its size.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(send("/api/telemetry/", "player", hugeEvent), 413);
        EXPECT_EQ(send("/proc/support_submit/", "player", hugeMessage), 413);
    }

    std::error_code noLog;
    // The write-ahead log beside the main file counts as well, because the database is still open
    // and recent writes may stand there alone.
    const size_t bytes = std::filesystem::file_size(file) + std::filesystem::file_size(file + "-wal", noLog);
    // The bound is the one for a single player, although strangers and network accounts have
    // filled their shares too, so it has to cover what they all share.
    EXPECT_LE(bytes, Limits::DatabaseBytes(1));
    std::fputs(Format("The database holds {} bytes, of {} for one player and {} for {}\n", bytes,
                      Limits::DatabaseBytes(1), Limits::DatabaseBytes(Limits::Players), Limits::Players)
                   .c_str(),
               stdout);
}

} // namespace
