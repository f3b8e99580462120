#include "server/GameServer.h"

#include "engine/system/DiskFileSystem.h"
#include "engine/system/VirtualClock.h"
#include "server/features/DataEdits.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class GameServerTest : public testing::Test {
protected:
    server::Answer Send(std::string method, std::string path, std::string body = {}, server::HeaderList headers = {}) {
        headers.emplace_back("x-spinner-mpid", Device);
        return Server.Handle({std::move(method), std::move(path), std::move(headers), std::move(body)});
    }
    Json Download(const char* type = "1") {
        return Json::Parse(Send("GET", "/api/profiles/", {}, {{"X-Spinner-RequestType", type}}).Body);
    }
    Json Upload(int64_t editsAppliedAt = 0) {
        const Json stats = Json::Object({{"LastTimeServerItemsClaimed", editsAppliedAt}});
        return Put("/api/profiles/", Json::Object({{"SerializedAt", 5}, {"GameStats", stats}}));
    }
    Json Put(std::string path, const Json& body) { return Json::Parse(Send("PUT", path, body.ToText()).Body); }
    int64_t Now() const { return Clock.UtcNow().ToUnixTimestamp(); }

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

TEST_F(GameServerTest, AnEditIsHandedOutUntilAnUploadShowsItApplied) {
    const std::string user = Upload()["UserId"].TryString();
    const int64_t earlierSync = Now();
    server::DataEdits::AddCurrency(Server.Current(), user, 3, 2);

    Clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Download().Has("DataEdits")) << "a sync in the edit's own second would apply it twice, or never";

    Clock.Advance(TimeSpan::FromSeconds(1));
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
    const auto fetch = [&](const char* group, const Json& held) -> Json {
        return Put("/api/config/",
                   Json::Object({{"AbTestGroups", Json::Array({group})}, {"CurrentConfigId", held}}))["Result"];
    };
    Server.Current().Data.Edit("groups/rich/Config").Set("BonusSpins", Json::Object({{"Coef1", 2}}));

    const Json first = fetch("default", "-1");
    EXPECT_EQ(first["Status"], 2);
    EXPECT_EQ(fetch("default", first["Identifier"])["Status"], 1);

    const Json rich = fetch("rich", first["Identifier"]);
    EXPECT_EQ(rich["Config"]["BonusSpins"]["Coef1"], 2);
    EXPECT_EQ(rich["Config"]["TeamsConfig"], first["Config"]["TeamsConfig"]);
}

TEST_F(GameServerTest, NewPlayersAreSharedOutByWeight) {
    Server.Current().Data.Edit("Service").Set("Experiments", Json::Parse(R"([{"a": 3, "off": 0, "b": 1}])"));
    std::map<std::string, int> members;
    for (int player = 0; player < 200; ++player) {
        Device = std::to_string(player);
        ++members[Upload()["AbTestGroups"].ToText()];
    }
    EXPECT_EQ(members.size(), 2u);
    EXPECT_NEAR(members[R"(["a"])"], 150, 20);
}

TEST_F(GameServerTest, ABadRequestChangesNothing) {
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
        EXPECT_EQ(server::Request{.Headers = answer.Headers}.Header("X-Spinner-ServerTime"), std::to_string(Now()));
    }
    EXPECT_TRUE(Download().Has("no_data"));
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM telemetry").empty());
}

TEST_F(GameServerTest, ContentComesOnlyFromItsFolder) {
    using namespace std::string_literals;
    const TempFolder data;
    const std::string bundle("\0bundle\xff", 8);
    DiskFileSystem disk;
    disk.CreateFolder(data / "remote/content/Android/universal");
    disk.Write(data / "remote/content/Android/universal/garden", bundle);
    disk.Write(data / "secret", "secret");
    Server.Current().Files = Resources(data.Path());

    EXPECT_EQ(Send("GET", "/content/Android/universal/garden?v=2").Body, bundle);
    for (const std::string& name : {"../../secret"s, "%2e%2e/%2e%2e/secret"s, data / "secret", "Android"s})
        EXPECT_EQ(Send("GET", "/content/" + name).Status, 404) << name;
}

TEST_F(GameServerTest, AnUploadThatCannotBeStoredIsNotAcknowledged) {
    Server.Current().Store.Execute(
        "CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 500);
    EXPECT_TRUE(Download().Has("no_data"));
}

} // namespace
