#include "server/GameServer.h"

#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t Day = 24 * 3600;

class OffersServerTest : public testing::Test {
protected:
    OffersServerTest() {
        // The player joins at a quarter past ten in the morning.
        Clock.Advance(TimeSpan::FromSeconds(static_cast<double>(Day - Now() % Day + 10 * 3600 + 900)));
        Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})");
        Server.Current().Data.Edit("SpecialOffers") = Json::Parse(R"([
            {"Identifier": 201, "DaysLeft": 4, "Tiers": [{}, {}, {}]},
            {"Identifier": 301, "ValidUntil": 4000000000, "Tiers": [{}]}])");
    }

    server::Answer Send(std::string method, std::string path, std::string body = {}) {
        return Server.Handle({std::move(method), std::move(path), {{"x-spinner-mpid", "phone"}}, std::move(body)});
    }
    int64_t EndOfTrail() {
        return Json::Parse(Send("GET", "/api/profiles/").Body)["SpecialOffers"][0]["ValidUntil"].TryLong();
    }
    int64_t Now() const { return Clock.UtcNow().ToUnixTimestamp(); }
    void Wait(int64_t seconds) { Clock.Advance(TimeSpan::FromSeconds(static_cast<double>(seconds))); }

    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(OffersServerTest, AnOfferOfSomeDaysKeepsItsEndOverMidnightAndThenComesAgain) {
    const int64_t joined = Now();
    const int64_t ends = EndOfTrail();
    EXPECT_EQ(ends, (joined / Day + 5) * Day) << "the midnight four days after the day the player joined";

    // Back the next morning, and on the last evening: the countdown has only gone down.
    Wait(20 * 3600 + 41 * 60);
    EXPECT_EQ(EndOfTrail(), ends);
    Wait(ends - Now() - 1);
    EXPECT_EQ(EndOfTrail(), ends);

    // Once it has run out, the next run takes four days more, and keeps its end too.
    Wait(1);
    EXPECT_EQ(EndOfTrail(), ends + 4 * Day);
    Wait(3 * Day);
    EXPECT_EQ(EndOfTrail(), ends + 4 * Day);
    EXPECT_EQ(Json::Parse(Send("GET", "/api/profiles/").Body)["SpecialOffers"][1]["ValidUntil"], 4000000000);
}

} // namespace
