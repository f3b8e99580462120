#include "tests/support/TestServer.h"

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
        for (int seconds = 0;; ++seconds, Clock->Advance(TimeSpan::FromSeconds(1))) {
            if (const auto response = transfer->Poll())
                return {*response, seconds};
        }
    }

    std::shared_ptr<VirtualClock> Clock = std::make_shared<VirtualClock>();
    TestServer Server{Clock};
};

TEST_F(TestServerTest, EachTroubleHasItsOutcome) {
    const struct {
        void (*Arrange)(TestServer&);
        int Status, Seconds;
        bool Stored;
    } cases[] = {
        {[](TestServer& server) { server.Delay(12); }, 200, 12, true},
        {[](TestServer& server) { server.DropAnswers(); }, 0, 30, true},
        {[](TestServer& server) { server.Disconnect(); }, 0, 0, false},
        {[](TestServer& server) { server.Disconnect("/telemetry/"); }, 200, 0, true},
        {[](TestServer& server) { server.Force(423); }, 423, 0, false},
        {[](TestServer& server) { server.BeginMaintenance(TimeSpan::FromHours(1)); }, 503, 0, false},
    };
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
    EXPECT_EQ(Upload(1).first.Headers.Find("X-Spinner-ServerTime"), std::to_string(start.ToUnixTimestamp() + 105));
}

} // namespace
