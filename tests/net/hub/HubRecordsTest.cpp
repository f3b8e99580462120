/*
 * Checks the two forms of the hub's records, the text of ToString and the JSON that travels, and
 * then the queue that brings work from other threads to the main one. Commands added to
 * ServerProcessor from any thread run on the thread that drains it, either in Tick or while
 * FramePacer waits for the end of a frame. The last test depends on real time, with wide margins
 * between its sleeps and its limits.
 */
#include "engine/di/Container.h"
#include "engine/host/FramePacer.h"
#include "engine/json/Json.h"
#include "engine/net/HubProtocol.h"
#include "net/hub/HubPushes.h"
#include "net/hub/HubRecordForms.h"
#include "net/hub/HubReplies.h"
#include "net/hub/HubRequests.h"
#include "net/hub/ServerProcessor.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using testing::ElementsAre;

TEST(HubRecords, TheTextFormNamesEachFieldOwnFirstWithValuesInTheirOwnForms) {
    // The inherited part comes first in the braces and the record's own TeamId last, yet the text
    // below starts with TeamId.
    const EditTeamRequest edit{{.Name = "Owls", .JoinType = TeamJoinType::Closed, .Tier = 2}, 42};
    const TeamTournamentUpdatedRequest standings{.TournamentId = 3, .ChangedTeams = {{1, 10}, {2, 20}}};
    // Fields left unset print their defaults, such as Amount=1. An enum prints its name, as Closed
    // does, while the 9 cast to StatusChange prints as a number. That record's text is cut to 33
    // characters, which end just behind its first field.
    const std::pair<std::string, std::string> cases[] = {
        {JoinTeamRequest{.TeamId = 42}.ToString(), "JoinTeamRequest{TeamId=42}"},
        {DonateRequest{.PleadId = 7, .DonationLimit = 5}.ToString(),
         "DonateRequest{PleadId=7, Amount=1, DonationLimit=5}"},
        {LeaveTeamRequest{}.ToString(), "LeaveTeamRequest{}"},
        {PingRequest{}.ToString(), "PingRequest{Payload=}"},
        {LagRequest{}.ToString(), "LagRequest{DelayMillis=0, ThrowException=False, ReturnErrorCode=1}"},
        {edit.ToString(),
         "EditTeamRequest{TeamId=42, Name=Owls, Description=, Badge=, JoinType=Closed, Tier=2, Region=}"},
        {UserStatusChangedRequest{.Event = StatusChange(9)}.ToString().substr(0, 33),
         "UserStatusChangedRequest{Event=9,"},
        {standings.ToString(),
         "TeamTournamentUpdatedRequest{TournamentId=3, ChangedTeams=[TeamTournamentParticipant{TeamId=1, Points=10}, "
         "TeamTournamentParticipant{TeamId=2, Points=20}]}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(HubRecords, RecordsTravelWithLoweredKeysAndAreReadInAnyLetterCase) {
    EXPECT_EQ(HubProtocol::WireKeys(ToJson(DonateRequest{.PleadId = 7})).ToText(),
              R"({"pleadId":7,"amount":1,"donationLimit":0})");
    EXPECT_EQ(HubProtocol::WireKeys(ToJson(LeaveTeamRequest{})).ToText(), "{}");

    // ID, NAME and userid must find Id, Name and UserId; the unknown key extra is passed over, and
    // the inviter's missing name stays empty.
    const auto invite = HubRecords::Read<TeamInviteReceivedRequest>(Json::Parse(
        R"({"ID": 5, "team": {"teamId": 8, "NAME": "Owls"}, "Inviter": {"userid": "ann", "avatarId": 3}, "extra": 1})"));
    EXPECT_EQ(invite.Id, 5);
    EXPECT_EQ(invite.Team.TeamId, 8);
    EXPECT_EQ(invite.Team.Name, "Owls");
    EXPECT_EQ(invite.Inviter.UserId, "ann");
    EXPECT_EQ(invite.Inviter.AvatarId, 3);
    EXPECT_EQ(invite.Inviter.Name, "");

    // A null leaves the read standing, and an enum keeps its number.
    const auto status = HubRecords::Read<UserStatusChangedRequest>(Json::Parse(R"({"event": 9, "name": null})"));
    EXPECT_EQ(static_cast<int>(status.Event), 9);
    EXPECT_EQ(HubRecords::Read<JoinTeamResponse>(Json::Parse(R"({"result": 0})")).Result, JoinTeamResult(0));

    const auto reply = HubRecords::Read<TypedServerResponseObject<SendChatResponse>>(
        Json::Parse(R"({"success": true, "code": 1, "message": "", "result": {"messageId": 12}})"));
    ASSERT_TRUE(reply.Result);
    EXPECT_EQ(reply.Result->MessageId, 12);
    // The conversion drops the typed result and keeps the success, code and message.
    const auto plain = static_cast<SimpleServerResponseObject>(
        TypedServerResponseObject<SendChatResponse>{.Success = false, .Code = 1704, .Message = "No", .Result = {}});
    EXPECT_EQ(plain.Code, 1704);
    EXPECT_EQ(plain.Message, "No");
    EXPECT_FALSE(plain.Success);
}

TEST(HubRecords, TheProcessorRunsWhatAnyThreadAddsInOrderOnceAFrame) {
    ServerProcessor processor;
    std::vector<std::string> ran;
    processor.AddToServerCommands([&] { ran.push_back("first"); });
    // An empty command is accepted and must neither fail the Tick nor disturb the order.
    processor.AddToServerCommands({});
    std::thread([&] {
        processor.AddToServerCommands([&] {
            ran.push_back("second");
            // Added while Tick runs the second command, this one lands behind the third and still
            // runs in the same Tick.
            processor.AddToServerCommands([&] { ran.push_back("added while draining"); });
        });
        processor.AddToServerCommands([&] { ran.push_back("third"); });
    }).join();
    processor.Tick();
    EXPECT_THAT(ran, ElementsAre("first", "second", "third", "added while draining"));

    ran.clear();
    processor.AddToServerCommands([] { throw std::runtime_error("a subscriber failed"); });
    processor.AddToServerCommands([&] { ran.push_back("behind the failure"); });
    // The exception leaves Tick at once, so the command behind it has not run yet. The failed one
    // is already off the queue: the next Tick runs the remaining command without throwing, and the
    // one after finds nothing to repeat.
    EXPECT_THROW(processor.Tick(), std::runtime_error);
    EXPECT_TRUE(ran.empty());
    processor.Tick();
    processor.Tick();
    EXPECT_THAT(ran, ElementsAre("behind the failure"));
}

TEST(HubRecords, WhatTheHubsThreadAddsWhileTheMainThreadWaitsForItsFrameRunsThereAtOnce) {
    using Clock = FramePacer::Clock;
    Container services;
    services.BindType<FramePacer>();
    services.Bind<ServerProcessor>();
    services.Initialize();
    const Clock::time_point begin = Clock::now();
    const std::thread::id main = std::this_thread::get_id();
    std::optional<Clock::time_point> ran;
    std::thread hub([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        services.Resolve<ServerProcessor>().AddToServerCommands([&] {
            EXPECT_EQ(std::this_thread::get_id(), main);
            ran = Clock::now();
        });
    });
    // Nothing here calls Tick, so the command added after about 20 ms has to run inside this wait.
    services.Resolve<FramePacer>().WaitUntil(begin + std::chrono::milliseconds(400));
    const Clock::time_point waited = Clock::now();
    hub.join();
    ASSERT_TRUE(ran);
    // Run on arrival, the command comes at about 20 ms; held back until the frame's end, it would
    // come at 400 or later. The limit of 200 tells the two apart and leaves room for a slow
    // machine.
    EXPECT_LT(*ran - begin, std::chrono::milliseconds(200));
    // Running a command must not cut the wait short.
    EXPECT_GE(waited - begin, std::chrono::milliseconds(400));
}

} // namespace
