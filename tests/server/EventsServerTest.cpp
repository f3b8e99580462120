/*
 * Checks which special events a player's download carries as time passes, and how claims sent to
 * `/proc/fest/` are numbered and bounded. The fixture stores a profile, then sets three events:
 * one that recurs, one long over and one that runs for decades. The tests move the virtual clock
 * and read the events back through whole requests.
 */
#include "server/GameServer.h"
#include "server/Limits.h"

#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t Day = 24 * 3600;

class EventsServerTest : public testing::Test {
protected:
    EventsServerTest() {
        // The upload creates the player whose downloads the tests read.
        Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})");
        Server.Current().Data.Edit("SpecialEvents") = Json::Parse(R"([
            {"Type": 6, "Identifier": 600, "Period": 14, "Duration": 7, "AdditionalData": {}},
            {"Type": 46, "Identifier": 4600, "StartedAt": 0, "ValidUntil": 1},
            {"Type": 44, "Identifier": 4400, "StartedAt": 0, "ValidUntil": 4000000000}])");
    }

    server::Answer Send(std::string method, std::string path, std::string body = {}) {
        return Server.Handle({std::move(method), std::move(path), {{"x-spinner-mpid", "phone"}}, std::move(body)});
    }
    Json Events() { return Json::Parse(Send("GET", "/api/profiles/").Body)["SpecialEvents"]; }
    int64_t Now() const { return Clock.UtcNow().ToUnixTimestamp(); }

    // Stands before `Server`, which takes it in its constructor and is destroyed first.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

// Counted in days from the start of a fortnight, the clock stands at 1, 6, 9 and 16. The event
// runs for the first 7 days of 14, so it is on, still on, off, and on again as the next run.
TEST_F(EventsServerTest, OnlyRunningEventsGoOutAndARecurringOneKeepsItsEndWhileItRuns) {
    // The clock starts in the first week of a fortnight.
    Clock.Advance(TimeSpan::FromSeconds(static_cast<double>(14 * Day - Now() % (14 * Day) + Day)));
    const Json first = Events();
    // The event with `ValidUntil` 1 ended in 1970, which leaves two.
    ASSERT_EQ(first.Size(), 2u);
    EXPECT_EQ(first[0]["Type"], 6);
    EXPECT_EQ(first[1]["Type"], 44);
    EXPECT_FALSE(first[0].Has("Period"));
    const int64_t ends = first[0]["ValidUntil"].TryLong();
    EXPECT_EQ(ends - first[0]["StartedAt"].TryLong(), 7 * Day);
    EXPECT_LE(first[0]["StartedAt"].TryLong(), Now());

    Clock.Advance(TimeSpan::FromDays(5));
    EXPECT_EQ(Events()[0]["ValidUntil"].TryLong(), ends);
    EXPECT_EQ(Events()[0]["Identifier"], first[0]["Identifier"]);

    // Its second week is off, and the next run is a new occurrence.
    Clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(Events().Size(), 1u);
    Clock.Advance(TimeSpan::FromDays(7));
    EXPECT_EQ(Events()[0]["Identifier"].TryLong(), first[0]["Identifier"].TryLong() + 1);
}

TEST_F(EventsServerTest, AFestivalClaimIsKeptOnceAndAnsweredWithItsNumber) {
    const auto claim = [&](std::string body) { return Send("PUT", "/proc/fest/", std::move(body)); };
    const server::Answer first = claim(R"({"Type":6,"Stage":0,"ID":1234})");
    ASSERT_EQ(first.Status, 200);
    const auto number = Json::Parse(first.Body).AsLong();
    // Without this, two answers that hold no number might compare equal below.
    ASSERT_TRUE(number);
    EXPECT_EQ(Json::Parse(claim(R"({"Type":6,"Stage":0,"ID":1234})").Body).AsLong(), number);
    EXPECT_NE(Json::Parse(claim(R"({"Type":6,"Stage":0,"ID":1235})").Body).AsLong(), number);

    for (const char* bad :
         {R"({"Type":6,"Stage":0})", R"({"Type":"x","Stage":0,"ID":1})", R"({"Type":6,"Stage":-1,"ID":1})", "[]"})
        EXPECT_EQ(claim(bad).Status, 400) << bad;

    // A player's claims are bounded; one that is kept already is still answered.
    const auto numbered = [&](int64_t id) { return claim(R"({"Type":6,"Stage":0,"ID":)" + std::to_string(id) + "}"); };
    // 1234 and 1235 are kept already, hence the 2 taken off: with a limit of 100, 98 more fill it.
    // The new id -5 is then one too many, while 1234 still gets its first number.
    for (int64_t id = 1; id <= static_cast<int64_t>(server::Limits::FestivalClaimsPerPlayer) - 2; ++id)
        ASSERT_EQ(numbered(id).Status, 200);
    EXPECT_EQ(numbered(-5).Status, 507);
    EXPECT_EQ(Json::Parse(numbered(1234).Body).AsLong(), number);
}

} // namespace
