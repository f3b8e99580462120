/*
 * Uploads and downloads one device's profile against a TestServer, and checks both what the device
 * hears and what the server stores. Device and server run on one virtual clock: Upload moves it
 * second by second until an answer comes, while Download polls once and leaves it alone. Download
 * also keeps the player's secret for its next call, so a test can read the same profile after the
 * server was stopped and opened again.
 */
#include "tests/support/TestServer.h"

#include "server/Players.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class TestServerTest : public testing::Test {
protected:
    /// The outcome, and how many whole seconds it took.
    std::pair<HttpResponse, int> Upload(int stamp) {
        const auto transfer = Server.Start({.Method = "PUT",
                                            .Url = "https://any.host/api/profiles/",
                                            .Headers = {{"X-Spinner-MpId", "phone"}},
                                            .Body = Json::Object({{"SerializedAt", stamp}}).ToText(),
                                            .TimeLimitSeconds = 30});
        // Polls before moving the clock, so an answer that is ready at once counts as 0 seconds
        // and one delayed by 12 counts as 12. The loop has no limit of its own: a lost answer ends
        // it through the request's 30 seconds.
        for (int seconds = 0;; ++seconds, Clock->Advance(TimeSpan::FromSeconds(1))) {
            if (const auto response = transfer->Poll())
                return {*response, seconds};
        }
    }

    /// The full profile answer that the game would read on starting.
    Json Download() {
        HttpRequest request{.Method = "GET",
                            .Url = "https://any.host/api/profiles/",
                            .Headers = {{"X-Spinner-MpId", "phone"}, {"X-Spinner-RequestType", "1"}}};
        if (!Secret.empty())
            request.Headers.Set(server::Players::SecretHeader, Secret);
        // With a single poll, an answer that isn't ready yet gives an empty Json, just as any
        // status but 200 does.
        const std::optional<HttpResponse> response = Server.Start(std::move(request))->Poll();
        if (!response || response->Status != 200)
            return Json();
        if (const auto secret = response->Headers.Find(server::Players::SecretHeader))
            Secret = *secret;
        return Json::Parse(response->Body);
    }

    std::shared_ptr<VirtualClock> Clock = std::make_shared<VirtualClock>();
    TestServer Server{Clock};
    std::string Secret;
};

TEST_F(TestServerTest, EachTroubleHasItsOutcome) {
    const struct {
        void (*Arrange)(TestServer&);
        int Status, Seconds;
        // Whether the upload reached the store, which the status alone can't tell: a dropped
        // answer gives status 0 although the profile is stored.
        bool Stored;
    } cases[] = {
        {[](TestServer& server) { server.Delay(12); }, 200, 12, true},
        {[](TestServer& server) { server.DropAnswers(); }, 0, 30, true},
        {[](TestServer& server) { server.Disconnect(); }, 0, 0, false},
        {[](TestServer& server) { server.Disconnect("/telemetry/"); }, 200, 0, true},
        {[](TestServer& server) { server.Force(423); }, 423, 0, false},
        {[](TestServer& server) { server.BeginMaintenance(TimeSpan::FromHours(1)); }, 503, 0, false},
    };
    // Each row uploads its own stamp, 1 to 6, so a profile left by an earlier row can't pass for
    // this one's: the third row sends 3 while the server still holds 2.
    for (int stamp = 0; const auto& trouble : cases) {
        SCOPED_TRACE(++stamp);
        Server.Recover();
        trouble.Arrange(Server);
        const auto [response, seconds] = Upload(stamp);
        EXPECT_EQ(response.Status, trouble.Status);
        EXPECT_EQ(seconds, trouble.Seconds);
        EXPECT_EQ(Server.StoredProfile()["SerializedAt"] == stamp, trouble.Stored);
    }
}

TEST_F(TestServerTest, ItsClockIsNotTheDevices) {
    const DateTime start = Clock->UtcNow();
    Clock->SetUtcNow(start.AddDays(-3));
    Clock->Advance(TimeSpan::FromSeconds(5));
    Server.MoveClock(TimeSpan::FromSeconds(100));
    // 5 seconds passed on the shared clock and 100 were added to the server's alone, hence 105.
    // Setting the device's date back three days must not show.
    EXPECT_EQ(Upload(1).first.Headers.Find("X-Spinner-ServerTime"), std::to_string(start.ToUnixTimestamp() + 105));
}

/// What a scenario sets before the game starts, with the server still in memory, and what it sets later, reaches
/// the database in the data folder however the server is stopped and opened again.
TEST_F(TestServerTest, WhatATestSetsOutlivesTheServerOnDisk) {
    const TempFolder folder;
    Server.SetGroups({"board_game"});
    const int64_t now = Server.Now().ToUnixTimestamp();
    Server.Handout("SpecialEvents")
        .Add(Json::Object({{"Type", 6}, {"Identifier", 41}, {"StartedAt", now - 60}, {"ValidUntil", now + 3600}}));
    Server.Handout("Player").Set("Probe", 7);
    Server.KeepDatabaseIn(folder / "Server.db");
    ASSERT_EQ(Download()["no_data"], true);
    Upload(1);

    const auto holdsAll = [](const Json& profile, const char* group) {
        EXPECT_EQ(profile["AbTestGroups"], Json::Array({group}));
        EXPECT_EQ(profile["Probe"], 7);
        EXPECT_TRUE(std::ranges::any_of(profile["SpecialEvents"].Items(), [](const Json& event) {
            return event["Identifier"] == 41;
        })) << profile["SpecialEvents"].ToText();
    };
    Server.Restart();
    holdsAll(Download(), "board_game");
    // The game is killed, a scenario sets another group, and the game starts again on the same folder.
    Server.CloseDatabase();
    // This must win over the group stored in the file, while the probe and the event must still
    // come from that file.
    Server.SetGroups({"card_dealer"});
    Server.KeepDatabaseIn(folder / "Server.db");
    holdsAll(Download(), "card_dealer");
    // A copy of the data folder.
    Server.CloseDatabase();
    std::filesystem::copy_file(folder / "Server.db", folder / "Copy.db");
    Server.KeepDatabaseIn(folder / "Copy.db");
    holdsAll(Download(), "card_dealer");
}

} // namespace
