/*
 * Runs a game against a test server to check that telemetry events arrive once and in order, even
 * when the connection drops, the server refuses a batch or the game is killed. A test enqueues
 * probe events, lets game time pass with Seconds or Frames, and compares what the host stored with
 * what was queued. Faults set by Disconnect or Force last until Recover, so the batch has to leave
 * before the host recovers. The second fixture follows uncaught exceptions into telemetry and the
 * analytics service.
 */
#include "net/telemetry/EventQueue.h"
#include "net/telemetry/TelemetryBatches.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "engine/base/Faults.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/device/PUID.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class EventQueueTest : public GameTest {
protected:
    EventQueueTest() { Seconds(6); }

    TestServer& Host() { return Device().Server(); }
    EventQueue& Queue() { return Get<EventQueue>(); }
    bool HasEventsFile() { return std::filesystem::exists(Device().Folder() / "events.json"); }

    /// The values of the events of that name which the server has stored.
    std::vector<Json> Stored(std::string_view key) {
        std::vector<Json> values;
        for (const Json& event : Host().Telemetry(key))
            values.push_back(event["Data"]);
        return values;
    }

    // The events carry 0 to count - 1. The two frames after SendAll let the batch fail while the
    // host is cut off, and the 25 seconds let the queue try again.
    void FailBatchOf(int count) {
        Host().Disconnect("/telemetry");
        for (int i = 0; i < count; ++i)
            Queue().Enqueue("probe", i);
        Queue().SendAll();
        Frames(2);
        Host().Recover();
        Seconds(25);
    }
};

TEST_F(EventQueueTest, AnEventArrivesWithTheStateOfItsMoment) {
    Get<Library>().Get<Currencies>()->HardCurrency = 77;
    Queue().Enqueue("probe");
    // Changed before the queue is sent, so that 77 can only come from the moment of Enqueue; a
    // state read on sending would give 0.
    Get<Library>().Get<Currencies>()->HardCurrency = 0;
    Seconds(6);
    const Json event = Host().Telemetry("probe").at(0);
    EXPECT_EQ(event["Gems"], Json(77));
    EXPECT_EQ(event["LastLevel"], Json(1));
    EXPECT_FALSE(event.Has("Data"));
    EXPECT_FALSE(HasEventsFile());
}

TEST_F(EventQueueTest, ABatchInFlightWhenTheGameIsKilledIsSentInTheNextRun) {
    const std::string device = Get<PUID>().GetPUID();
    Host().Disconnect("/telemetry");
    Queue().Enqueue("probe", 1);
    Queue().Enqueue("probe", 2);
    Queue().SendAll();
    Kill();
    Host().Recover();
    // Nothing arrived in the first run, so the 1 and 2 found later come from what the game kept
    // through the kill.
    ASSERT_THAT(Stored("probe"), testing::IsEmpty());

    Start();
    Seconds(6);
    EXPECT_THAT(Stored("probe"), ElementsAre(1, 2));
    EXPECT_THAT(Stored("failed-telemetry"), ElementsAre("Was unable to send telemetry events: 2"));
    EXPECT_EQ(Get<PUID>().GetPUID(), device);
}

TEST_F(EventQueueTest, ABacklogLongerThanABatchOutlivesAKillWhileItLeaves) {
    // Killed with the first batch in flight, and again once it was stored: the rest waited in memory alone.
    for (const bool firstStored : {false, true}) {
        // The first pass cuts the host off, so the kill meets a batch that was not stored. The
        // second leaves it up, so the first batch is stored and must not arrive again. Each pass
        // has its own key, which keeps their 450 events apart.
        if (!firstStored)
            Host().Disconnect("/telemetry");
        for (int i = 0; i < 450; ++i)
            Queue().Enqueue(firstStored ? "second" : "first", i);
        Queue().SendAll();
        Frames(2);
        Kill();
        Host().Recover();
        Start();
        Seconds(60);
    }
    for (const char* key : {"first", "second"}) {
        const std::vector<Json> stored = Stored(key);
        ASSERT_EQ(stored.size(), 450u) << key;
        for (int i = 0; i < 450; ++i)
            ASSERT_EQ(stored[i], Json(i)) << key << ": out of order or twice";
    }
}

TEST_F(EventQueueTest, AFailedBatchArrivesOnce) {
    FailBatchOf(200);
    EXPECT_EQ(Stored("probe").size(), 200u);
}

TEST_F(EventQueueTest, ABatchThatTheHostCouldNotStoreIsSentAgain) {
    Host().Force(500, "/telemetry");
    Queue().Enqueue("probe", 1);
    Queue().SendAll();
    Frames(2);
    Host().Recover();
    Seconds(12);
    EXPECT_THAT(Stored("probe"), ElementsAre(1));
}

TEST_F(EventQueueTest, ABacklogLeavesInBatchesThatTheServerTakesAndAFailureLosesNoneOfIt) {
    // More than the server takes at once: the whole lot was refused as too large, and dropped.
    for (int i = 0; i < 1500; ++i)
        Queue().Enqueue("probe", i);
    Seconds(60);
    std::vector<Json> stored = Stored("probe");
    ASSERT_EQ(stored.size(), 1500u);
    for (int i = 0; i < 1500; ++i)
        ASSERT_EQ(stored[i], Json(i)) << "out of order or twice";

    // A failure while more than a batch waits puts the batch back, and the rest follows it.
    FailBatchOf(201);
    EXPECT_EQ(Stored("probe").size(), 1500u + 201u);
}

// The largest backlog that the game holds, after a long raid away from the server, say: more events than fit a
// batch by count or by bytes, each as large as the game sends, some of characters that are written as escapes.
TEST_F(EventQueueTest, TheLargestBacklogLeavesInBatchesThatTheServerTakes) {
    Queue().Enqueue("probe", "");
    Seconds(6);
    const size_t stamp = Host().Telemetry("probe").at(0).ToText().size();
    Host().ForgetTelemetry();
    // The largest value that still fits: the limit for one event, less the size of an event with
    // an empty value, with 8 bytes to spare.
    const size_t room = TelemetryBatches::LargestEventBytes - stamp - 8;
    // 24 bytes as written: \u00E9, \u263A and \uD83D\uDE00.
    const std::string wide = "\u00e9\u263a\U0001F600";
    // Small and large by turns, the large of plain letters or of escapes.
    const auto data = [&](int i) {
        std::string text = std::to_string(i);
        if (i % 3 == 1)
            text += std::string(room - 6, 'x');
        // The count starts at 6 because the number in front has at most four digits. With a room
        // of 100 it would go 6, 30, 54, 78 and stop after three copies, as 102 is too much.
        for (size_t bytes = 6; i % 3 == 2 && bytes + 24 <= room; bytes += 24)
            text += wide;
        return text;
    };

    for (int i = 0; i < 1500; ++i)
        Queue().Enqueue("probe", data(i));
    Seconds(120);
    const std::vector<Json> stored = Stored("probe");
    ASSERT_EQ(stored.size(), 1500u);
    for (int i = 0; i < 1500; ++i)
        ASSERT_EQ(stored[i], Json(data(i))) << "out of order, twice or spoiled";
    for (const TestServer::Exchange& exchange : Host().Exchanges())
        if (exchange.Request.Path.find("/telemetry") != std::string::npos)
            EXPECT_EQ(exchange.Status, 200) << exchange.Request.Body.size();
}

TEST_F(EventQueueTest, AnEventTooLargeForTheServerIsLeftOutAndHoldsUpNoOther) {
    Queue().Enqueue("probe", 1);
    Queue().Enqueue("probe", std::string(5000, 'x'));
    Queue().Enqueue("probe", 2);
    Seconds(6);
    Queue().Enqueue("probe", 3);
    Seconds(6);
    EXPECT_THAT(Stored("probe"), ElementsAre(1, 2, 3));
    EXPECT_FALSE(HasEventsFile());
}

TEST_F(EventQueueTest, PlayTimeCountsOnlyFromAReference) {
    const auto played = [this] { return Get<Library>().Get<GameStats>()->TotalPlaySeconds; };
    const int64_t before = played();
    Queue().TimeOfLastGameplayUpdate = {};
    Queue().UpdatePlayTime();
    EXPECT_EQ(played(), before);

    // The 7.9 seconds count as 7 whole ones. The second call follows at once and adds nothing, so
    // the first must have moved the reference; otherwise the sum would grow by 14.
    Queue().TimeOfLastGameplayUpdate = ServerTime::Now().AddSeconds(-7.9);
    Queue().UpdatePlayTime();
    Queue().UpdatePlayTime();
    EXPECT_EQ(played(), before + 7);
}

TEST_F(EventQueueTest, TheDailyPingComesEveryFourHoursAcrossRuns) {
    EXPECT_EQ(Events("dau-update").size(), 1u);
    Restart();
    EXPECT_EQ(Events("dau-update").size(), 0u);
    Host().MoveClock(TimeSpan::FromHours(4));
    Queue().Enqueue("probe"); // Its answer brings the new time.
    Seconds(6);
    EXPECT_EQ(Events("dau-update").size(), 1u);
}

TEST_F(EventQueueTest, FramesOfNoDurationDoNotSpoilTheFrameRate) {
    // A frame of zero seconds has no finite rate, so taking it into the average would spoil the
    // value.
    TheEngine().Step(0);
    Seconds(30);
    EXPECT_THAT(Events("fps-value"), ElementsAre(FramesPerSecond));
}

class CrashTelemetryTest : public UnstartedGameTest, public IAnalytics {
protected:
    void LogEvent(std::string_view name, std::string_view, std::string_view value) override {
        Mirrored[std::string(name)] = value;
    }

    std::map<std::string, std::string> Mirrored;
};

TEST_F(CrashTelemetryTest, AnUncaughtExceptionIsReportedAndMirroredInShort) {
    const Faults::Scope expected([](std::string_view) {}, Faults::Scope::Exclusive);
    // The binding has to be in place before Start, which is why this fixture leaves the start to
    // the test.
    Options.Overrides = [this](Container& services) { services.BindExisting<IAnalytics>(*this); };
    Start();
    Faults::Guard([] { throw std::runtime_error("private"); });
    EXPECT_TRUE(Mirrored.empty()) << "the player has not allowed analytics";

    Get<Library>().Get<GameStats>()->SupportPrivacyPolicy = true;
    // Two days are well over the four hours between pings, so the next run pings again and
    // dau_update reaches the mirror.
    Away(2 * 24 * 3600);
    Restart();
    Faults::Guard([] { throw std::runtime_error(std::string(5000, 'x')); });
    EXPECT_THAT(Events("exception"), ElementsAre(std::string(1000, 'x')));
    EXPECT_EQ(Mirrored["exception"].size(), 100u);
    EXPECT_TRUE(Mirrored.contains("dau_update"));
    // Ends the game while Mirrored still exists: a derived class's members are destroyed before
    // its base, and a LogEvent after that would write to a map that is gone.
    Kill();
}

} // namespace
