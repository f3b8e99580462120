/*
 * Sends whole requests to a `GameServer` on an in-memory database and checks the answers together
 * with what is left in the store. The fixture adds the id in `Device` to the requests it sends, so
 * a test plays another player by changing that string; the test of callers without a device calls
 * `Handle` itself. Time is a virtual clock that the tests advance. Several tests take the server
 * up to a bound from `server::Limits` and one step over, then check that what it held before is
 * still there.
 */
#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/VirtualClock.h"
#include "server/Limits.h"
#include "server/Players.h"
#include "server/features/DataEdits.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class GameServerTest : public testing::Test {
protected:
    // `Device` is read at the call, so the request goes out for whichever player the test set
    // last.
    server::Answer Send(std::string method, std::string path, std::string body = {}, server::HeaderList headers = {}) {
        headers.emplace_back("x-spinner-mpid", Device);
        return Server.Handle({std::move(method), std::move(path), std::move(headers), std::move(body)});
    }
    Json Download(const char* type = "1") {
        return Json::Parse(Send("GET", "/api/profiles/", {}, {{"X-Spinner-RequestType", type}}).Body);
    }
    // `editsAppliedAt` tells the server up to when this player has applied its edits. With the
    // default 0, edits waiting for the player stay waiting.
    Json Upload(int64_t editsAppliedAt = 0) {
        const Json stats = Json::Object({{"LastTimeServerItemsClaimed", editsAppliedAt}});
        return Put("/api/profiles/", Json::Object({{"SerializedAt", 5}, {"GameStats", stats}}));
    }
    Json Put(std::string path, const Json& body) { return Json::Parse(Send("PUT", path, body.ToText()).Body); }
    int64_t Now() const { return Clock.UtcNow().ToUnixTimestamp(); }

    // Must stay before `Server`, which is built with it.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
    std::string Device = "phone";
};

TEST_F(GameServerTest, APlayerExistsFromTheFirstUploadOn) {
    EXPECT_EQ(Download().ToText(), R"({"no_data":true})");
    const Json created = Upload();
    EXPECT_TRUE(created["NewUserCreated"].TryBool());
    EXPECT_FALSE(Upload()["NewUserCreated"].TryBool(true));

    const Json full = Download();
    EXPECT_FALSE(full.Has("no_data"));
    EXPECT_EQ(full["UserId"], created["UserId"]);
    EXPECT_EQ(full["AbTestGroups"], created["AbTestGroups"]);
    EXPECT_EQ(full["ProfileData"]["SerializedAt"].ToText(), "5");
    EXPECT_TRUE(full["DynamicConfig"].IsObject());

    const Json small = Download("2");
    EXPECT_TRUE(small.Has("Audiences") && small.Has("SpecialOffers"));
    EXPECT_FALSE(small.Has("ProfileData"));
}

// Let the edit be made at second T. At T+1 a download holds none yet; at T+2 it does, and the
// edit's time must lie strictly between the two, so it is T+1. An upload that reports a sync at T
// leaves the edit waiting, and one that reports T+2 ends it.
TEST_F(GameServerTest, AnEditIsHandedOutUntilAnUploadShowsItApplied) {
    const std::string user = Upload()["UserId"].TryString();
    const int64_t earlierSync = Now();
    server::DataEdits::AddCurrency(Server.Current(), user, 3, 2);

    Clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Download().Has("DataEdits")) << "a sync in the edit's own second would apply it twice, or never";

    Clock.Advance(TimeSpan::FromSeconds(1));
    // Neither handing the edit out nor an upload with an older sync time may end it, so both come
    // before the check.
    Download("2");
    Download();
    Upload(earlierSync);
    const Json edits = Download()["DataEdits"]["Currencies"];
    ASSERT_EQ(edits.Size(), 1u);
    EXPECT_GT(edits[0]["Time"].TryLong(), earlierSync);
    EXPECT_LT(edits[0]["Time"].TryLong(), Now());

    Upload(Now());
    EXPECT_EQ(Download()["DataEdits"]["Currencies"], Json::Array());
}

TEST_F(GameServerTest, TheConfigurationIsSentOnlyWhenItDiffersAndFollowsTheGroups) {
    // `held` is the identifier of the configuration the player has. "-1" matches none, so the
    // answer is status 2; sending back the identifier just received gives 1.
    const auto fetch = [&](const char* group, const Json& held) -> Json {
        return Put("/api/config/",
                   Json::Object({{"AbTestGroups", Json::Array({group})}, {"CurrentConfigId", held}}))["Result"];
    };
    // The group sets one value. The answer for "rich" must have it and still the same
    // `TeamsConfig` as "default", so a group's entry is laid over the common configuration and
    // does not replace it.
    Server.Current().Data.Edit("groups/rich/Config").Set("BonusSpins", Json::Object({{"Coef1", 2}}));

    const Json first = fetch("default", "-1");
    EXPECT_EQ(first["Status"], 2);
    EXPECT_EQ(fetch("default", first["Identifier"])["Status"], 1);

    const Json rich = fetch("rich", first["Identifier"]);
    EXPECT_EQ(rich["Config"]["BonusSpins"]["Coef1"], 2);
    EXPECT_EQ(rich["Config"]["TeamsConfig"], first["Config"]["TeamsConfig"]);
}

TEST_F(GameServerTest, NewPlayersAreSharedOutByWeight) {
    // Weights 3, 0 and 1 share out 200 players as 150, 0 and 50, so two groups appear and "off"
    // gets nobody. Independent draws would stray from 150 by about 6 as a rule, which the margin
    // of 20 covers well.
    Server.Current().Data.Edit("Service").Set("Experiments", Json::Parse(R"([{"a": 3, "off": 0, "b": 1}])"));
    std::map<std::string, int> members;
    for (int player = 0; player < 200; ++player) {
        // A new id for each upload makes each a new player, who is then given a group.
        Device = std::to_string(player);
        ++members[Upload()["AbTestGroups"].ToText()];
    }
    EXPECT_EQ(members.size(), 2u);
    EXPECT_NEAR(members[R"(["a"])"], 150, 20);
}

TEST_F(GameServerTest, ABadRequestChangesNothing) {
    // The first body lacks its closing brace, the next two are valid JSON without what an upload
    // needs, and the last two cases are a wrong method and an unknown path.
    const struct {
        const char *Method, *Path, *Body;
        int Status;
    } cases[] = {
        {"PUT", "/api/profiles/", R"({"SerializedAt": 5)", 400},
        {"PUT", "/api/profiles/", "[]", 400},
        {"PUT", "/api/profiles/", "{}", 400},
        {"PUT", "/api/config/", "{}", 400},
        {"PUT", "/api/telemetry/", R"({"Events": [{"Key": "first"}, 7]})", 400},
        {"POST", "/api/profiles/", R"({"SerializedAt": 5})", 405},
        {"GET", "/api/nothing/", "", 404},
    };
    for (const auto& bad : cases) {
        const server::Answer answer = Send(bad.Method, bad.Path, bad.Body);
        EXPECT_EQ(answer.Status, bad.Status) << bad.Path << bad.Body;
        // A refusal has to carry the server's time as well. The `Request` serves to look up the
        // header.
        EXPECT_EQ(server::Request{.Headers = answer.Headers}.Header("X-Spinner-ServerTime"), std::to_string(Now()));
    }
    EXPECT_TRUE(Download().Has("no_data"));
    // The refused batch had a valid event ahead of the bad one, so an empty table shows that a
    // batch is stored whole or not at all.
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM telemetry").empty());
}

// Wraps `value` from the inside out: a depth of 2 gives [[1]], and 0 gives the value itself.
Json Nested(int depth, Json value = 1) {
    for (int level = 0; level < depth; ++level)
        value = Json::Array({std::move(value)});
    return value;
}

Json Events(size_t count, const Json& event) {
    Json events = Json::Array();
    for (size_t index = 0; index < count; ++index)
        events.Add(event);
    return Json::Object({{"Events", std::move(events)}});
}

TEST_F(GameServerTest, WhatTheGameCannotSendIsRefusedAndWhatItCanIsReadBack) {
    using server::Limits::KiB;
    // The object adds a level to `inner`, and the download adds another around the profile. If
    // `MaxDepth` were 10, 9 arrays would make 10 levels here and 11 in the answer, which is
    // refused; 8 arrays make 9 and 10, which is accepted below.
    const auto profile = [](const Json& inner) { return Json::Object({{"SerializedAt", 5}, {"X", inner}}).ToText(); };
    const auto fame = [](int64_t fame, size_t name) {
        return Json::Object({{"Fame", fame}, {"UserName", std::string(name, 'a')}, {"TeamName", "Tiles"}}).ToText();
    };
    const std::string longest(server::Limits::NameCharacters, 'a');
    // Where a case rests on a constant from `Limits`, its body is built from that constant, so it
    // follows when the limit changes. The fame is a plain number: 2801 is refused here and 2800
    // accepted below, which fixes the bound from both sides.
    const struct {
        const char *Path, *What;
        std::string Body;
        int Status;
    } cases[] = {
        {"/api/profiles/", "nests one level too deep", profile(Nested(Json::MaxDepth - 1)), 400},
        {"/api/profiles/", "is not UTF-8", std::string(R"({"SerializedAt": 5, "X": "caf)") + "\xE9\"}", 400},
        {"/api/profiles/", "is too large", profile(std::string(server::Limits::ProfileBytes, 'x')), 413},
        {"/input/", "has more fame than the chapters pay", fame(2801, 5), 400},
        {"/input/", "has negative fame", fame(-1, 5), 400},
        {"/input/", "has a long name", fame(10, server::Limits::NameCharacters + 1), 400},
        {"/api/telemetry/", "has too many events", Events(server::Limits::BatchEvents + 1, Json::Object()).ToText(),
         413},
        {"/api/telemetry/", "has a long event", Events(1, Json::Object({{"Data", std::string(4 * KiB, 'x')}})).ToText(),
         413},
        {"/proc/support_submit/", "has a long message",
         Json::Object({{"Message", std::string(server::Limits::SupportMessageCharacters + 1, 'x')}}).ToText(), 400},
        {"/proc/purchased/", "is too large",
         Json::Object({{"Id", "coins"}, {"TransactionId", std::string(2 * KiB, '7')}}).ToText(), 413},
    };
    // The player exists before the bad requests, so none of them is refused for want of one.
    Upload();
    for (const auto& refused : cases)
        EXPECT_EQ(Send("PUT", refused.Path, refused.Body).Status, refused.Status)
            << refused.Path << " " << refused.What;
    EXPECT_EQ(Download()["ProfileData"]["SerializedAt"], 5);
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM fame").empty());
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM telemetry").empty());
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM purchases").empty());

    // The game parses the answer, which holds the profile one level deeper, with the same limit.
    const std::string deepest = profile(Nested(Json::MaxDepth - 2, "Zoë"));
    // The three bytes in front are the UTF-8 byte order mark, which must be accepted ahead of the
    // JSON. The name at the deepest level shows that text beyond ASCII comes back whole.
    ASSERT_EQ(Send("PUT", "/api/profiles/", "\xEF\xBB\xBF" + deepest).Status, 200);
    const Json answer = Json::Parse(Send("GET", "/api/profiles/").Body);
    EXPECT_EQ(answer["ProfileData"], Json::Parse(deepest));
    // The longest name allowed is accepted and must come back uncut from the list of the best.
    EXPECT_EQ(Send("PUT", "/input/", fame(2800, server::Limits::NameCharacters)).Status, 200);
    EXPECT_EQ(Json::Parse(Put("/top/", Json::Object()).ToText())["FameTop"][0]["Name"], longest);
}

TEST_F(GameServerTest, EachPlayerKeepsItsNewestAndNobodyPushesOutAnother) {
    namespace Limits = server::Limits;
    // SQLite binds values but not names, so the table and column are formatted into the text and
    // must be literals of the test; the pattern is bound.
    const auto count = [&](const char* table, const char* column, const char* text) {
        return Server.Current()
            .Store.QueryOne(Format("SELECT count(*) AS n FROM {} WHERE {} LIKE ?", table, column).c_str(), {text})["n"]
            .TryLong();
    };
    Upload();
    Put("/api/telemetry/", Events(3, Json::Object({{"Key", "mine"}})));
    Put("/proc/support_submit/", Json::Object({{"Message", "mine"}}));
    // Five more than are kept, numbered from 0, so t0 to t4 make way and t5 is the oldest left.
    for (size_t purchase = 0; purchase < Limits::PurchasesPerPlayer + 5; ++purchase)
        Put("/proc/purchased/", Json::Object({{"Id", "coins"}, {"TransactionId", Format("t{}", purchase)}}));

    Device = "stranger";
    // The count checked below is exactly `EventsPerPlayer`, so three full batches must reach it; a
    // limit raised beyond them needs more batches here.
    for (int batch = 0; batch < 3; ++batch)
        Put("/api/telemetry/", Events(Limits::BatchEvents, Json::Object({{"Key", "noise"}})));
    for (size_t message = 0; message < Limits::SupportMessagesPerPlayer + 2; ++message)
        Put("/proc/support_submit/", Json::Object({{"Message", "noise"}}));

    EXPECT_EQ(count("telemetry", "event", "%mine%"), 3);
    EXPECT_EQ(count("telemetry", "event", "%noise%"), Limits::EventsPerPlayer);
    EXPECT_EQ(count("support_messages", "form", "%mine%"), 1);
    EXPECT_EQ(count("support_messages", "form", "%noise%"), Limits::SupportMessagesPerPlayer);
    EXPECT_EQ(count("purchases", "transaction_id", "t%"), Limits::PurchasesPerPlayer);
    // Without a wildcard `LIKE` matches the whole id, so t40 does not count as t4.
    EXPECT_EQ(count("purchases", "transaction_id", "t4"), 0);
}

TEST_F(GameServerTest, TheServerHoldsSoManyPlayers) {
    for (size_t player = 0; player < server::Limits::Players; ++player) {
        Device = std::to_string(player);
        Upload();
    }
    // The player past the limit is refused and leaves nothing behind, while "0", who has a place
    // already, can still upload.
    Device = "one more";
    EXPECT_EQ(Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 507);
    EXPECT_TRUE(Download().Has("no_data"));
    Device = "0";
    EXPECT_EQ(Send("PUT", "/api/profiles/", R"({"SerializedAt": 6})").Status, 200);
}

TEST_F(GameServerTest, PushRegistrationsWithoutADeviceArePacedAndNeverPushOutADevicesOwn) {
    namespace Limits = server::Limits;
    // Unlike `Send`, this adds no device header and names the address that the request comes from.
    const auto push = [&](const char* path, const std::string& from, server::HeaderList headers, const Json& body) {
        return Server.Handle({"PUT", path, std::move(headers), body.ToText(), from});
    };
    const std::string secret =
        server::Request{.Headers = Send("GET", "/api/time/").Headers}.Header(server::Players::SecretHeader);
    const server::HeaderList device = {{"X-Spinner-MpId", Device}, {server::Players::SecretHeader, secret}};
    const server::Answer own = push("/api/push/register/", "198.51.100.1", device, Json::Object());
    ASSERT_EQ(own.Status, 200);
    const std::string token = Json::Parse(own.Body)["Token"].TryString();

    // Callers that name no device, each as many as its pace allows, then more: more than are kept.
    for (size_t caller = 0; caller <= 2 * Limits::AnonymousPushRegistrations / Limits::PushRegistrationsPerHour;
         ++caller) {
        const std::string from = Format("10.2.{}.{}", caller / 250, caller % 250);
        // The `<=` makes one try more than the pace allows, and that one must get 429. If 100 were
        // kept and 10 allowed an hour, callers 0 to 20 would register 210 times, over twice what
        // is kept.
        for (int64_t made = 0; made <= Limits::PushRegistrationsPerHour; ++made)
            ASSERT_EQ(push("/api/push/register/", from, {}, Json::Object()).Status,
                      made < Limits::PushRegistrationsPerHour ? 200 : 429)
                << caller << " " << made;
    }
    // The device registered before all the others and would be the first to go if age alone
    // decided. Its token still works, and its row is the 1 added to the count below.
    EXPECT_EQ(push("/api/push/receive/", "198.51.100.1", {}, Json::Object({{"Token", token}})).Status, 200);
    EXPECT_EQ(Server.Current().Store.QueryOne("SELECT count(*) AS n FROM push_devices")["n"].TryLong(),
              static_cast<int64_t>(Limits::AnonymousPushRegistrations + 1));
    // The device's next takes the place of its last.
    ASSERT_EQ(push("/api/push/register/", "198.51.100.1", device, Json::Object()).Status, 200);
    EXPECT_EQ(push("/api/push/receive/", "198.51.100.1", {}, Json::Object({{"Token", token}})).Status, 404);
}

TEST_F(GameServerTest, ContentComesOnlyFromItsFolder) {
    using namespace std::string_literals;
    const TempFolder data;
    // A zero byte and a byte that is not valid UTF-8 show that content goes out as plain bytes.
    // The length is given because the constructor would otherwise stop at the zero.
    const std::string bundle("\0bundle\xff", 8);
    DiskFileSystem disk;
    disk.CreateFolder(data / "remote/content/Android/universal");
    disk.Write(data / "remote/content/Android/universal/garden", bundle);
    disk.Write(data / "secret", "secret");
    Server.Current().Files = Resources(data.Path());

    // The query after the `?` is no part of the file's name.
    EXPECT_EQ(Send("GET", "/content/Android/universal/garden?v=2").Body, bundle);
    // Tried are two steps up, the same percent-encoded, an absolute path, and a folder in place of
    // a file. `secret` lies two steps above `remote/content`, so the first name would reach it if
    // it were followed.
    for (const std::string& name : {"../../secret"s, "%2e%2e/%2e%2e/secret"s, data / "secret", "Android"s})
        EXPECT_EQ(Send("GET", "/content/" + name).Status, 404) << name;
}

TEST_F(GameServerTest, AnUploadThatCannotBeStoredIsNotAcknowledged) {
    // `RAISE(FAIL)` stops the statement without undoing earlier changes, so a row written before
    // the failed update would stay unless the server rolls its transaction back. The download then
    // checks that no player is seen.
    Server.Current().Store.Execute(
        "CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 500);
    EXPECT_TRUE(Download().Has("no_data"));
}

} // namespace
