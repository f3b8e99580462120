/*
 * Drives the request layer against a simulated server: a test sends requests, runs frames or
 * seconds, and compares what the server saw, what the handlers heard and what telemetry noted. The
 * fixture binds the services and ticks them with the world's frames. A request may leave at once,
 * but its outcome waits for a later frame, so the order of sending and running matters. Many tests
 * name their requests in an X-Name header, which ties the order of arrival at the server to the
 * order of the outcomes.
 */
#include "net/requests/Server.h"

#include "app/PlatformInstaller.h"
#include "app/RepositoryInstaller.h"
#include "app/SignalCatalogue.h"
#include "core/BuildInfo.h"
#include "core/time/ServerTime.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "net/AccountOverrideSettings.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/DeviceSecret.h"
#include "net/requests/NetworkSignals.h"
#include "net/requests/Replies.h"
#include "net/requests/RequestModifier.h"
#include "net/requests/SecretFile.h"
#include "net/requests/TimedDequeueService.h"
#include "net/requests/WebRequestBuilder.h"
#include "net/telemetry/TelemetryJournal.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

class AsyncProcessor;
class BeaconHandler;
class TelemetryBatches;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The road without the data loader, whose own requests would be in the way.
class ServerTest : public EngineTest {
protected:
    ServerTest() {
        Api::Configure(HostSettings::At("http://game.test/"));
        Container& services = Services();
        PlatformInstaller::InstallBindings(services);
        RepositoryInstaller::InstallBindings(services);
        services.BindType<BuildInfo>();
        services.BindType<TelemetryJournal>();
        BindAll<SignalBus, Library, AsyncProcessor, AccountOverrideSettings, BeaconHandler, EventQueue,
                TelemetryBatches, RequestModifier, DeviceSecret, Server, CheckNetworkStateService, ServerTime,
                TimedDequeueService>();
        // The signals are declared on the bus itself, so this has to follow its binding.
        DeclareSignals(Get<SignalBus>());
        services.AddTickable(Get<ServerTime>());
        services.AddTickable(Get<TimedDequeueService>());
        // Each world frame ticks the container, and through it the two services added above.
        // Without this link they would stand still however many frames a test ran.
        TheEngine().Get<World>().FrameBegan.Add(this, [&services] { services.Tick(); });
    }

    // The fold over the comma makes one Bind call for each type, from left to right.
    template <class... Ts>
    void BindAll() {
        (Services().Bind<Ts>(), ...);
    }

    TestServer& Host() { return Device().Server(); }

    /// Its outcomes go into `Heard`.
    void Send(const RequestAddress& address, std::string name, std::string body = "") {
        // The handlers take name by copy, because they run in a later frame when the parameter is
        // gone.
        Get<IServer>().Send(address, UploadRequest<Json>(std::move(body))
                                         .AddHeader("X-Name", name)
                                         .OnRequestCompleted(this, [=, this] { Heard.push_back(name + " ok"); })
                                         .OnRequestError(this, [=, this](const RequestError& error) {
                                             // A request answered with status 500 gives "it 500",
                                             // and one that got no answer gives "load 0", since
                                             // there is no status to show.
                                             Heard.push_back(Format("{} {}", name, error.Code));
                                         }));
    }

    /// The names of the requests that have left, in order.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& exchange : Host().Exchanges()) {
            // Requests without the header are left out, so traffic that a test did not name cannot
            // disturb the order it expects.
            if (std::string name = exchange.Request.Header("X-Name"); !name.empty())
                names.push_back(name);
        }
        return names;
    }

    // Gives the journal one line for each entry, key first and data after it, so that a check for
    // a substring covers both.
    std::string Reported() {
        std::string text;
        for (const auto& event : Get<TelemetryJournal>().Entries)
            text += Format("{} {}\n", event.Key, event.Data.ToText());
        return text;
    }

    std::vector<std::string> Heard;
};

TEST_F(ServerTest, AddressesAreJoinedWithOneSlashAndEndWithOne) {
    EXPECT_EQ(RequestAddress::Put("proc/fest").AsWebUrl("http://a/"), "http://a/proc/fest/");
    EXPECT_EQ(RequestAddress::Put("proc/fest").AsWebUrl("http://a"), "http://a/proc/fest/");
    EXPECT_EQ(RequestAddress::Put("/proc/fest/").AsWebUrl("http://a/"), "http://a/proc/fest/");
    // This address brings its own host, the one configured in the fixture's constructor, so the
    // base passed here has no effect.
    EXPECT_EQ(Api::PlayerProfileUrl.AsWebUrl("http://a/"), "http://game.test/api/profiles/");
}

TEST_F(ServerTest, AnAnswerSetsTheClockAndTheMinimumVersionButOneWithoutATimeDoesNot) {
    // With the server three days ahead, the client's time can agree with it only if it was taken
    // from the answer.
    Host().MoveClock(TimeSpan::FromDays(3));
    Host().DemandVersion("2.1.7");
    Send(Api::ServerTimeUrl, "time");
    // Send must not call a handler from within itself; the outcome comes with the frames below.
    EXPECT_THAT(Heard, IsEmpty());
    Frames(2);
    EXPECT_THAT(Heard, ElementsAre("time ok"));
    EXPECT_EQ(Get<Server>().MinApplicationVersion(), 21007);

    // An empty object maps to an answer without a time. Updating with it has to leave the clock as
    // the real answer set it.
    ServerTime::Update(FromJson<ServerTimeRefreshData>(Json::Object()).ServerTime);
    EXPECT_NEAR((ServerTime::Now() - Host().Now()).TotalSeconds(), 0, 1.1);
}

TEST_F(ServerTest, TheStatusDecidesWhichAnswersFailThoughTheirBodyMaps) {
    // The statuses 500, 400 and 423 reach the error handler with their code, while 503 on the time
    // address still counts as a success.
    const struct {
        RequestAddress Address;
        int Status;
        const char* Outcome;
    } cases[] = {{Api::PlayerProfileUrl, 500, "it 500"},
                 {Api::PlayerProfileUrlPut, 400, "it 400"},
                 {Api::ServerTimeUrl, 423, "it 423"},
                 {Api::ServerTimeUrl, 503, "it ok"}};
    int refusals = 0;
    Get<Server>().LoginForbidden.Add(this, [&] { ++refusals; });
    for (const auto& [address, status, outcome] : cases) {
        Host().Force(status);
        Send(address, "it");
        Frames(2);
        // The exchange empties Heard, so that each case is compared with its own outcome alone.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre(outcome)) << status;
    }
    // Four cases raise the event once: 423 is the status of a refused login, the others are not.
    // The 503 must not be taken for maintenance either.
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Get<Server>().InMaintenance());
}

TEST_F(ServerTest, ARequestThatCannotLeaveIsSentFourTimesAndItsHandlerHearsFiveFailures) {
    Host().Disconnect();
    int failures = 0;
    Get<IServer>().Send(Api::Purchase, UploadTextRequest("{}")
                                           .AddHeader("X-Name", "buy")
                                           .OnRequestCompleted(this, [] { ADD_FAILURE(); })
                                           .OnRequestError(this, [&] { ++failures; }));
    // The time has to cover the waits between all the attempts, or the counts would be taken
    // half-way.
    Seconds(30);
    // The handler is called once more than the request leaves, so a handler has to bear several
    // calls for one request.
    EXPECT_EQ(Sent().size(), 4u);
    EXPECT_EQ(failures, 5);
    EXPECT_FALSE(Get<CheckNetworkStateService>().Available);
}

TEST_F(ServerTest, MaintenanceLastsFromAGatewayErrorToTheNextProfile) {
    DateTime backAt;
    Get<Server>().MaintenanceMet.Add(this, [&](DateTime time) { backAt = time; });
    Host().BeginMaintenance(TimeSpan::FromMinutes(10));
    Send(Api::PlayerProfileUrl, "load");
    Seconds(6);
    EXPECT_TRUE(Get<Server>().InMaintenance());
    // Ten minutes are 600 seconds, and six of them have passed, which leaves 594 until the
    // announced end.
    EXPECT_NEAR((backAt - Host().Now()).TotalSeconds(), 594, 1.1);
    // One entry after six seconds shows that the request is not repeated during maintenance.
    EXPECT_THAT(Sent(), ElementsAre("load"));
    EXPECT_THAT(Reported(), testing::AllOf(HasSubstr("server-maintenance"), Not(HasSubstr("server-error"))));

    // This changes the host alone. The client leaves maintenance with the profile answer that
    // follows.
    Host().Recover();
    Send(Api::PlayerProfileUrl, "load");
    Frames(2);
    EXPECT_FALSE(Get<Server>().InMaintenance());
}

TEST_F(ServerTest, AHandlerThatThrowsDoesNotRepeatItsRequest) {
    int faults = 0;
    // The scope lives to the end of the test, so a fault in any of the frames below is counted.
    const Faults::Scope counting([&](std::string_view) { ++faults; }, Faults::Scope::Exclusive);
    Get<IServer>().Send(Api::ServerTimeUrl,
                        DownloadObjectRequest<Json>().OnRequestCompleted(this, [] { Fail("oops"); }));
    // Ten seconds give a repetition time to happen. A single request after them shows that the
    // exception was not mistaken for a failed request.
    Seconds(10);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(Host().Requests("GET", "/time").size(), 1u);
}

TEST_F(ServerTest, HeldRequestsSurviveASecondProfileRequestDuringTheirReplay) {
    // The profile answer takes a second, and a, b and c are held back until it lands. Its handler
    // then asks for the profile again and adds d, just as the held requests are about to leave.
    Host().Delay(1, "/profiles");
    Get<IServer>().Send(Api::PlayerProfileUrl, DownloadObjectRequest<Json>().OnRequestCompleted(this, [this] {
        Send(Api::PlayerProfileUrl, "second");
        Send(Api::ServerTimeUrl, "d");
    }));
    for (const char* name : {"a", "b", "c"})
        Send(Api::ServerTimeUrl, name);
    Seconds(0.5f);
    // The profile request is already out, but it has no X-Name and so is not in this list.
    EXPECT_THAT(Sent(), IsEmpty());
    Seconds(1);
    // Of the held requests, a gets out ahead of the second profile request. From then on b and c
    // are held again, and d joins behind them until that answer comes, a second later.
    EXPECT_THAT(Sent(), ElementsAre("a", "second"));
    Seconds(1);
    EXPECT_THAT(Sent(), ElementsAre("a", "second", "b", "c", "d"));
}

TEST_F(ServerTest, AHungProfileRequestIsReportedAndFreesTheOthersInTheEnd) {
    Host().DropAnswers("/profiles");
    Send(Api::PlayerProfileUrl, "load");
    Send(Api::ServerTimeUrl, "time");
    // After six seconds the delay is reported, but no request has an outcome yet: the report does
    // not end the wait.
    Seconds(6);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THAT(Reported(), HasSubstr("server-request-timeout"));
    // At 31 seconds in all, the hung request has been given up with code 0, and the one held
    // behind it has gone through.
    Seconds(25);
    EXPECT_THAT(Heard, ElementsAre("load 0", "time ok"));
    EXPECT_THAT(Reported(), HasSubstr("server-request-slow"));
}

TEST_F(ServerTest, AFailedUploadIsNotSentAgainAfterANewerOneOrARefusedLogin) {
    Host().Force(500);
    Send(Api::PlayerProfileUrlPut, "old");
    Frames(2);
    Host().Force(423);
    // The new upload leaves before the failed one is due again and takes its place. It is itself
    // refused with 423, after which it is not repeated.
    Send(Api::PlayerProfileUrlPut, "new");
    // The ten seconds after each send let a repeated upload show up as an extra name in Sent.
    Seconds(10);
    Send(Api::PlayerProfileUrlPut, "refused");
    Seconds(10);
    EXPECT_THAT(Sent(), ElementsAre("old", "new", "refused"));
}

TEST_F(ServerTest, ANewUploadWaitsForAnOldOneThatIsBeingSentAgain) {
    Host().Force(500);
    Host().Delay(1);
    Send(Api::PlayerProfileUrlPut, "old");
    // A second entry means that the old upload is out again and, with answers delayed by a second,
    // still unanswered. The new one is sent into just that gap.
    ASSERT_TRUE(RunUntil([this] { return Sent().size() == 2; }));
    Send(Api::PlayerProfileUrlPut, "new");
    Seconds(0.5f);
    EXPECT_THAT(Sent(), ElementsAre("old", "old"));
    Seconds(30);
    const auto sent = Sent();
    // The old upload gets no third attempt once a newer one waits. The new one may be repeated
    // under the forced 500, so its count is left open and only its place at the end is checked.
    EXPECT_EQ(std::ranges::count(sent, "old"), 2);
    EXPECT_EQ(sent.back(), "new");
}

TEST_F(ServerTest, TheHiddenSegmentReachesNeitherLogNorTelemetry) {
    std::string log;
    const Log::Sink former = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    // An unanswered request ends up in telemetry, which gives the check below an entry with this
    // address in it.
    Host().DropAnswers("delete-profile");
    Send(Api::PlayerProfileUrl, "load");
    Get<IServer>().Send(Api::ClearData, DownloadObjectRequest<Json>());
    Seconds(32);
    // The sink writes to a local string by reference, so it has to be taken off before that string
    // goes.
    Log::SetSink(former);

    const std::string& secret = Api::Hosts().HiddenSegment;
    // The segment must really have been in the address, or its absence from the texts would prove
    // nothing.
    EXPECT_EQ(Host().Requests("PUT", secret).size(), 1u);
    // Requiring "delete-profile" as well keeps a text that does not mention the request from
    // passing.
    for (const std::string& text : {log, Reported()})
        EXPECT_THAT(text, testing::AllOf(HasSubstr("delete-profile"), Not(HasSubstr(secret))));
}

TEST_F(ServerTest, TheOverrideReplacesTheIdentityAndAnIdCannotForgeAHeader) {
    // The id holds a line break followed by what would read as a header of its own. Such a value
    // has to be left out whole, not cut at the break.
    Get<AccountOverrideSettings>() = {.Override = true, .UserId = "me\r\nX-Admin: 1", .MpId2 = "other"};
    Send(Api::ServerTimeUrl, "time");
    Get<IServer>().Send(
        WebRequestBuilder(Api::ServerTimeUrl, DownloadObjectRequest<Json>()).AddFbId("7").AddUserId("a\nb"));

    const auto requests = Host().Requests("GET", "/time");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("X-Spinner-MpId-2"), "other");
    EXPECT_EQ(requests[0].Header("X-Spinner-UserId"), "");
    // The override's identity takes the place of the headers the request came with, so even the
    // name that Send gave it is gone.
    EXPECT_EQ(requests[0].Header("X-Name"), "");
    // The whole header list is compared: the id with the line break is absent in any form, and so
    // are the override's ids, which this request did not get.
    EXPECT_THAT(requests[1].Headers, ElementsAre(testing::Pair("X-Spinner-FbId", "7")));
}

TEST_F(ServerTest, TheDeviceKeepsTheSecretThatTheServerGaveItAndShowsItInEveryRequest) {
    std::string log;
    const Log::Sink former = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    // The first request leaves without a secret, and its answer takes four seconds. By then the
    // device has a secret from a faster answer, and the one in the late answer must not replace
    // it.
    Host().Delay(4, "/time/");
    Send(Api::ServerTimeUrl, "late");
    Send(Api::Telemetry, "issues", R"({"Events": []})");
    // One second is enough for "issues" to be answered, but not for "late".
    Seconds(1);
    Send(Api::Telemetry, "confirms", R"({"Events": []})");
    // This brings the time to six seconds, past the late answer, so the last request shows which
    // secret survived.
    Seconds(5);
    Send(Api::Telemetry, "shows", R"({"Events": []})");
    Frames(2);
    Log::SetSink(former);

    const auto sent = Host().Exchanges();
    ASSERT_EQ(sent.size(), 4u);
    const std::string kept = Get<DeviceSecret>().Value();
    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(sent[0].Request.Header(DeviceSecret::Header), "");
    EXPECT_EQ(sent[2].Request.Header(DeviceSecret::Header), kept);
    EXPECT_EQ(sent[3].Request.Header(DeviceSecret::Header), kept) << "the late answer to the first brought another";
    EXPECT_EQ(sent[3].Status, 200);
    EXPECT_EQ(Get<SecretFile>().Read(DeviceSecret::FileName), kept);
    // Reading past SecretFile gives the file's raw text, in which the secret must not be legible.
    EXPECT_THAT(Get<IFileSystem>().Read(Get<PersistentFolder>().PathOf(DeviceSecret::FileName)), Not(HasSubstr(kept)));
    EXPECT_THAT(log, Not(HasSubstr(kept)));
    EXPECT_THAT(Reported(), Not(HasSubstr(kept)));

    // With the override on, requests speak for another account, so the device's secret must not go
    // out with them.
    Get<AccountOverrideSettings>() = {.Override = true, .MpId2 = "other", .MpId = "other"};
    Send(Api::ServerTimeUrl, "another account");
    Frames(2);
    EXPECT_EQ(Host().Exchanges().back().Request.Header(DeviceSecret::Header), "");
    EXPECT_EQ(Get<DeviceSecret>().Value(), kept) << "a secret for another account is not the device's";
}

TEST_F(ServerTest, ToolsCanMockAnAnswerAndEditTheProfileAnswer) {
    Get<RequestModifier>().Mock(Api::FameTop, MockServerResponse::Serialize(std::vector{4, 2}));
    // Both edits name the same key, and the later one wins: the profile's handler records 2.
    Get<RequestModifier>().InterceptDatas = {{"Extra", 1}, {"Extra", 2}};
    // One handler serves both requests: it records a list whole, and of the profile just the
    // edited field.
    const auto keep = [this](const Json& answer) {
        Heard.push_back((answer.IsArray() ? answer : answer["Extra"]).ToText());
    };
    Get<IServer>().Send(Api::FameTop, DownloadObjectRequest<Json>().OnRequestCompleted(this, keep));
    Get<IServer>().Send(Api::PlayerProfileUrl, DownloadObjectRequest<Json>().OnRequestCompleted(this, keep));
    Seconds(2);
    // The host's answer comes before the mocked one, although the mocked request was made first.
    EXPECT_THAT(Heard, ElementsAre("2", "[4,2]"));
    EXPECT_THAT(Host().Requests("PUT"), IsEmpty());
}

TEST_F(ServerTest, EverySecondNetworkCheckIsAnnounced) {
    Get<SignalBus>().Subscribe<NetworkStateUpdatedSignal>(this, [this](const NetworkStateUpdatedSignal& state) {
        Heard.push_back(Format("{} {}", state.NetworkAvailable, state.NetworkWasAvailablePreviously));
    });
    Host().Disconnect();
    Get<CheckNetworkStateService>().Initialize();
    Get<CheckNetworkStateService>().RecheckNow();
    Seconds(15);
    Host().Recover();
    Seconds(10);
    // Each entry gives the state now and the state before: first the loss, then the return. Three
    // exchanges made two announcements, so one check passed without any.
    EXPECT_THAT(Heard, ElementsAre("false true", "true false"));
    EXPECT_EQ(Host().Exchanges().size(), 3u);
}

} // namespace
