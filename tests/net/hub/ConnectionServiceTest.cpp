/*
 * Plays the whole game against a test server and checks its hub connection: the identity it sends,
 * queued calls, rebuilding, replies and failures. Calls go from TeamHubCalls through
 * ConnectionService to the server, and their replies come back to callbacks; pushes come back as
 * signals on the SignalBus. Replies and pushes need frames to arrive, so tests run Frames, Seconds
 * or RunUntil before checking. Faults set on the server, such as Disconnect, Delay and
 * DropAnswers, are lifted with Recover.
 */
#include "net/hub/ConnectionService.h"

#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/HubConnection.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/DeviceSecret.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"
#include "server/Backend.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "tests/support/GameTest.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The whole game, in a team with one other player, who connects through the game's own hub client.
class ConnectionServiceTest : public GameTest {
protected:
    // Seats the player and the mate in team 7 before any test body runs, keeps the secret the mate
    // must present when connecting, and collects each chat message the game hears in Heard.
    ConnectionServiceTest() {
        Me = Get<Library>().Get<MeUserData>()->UserId();
        server::Database& store = Server().Backend().Store;
        MateSecret = HubPlayers::Add(store, "mate", "mate-device", 7);
        HubPlayers::Seat(store, Me, 7);
        Get<SignalBus>().Subscribe<OnChatMessageUpdateSignal>(
            this, [this](const OnChatMessageUpdateSignal& chat) { Heard.push_back(chat.ChatData.Message); });
    }

    TestServer& Server() { return Device().Server(); }
    ConnectionService& Hub() { return Get<ConnectionService>(); }
    TeamHubCalls& Calls() { return Get<TeamHubCalls>(); }

    /// The team mate, connected.
    std::unique_ptr<HubConnection> Mate() {
        // The mate uses a bare HubConnection with its own identity headers, so none of the game's
        // queueing or rebuilding applies to it. The caller owns the connection.
        auto mate = std::make_unique<HubConnection>(
            Server(), HubConnection::Options{.Url = "http://server.test/ws/realtime",
                                             .Headers = {{"X-Spinner-UserId", "mate"},
                                                         {"X-Spinner-MpId-2", "mate-device"},
                                                         {"X-Spinner-UrlEncodedName", "Mate"},
                                                         {"X-Spinner-Secret", MateSecret}}});
        const Async<> start = mate->Start();
        EXPECT_TRUE(RunUntil([&] { return start.IsDone(); }));
        EXPECT_EQ(mate->State(), HubConnectionState::Connected);
        return mate;
    }

    // Returns once the server has accepted the message. A failing ASSERT here ends only this
    // helper, not the test that called it.
    void MateSays(HubConnection& mate, std::string text) {
        const Async<Json> reply = mate.Invoke("SendChat", Json::Object({{"message", text}}));
        ASSERT_TRUE(RunUntil([&] { return reply.IsDone(); }));
        ASSERT_EQ(reply.Result()["success"], true);
    }

    // Lists the chat texts that reached the server, in order of arrival, whether or not the game
    // got an answer.
    std::vector<std::string> SentChat() {
        std::vector<std::string> lines;
        for (const Json& call : Server().HubCalls("SendChat"))
            lines.push_back(call["arguments"][0]["message"].TryString());
        return lines;
    }

    std::string Me;
    std::string MateSecret;
    std::vector<std::string> Heard;
};

TEST_F(ConnectionServiceTest, TheMainSceneConnectsWithThePlayersIdentityAndAPushBecomesASignalInTheNextFrame) {
    // Nothing in the test starts the connection: it is already there when the body begins.
    ASSERT_TRUE(Hub().HasConnection());
    const auto upgrades = Server().Requests("GET", "/ws/realtime");
    ASSERT_EQ(upgrades.size(), 1u);
    const server::Request& upgrade = upgrades[0];
    EXPECT_EQ(upgrade.Header("X-Spinner-UserId"), Me);
    EXPECT_FALSE(upgrade.Header("X-Spinner-MpId-2").empty());
    EXPECT_EQ(upgrade.Header("X-Spinner-BingoCollections"), "0");
    EXPECT_EQ(upgrade.Header("X-Spinner-Tickets"), std::to_string(Balance(CurrencyType::Tickets)));
    EXPECT_EQ(upgrade.Header("Cookie"), "");
    std::vector<std::string> names;
    for (const auto& [name, value] : upgrade.Headers)
        names.push_back(name);
    // Names and order are compared exactly, so a header added to the connection has to be added
    // here too.
    EXPECT_THAT(names, ElementsAre("X-Spinner-UserId", "X-Spinner-MpId-2", "X-Spinner-FbId", "X-Spinner-UrlEncodedName",
                                   "X-Spinner-Tickets", "X-Spinner-Experience", "X-Spinner-BingoCollections",
                                   "X-Spinner-Secret"));
    EXPECT_EQ(upgrade.Header("X-Spinner-Secret"), Get<DeviceSecret>().Value());
    EXPECT_FALSE(Get<DeviceSecret>().Value().empty());

    // The values are read as the connection is built, and a new name needs a new one.
    Get<Library>().Get<MeUserData>()->CustomName = "Ann Chérie 100%";
    Get<Library>().Get<BingoEventCache>()->CompletedCollections = 4;
    Hub().Reconnect();
    ASSERT_TRUE(RunUntil([&] { return Server().Requests("GET", "/ws/realtime").size() == 2; }));
    const server::Request renamed = Server().Requests("GET", "/ws/realtime")[1];
    // The name is percent-encoded as UTF-8: a space becomes %20, the two bytes of é become %C3%A9,
    // and the percent sign itself %25.
    EXPECT_EQ(renamed.Header("X-Spinner-UrlEncodedName"), "Ann%20Ch%C3%A9rie%20100%25");
    EXPECT_EQ(renamed.Header("X-Spinner-BingoCollections"), "4");
    ASSERT_TRUE(RunUntil([&] { return Hub().HasConnection(); }));
    // The stats carry the features' figures too, after the wallet's and the avatar.
    const size_t sent = Server().HubCalls("UpdateStats").size();
    // Stats may have gone out before, on connecting for instance, so the test waits for one more
    // than the number already sent.
    Hub().UpdateStats();
    ASSERT_TRUE(RunUntil([&] { return Server().HubCalls("UpdateStats").size() == sent + 1; }));
    const Json stats = Server().HubCalls("UpdateStats").back()["arguments"][0];
    std::vector<std::string> keys;
    for (const JsonMember& member : stats.Members())
        keys.push_back(member.Key);
    EXPECT_THAT(keys, ElementsAre("tickets", "experience", "playerExperience", "avatarId", "bingoCollections"));
    EXPECT_EQ(stats["bingoCollections"], 4);

    const auto mate = Mate();
    MateSays(*mate, "First");
    MateSays(*mate, "Second");
    EXPECT_THAT(Heard, ElementsAre("First", "Second"));

    std::vector<std::string> statuses;
    auto& signals = Get<SignalBus>();
    signals.Subscribe<UserStatusChangedReceivedSignal>(this, [&](const UserStatusChangedReceivedSignal& status) {
        statuses.push_back(Format("{} {}", status.UserStatus.UserId, ToString(status.UserStatus.Event)));
    });
    auto& hub = Server().Backend().Realtime;
    // A Ping is answered by a Pong that returns the same payload; the count below makes sure it is
    // answered just once.
    hub.SendToPlayer(Me, "Ping", Json::Object({{"Payload", "p-1"}}));
    hub.SendToPlayer(Me, "TeamUpdated", Json::Object({{"TeamId", 7}}));
    const auto disconnected = [&] { return !hub.IsConnected("mate"); };
    mate->Dispose();
    ASSERT_TRUE(RunUntil(disconnected));
    // The server knowing that the mate is gone is not enough: the push about it still has to reach
    // the game and become a signal.
    Frames(2);
    EXPECT_THAT(statuses, ElementsAre("mate LoggedOff"));
    const auto pongs = Server().HubCalls("Pong");
    ASSERT_EQ(pongs.size(), 1u);
    EXPECT_EQ(pongs[0]["arguments"][0]["payload"], "p-1");
}

TEST_F(ConnectionServiceTest, CallsMadeWhileTheHubIsDownWaitShowNothingAndGoOutOnceInOrderThreeSecondsApart) {
    // Remembered so that the end of the test can show that no window, such as an error, opened
    // during the outage.
    const auto windows = OpenWindows();
    Server().Disconnect("/ws/realtime");
    Frames();
    ASSERT_FALSE(Hub().HasConnection());

    std::vector<std::string> answered;
    // Each callback keeps its own copy of the line, because it runs long after the loop has ended.
    for (const std::string line : {"one", "two", "three"})
        Calls().SendChat({.Message = line}, [&, line](bool sent, int64_t id) {
            answered.push_back(Format("{} {} {}", line, sent, id > 0));
        });
    // Twelve seconds span two of the five-second checks. Both fail against the closed server, and
    // the three calls neither fail nor get lost.
    Seconds(12);
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(Hub().Queue().size(), 3u);

    Server().Recover();
    // The next check comes within five seconds of the recovery; the extra half second leaves room
    // for connecting.
    ASSERT_TRUE(RunUntil([&] { return Hub().HasConnection(); }, 5.5f));
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 1; }));
    // Queued calls go out three seconds apart, so at 2.9 the second is still waiting. Another 6.5
    // make 9.4 in all, enough for the second at about 3 and the third at about 6.
    Seconds(2.9f);
    EXPECT_EQ(answered.size(), 1u);
    Seconds(6.5f);
    EXPECT_THAT(answered, ElementsAre("one true true", "two true true", "three true true"));
    EXPECT_THAT(SentChat(), ElementsAre("one", "two", "three"));
    EXPECT_EQ(OpenWindows(), windows);
}

TEST_F(ConnectionServiceTest, TheChecksRebuildALostConnectionEveryFiveSecondsOnlyWithFocusAndNetwork) {
    const auto connections = [&] { return Server().Requests("GET", "/ws/realtime").size(); };
    // Two checks pass in eleven seconds and find the connection alive, so none is added.
    Seconds(11);
    EXPECT_EQ(connections(), 1u);

    // A start that takes its time is not started twice, and a join meanwhile waits for it.
    Server().Delay(12, "/ws/realtime");
    Hub().Reconnect();
    Frames();
    // The start is held up for 12 seconds, so at 11 it is still under way. Checks in the meantime
    // must leave it alone, or the count would be above 2.
    Seconds(11);
    EXPECT_EQ(connections(), 2u);
    // Joining without a live connection puts the call in the queue and logs that; it goes out once
    // the start completes.
    Calls().JoinTeam({.TeamId = 42}, {});
    EXPECT_EQ(Events("teams_join_queued").size(), 1u);
    EXPECT_EQ(Hub().Queue().size(), 1u);
    Server().Recover();
    ASSERT_TRUE(RunUntil([&] { return Server().HubCalls("JoinTeam").size() == 1; }, 3));
    EXPECT_THAT(Events("signalr_msg"), ElementsAre("JoinTeam, JoinTeamRequest{TeamId=42}"));

    // No network: one disconnection, and nothing more until it is back.
    const auto& network = Get<CheckNetworkStateService>();
    Server().Disconnect("live.txt");
    // The network check works by itself with its own request, so it takes up to 11 seconds to
    // notice the change, and the hub follows its result.
    ASSERT_TRUE(RunUntil([&] { return !network.Available; }, 11));
    Frames(2);
    EXPECT_FALSE(Hub().HasConnection());
    Seconds(11);
    EXPECT_EQ(connections(), 2u);
    Server().Recover();
    ASSERT_TRUE(RunUntil([&] { return network.Available; }, 11));
    ASSERT_TRUE(RunUntil([&] { return Hub().HasConnection(); }, 5.1f));

    // Away: disconnected at once, and rebuilt on the return.
    Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = true});
    Frames();
    EXPECT_FALSE(Hub().HasConnection());
    // Time passes while the game is paused, yet no check opens a connection: the third one dates
    // from the network's return.
    Seconds(11);
    EXPECT_EQ(connections(), 3u);
    Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = false});
    Frames();
    // The return does not wait for the next five-second check; a single run of Frames is enough.
    EXPECT_TRUE(Hub().HasConnection());
    EXPECT_EQ(connections(), 4u);
}

TEST_F(ConnectionServiceTest, InitializingAgainEndsTheLiveConnectionSoThatPushesComeOnce) {
    const auto mate = Mate();
    Hub().Initialize();
    Frames(2);
    EXPECT_TRUE(Hub().HasConnection());
    // One connection belongs to the mate and one to the game. If the old one had stayed open there
    // would be three, and the message below would be heard twice.
    EXPECT_EQ(Server().OpenHubConnections(), 2);
    MateSays(*mate, "Once");
    EXPECT_THAT(Heard, ElementsAre("Once"));
}

TEST_F(ConnectionServiceTest, RepliesReachTheCallbacksAsEachCallReadsThem) {
    // Builds the envelope the server answers with. The codes passed in decide how each call reads
    // its refusal, as the results below show.
    const auto refusal = [](int64_t code) {
        return Json::Object({{"Success", false}, {"Code", code}, {"Message", "No"}, {"Result", nullptr}});
    };
    const auto success = [](Json result) {
        return Json::Object({{"Success", true}, {"Code", 1}, {"Message", ""}, {"Result", std::move(result)}});
    };
    std::vector<std::string> answers;
    // The name is copied into the returned callback, which is called after this function's own
    // parameter is gone.
    const auto note = [&](std::string call) {
        return [&, call](bool ok) { answers.push_back(call + " " + (ok ? "yes" : "no")); };
    };

    // Refused pleas, confirmations and removed invitations once reported success.
    Server().ScriptHubCall("Plead", refusal(1718));
    Server().ScriptHubCall("ConfirmJoin", refusal(1717));
    Server().ScriptHubCall("DeleteInvite", refusal(1728));
    Server().ScriptHubCall("DeleteJoin", success(nullptr));
    Server().ScriptHubCall("InviteToTeam", refusal(1710));
    Calls().RequestEnergy({.TargetAmount = 5},
                          [&](bool ok, int64_t id) { answers.push_back(Format("Plead {} {}", ok, id)); });
    Calls().ConfirmTeamJoin({.UserId = "mate"}, note("ConfirmJoin"));
    Calls().RemoveInvite({.InviteId = 3}, note("DeleteInvite"));
    Calls().DeleteTeamJoin({.TeamId = 7, .UserId = "mate"}, note("DeleteJoin"));
    // This call answers yes even though the reply scripted for it above is a refusal, unlike the
    // other refused calls.
    Calls().InviteToTeam({.UserId = "mate"}, note("InviteToTeam"));
    // Zero points are answered with no and never sent, as the empty list of server calls below
    // confirms.
    Calls().UpdateEventProgress({.EventId = 1, .DeltaPoints = 0}, note("UpdateEventProgress"));
    Frames(2);
    // Compared without order, because the call that is never sent need not wait for the server as
    // the others do.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("Plead false 0", "ConfirmJoin no", "DeleteInvite no",
                                                       "DeleteJoin yes", "InviteToTeam yes", "UpdateEventProgress no"));
    EXPECT_TRUE(Server().HubCalls("UpdateEventProgress").empty());

    // The donation's outcome lands in the team's saved record.
    const auto teamCache = [&] { return ToJson(*Get<Library>().Get<TeamCacheData>()); };
    answers.clear();
    Server().ScriptHubCall("Donate", success(Json::Object({{"RemainingDonations", 4}})));
    Calls().DonateEnergy({.PleadId = 9, .DonationLimit = 5}, note("Donate"));
    Frames(2);
    EXPECT_EQ(teamCache()["DailySpinDonations"], 4);
    // After code 1729 the plea is listed among those already helped, although the donation itself
    // fails.
    Server().ScriptHubCall("Donate", refusal(1729));
    Calls().DonateEnergy({.PleadId = 9}, note("Donate"));
    Frames(2);
    EXPECT_EQ(teamCache()["HelpedPleas"], Json::Array({Json::Object({{"Id", 9}})}));
    // Code 1719 sets the remaining donations from 4 to 0, and plea 10 is not what this check looks
    // at.
    Server().ScriptHubCall("Donate", refusal(1719));
    Calls().DonateEnergy({.PleadId = 10}, note("Donate"));
    Frames(2);
    EXPECT_EQ(teamCache()["DailySpinDonations"], 0);
    EXPECT_THAT(answers, ElementsAre("Donate yes", "Donate no", "Donate no"));

    // What goes out: a donation of one, an empty leave and a deletion of no team.
    Calls().LeaveTeam({});
    Calls().DeleteTeam({});
    Frames(2);
    // The caller gave no amount, and 1 is sent. Keys go out in camel case.
    EXPECT_EQ(Server().HubCalls("Donate")[0]["arguments"][0],
              Json::Object({{"pleadId", 9}, {"amount", 1}, {"donationLimit", 5}}));
    EXPECT_EQ(Server().HubCalls("LeaveTeam")[0]["arguments"][0], Json::Object());
    EXPECT_EQ(Server().HubCalls("DeleteTeam")[0]["arguments"][0], Json::Object({{"teamId", 0}}));
}

TEST_F(ConnectionServiceTest, APleaReachesTheTeamAndAFailedCallGivesItsFailureValue) {
    const auto mate = Mate();
    std::vector<Json> pleas;
    mate->On("PleadUpdated", [&](const Json& plea) { pleas.push_back(plea); });
    // -1 stands for no answer yet and 0 for a failure, so the wait ends on either outcome and the
    // check after it tells them apart.
    int64_t pleaId = -1;
    Calls().RequestEnergy({.TargetAmount = 5}, [&](bool ok, int64_t id) { pleaId = ok ? id : 0; });
    ASSERT_TRUE(RunUntil([&] { return pleaId >= 0 && pleas.size() == 1; }));
    EXPECT_GT(pleaId, 0);
    EXPECT_EQ(pleas[0]["requesterUserId"], Me);
    EXPECT_EQ(pleas[0]["target"], 5);

    // A reply that is no envelope: the envelope's callers get none, the others false.
    const LogWatch log;
    Server().ScriptHubCall("BanFromTeam", Json("no envelope"));
    Server().ScriptHubCall("ConfirmJoin", Json("no envelope"));
    // Both values start as a success, so the test can see that the failing replies really
    // overwrite them.
    std::optional<SimpleServerResponseObject> envelope{SimpleServerResponseObject{.Success = true}};
    bool confirmed = true;
    Calls().BanFromTeam({.UserId = "mate"}, [&](std::optional<SimpleServerResponseObject> reply) { envelope = reply; });
    Calls().ConfirmTeamJoin({.UserId = "mate"}, [&](bool ok) { confirmed = ok; });
    Frames(2);
    EXPECT_FALSE(envelope);
    EXPECT_FALSE(confirmed);
    EXPECT_THAT(log.LastLines(), HasSubstr("The hub's reply to BanFromTeam is no envelope"));
}

TEST_F(ConnectionServiceTest, AFailedCallAnswersNothingAndShowsAnAlertAfterItsCallbackOnlyWhenAskedTo) {
    Server().ScriptHubCall("Plead", Json("no envelope"));
    std::vector<std::string> seen;
    const auto alerts = [&] { return Events("server_error_alert").size(); };
    const auto call = [&](HubFailureShows shows) {
        // Notes how many alerts there were at the moment of the callback. Both calls see 0, and
        // the one alert counted afterwards therefore came after its callback.
        Hub().Call("Plead", Json::Object({{"targetAmount", 5}}), {.OnFailure = shows},
                   [&](std::optional<Json> reply) { seen.push_back(Format("{} {}", bool(reply), alerts())); });
        Frames(2);
    };
    call(HubFailureShows::Nothing);
    call(HubFailureShows::Alert);
    EXPECT_THAT(seen, ElementsAre("false 0", "false 0"));
    EXPECT_EQ(alerts(), 1u);

    // Without a connection the answer comes at once, and shows nothing.
    Server().Disconnect("/ws/realtime");
    Frames();
    ASSERT_FALSE(Hub().HasConnection());
    Hub().Call("Plead", Json::Object(), {.OnFailure = HubFailureShows::Alert},
               [&](std::optional<Json> reply) { seen.push_back(Format("offline {}", bool(reply))); });
    // No frame has run since the call, so the answer was given before Call returned. A direct call
    // is not queued like those of TeamHubCalls.
    EXPECT_EQ(seen.back(), "offline false");
    Frames(2);
    EXPECT_EQ(alerts(), 1u);
}

TEST_F(ConnectionServiceTest, ACallThatTheGamesOwnCloseCutsShortFailsQuietlyAndOneThatTheHubDropsIsAnError) {
    std::vector<std::string> answers;
    const auto plead = [&] {
        Calls().RequestEnergy({.TargetAmount = 5},
                              [&](bool ok, int64_t id) { answers.push_back(Format("Plead {} {}", ok, id)); });
    };
    const auto alerts = [&] { return Events("server_error_alert").size(); };
    // Leaves one plea without an answer. DropAnswers stays in force until Recover, and `answers`
    // has to be empty beforehand, which is why it is cleared between the parts.
    const auto stalledPlea = [&] {
        Server().DropAnswers("/ws/realtime");
        plead();
        Frames(2);
        EXPECT_TRUE(answers.empty());
    };

    // Sent away while a plea waits for its answer: the game ends the connection itself, and that is no fault.
    stalledPlea();
    {
        const LogWatch log;
        Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = true});
        Frames(2);
        // Throws if an error was logged that nobody expected; the cut-off plea may be mentioned in
        // the log, but not as an error.
        EXPECT_NO_THROW(log.RejectOtherErrors()) << log.LastLines();
        EXPECT_THAT(log.LastLines(), HasSubstr("Plead"));
    }
    // The waiting caller still gets its failure, with id 0, rather than being left without any
    // answer.
    EXPECT_THAT(answers, ElementsAre("Plead false 0"));
    EXPECT_EQ(alerts(), 0u);
    Server().Recover();
    Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = false});
    ASSERT_TRUE(RunUntil([&] { return Hub().HasConnection(); }));

    // A new name rebuilds the connection under a waiting call the same way.
    answers.clear();
    stalledPlea();
    {
        const LogWatch log;
        // The old connection is closed while its answers are still being dropped, so the plea can
        // only end through the close. Recover then lets the new connection work.
        Hub().Reconnect();
        Server().Recover();
        Frames(2);
        EXPECT_NO_THROW(log.RejectOtherErrors()) << log.LastLines();
    }
    EXPECT_THAT(answers, ElementsAre("Plead false 0"));
    EXPECT_EQ(alerts(), 0u);
    ASSERT_TRUE(RunUntil([&] { return Hub().HasConnection(); }));

    // The hub dropping the connection under it is a failure: logged as an error, and shown.
    answers.clear();
    stalledPlea();
    LogWatch log;
    // Announced before the connection drops; RequireExpectedErrors below then fails the test if
    // this error was not logged.
    log.Expect("The hub connection was lost");
    Server().Disconnect("/ws/realtime");
    Frames(2);
    EXPECT_NO_THROW(log.RequireExpectedErrors());
    EXPECT_THAT(answers, ElementsAre("Plead false 0"));
    // The count runs over the whole test and was 0 until now, so the single alert belongs to this
    // drop.
    EXPECT_EQ(alerts(), 1u);
}

TEST_F(ConnectionServiceTest, ARefusalQueuedOnTheServerAnswersTheNextCallOfItsMethodAloneAndChangesNothing) {
    std::vector<std::string> answers;
    const auto plead = [&] {
        Calls().RequestEnergy({.TargetAmount = 5},
                              [&](bool ok, int64_t id) { answers.push_back(Format("Plead {} {}", ok, id > 0)); });
    };
    // Each refusal is kept for its own method: the Donate in between does not use up the one meant
    // for Plead.
    Server().RefuseNext("Plead", 1718);
    Server().RefuseNext("Donate", 1729);
    plead();
    Calls().DonateEnergy({.PleadId = 9}, [&](bool ok) { answers.push_back(Format("Donate {}", ok)); });
    Frames(2);
    // The refused plea left no row in the server's table, so a refusal is given before anything is
    // stored.
    EXPECT_TRUE(Server().Backend().Store.Query("SELECT 1 FROM pleas WHERE user_id = ?", {Me}).empty());
    plead();
    Frames(2);
    // The third answer is a real one: the refusal was used up, and the plea gets a positive id.
    EXPECT_THAT(answers, ElementsAre("Plead false false", "Donate false", "Plead true true"));
}

TEST_F(ConnectionServiceTest, CancellingTakesTheOldestQueuedCallOfItsType) {
    Server().Disconnect("/ws/realtime");
    Frames();
    Calls().JoinTeam({.TeamId = 1}, {});
    Calls().LeaveTeam({});
    Calls().JoinTeam({.TeamId = 2}, {});
    // Two joins are queued with a leave between them. The join to team 1 is removed, and the leave
    // and the join to team 2 keep their order.
    Calls().CancelQueuedJoin();
    // Nothing of this type is queued, so the result is false and the queue stays as it is.
    EXPECT_FALSE(Hub().CancelQueued("Donate"));
    ASSERT_EQ(Hub().Queue().size(), 2u);
    EXPECT_EQ(Hub().Queue()[0].Method, "LeaveTeam");
    EXPECT_EQ(Hub().Queue()[1].Arguments, "JoinTeamRequest{TeamId=2}");
    EXPECT_EQ(Events("teams_join_cancel").size(), 1u);
    Hub().ClearMessageQueue();
    EXPECT_TRUE(Hub().Queue().empty());
}

} // namespace
