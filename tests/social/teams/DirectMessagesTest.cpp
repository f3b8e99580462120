/*
 * Plays private messages, gifts and team invites through the real windows and a test server, with
 * a scripted team mate at the other end. The fixture joins the team and silences the mate's own
 * replies, so that a test decides when something arrives. Incoming messages go from the server
 * through the hub into the stored rooms, from which the history list and the unread count are
 * built. Outgoing ones are checked twice, in the hub calls that the server received and in the
 * client's records. Server refusals, delays and spoiled answers are set up before the action that
 * is to meet them.
 */
#include "social/teams/dm/DirectMessageService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SyncSignals.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/ui/Label.h"
#include "net/signals/TeamHubSignals.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/dm/DirectMessageHistoryController.h"
#include "social/teams/dm/DirectMessageSendControllers.h"
#include "social/teams/dm/DmInventory.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

/// The whole game against the server's world, in its open team "Tile Tamers", with a scripted mate to write to.
class DirectMessagesTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;

    DirectMessagesTest() {
        Me = Get<Library>().Get<MeUserData>()->UserId();
        Give(CurrencyType::Tickets, 1'000);
        bool joined = false;
        // The hub's reply and the team id in the service are two separate signs of success, so
        // both are awaited before a test begins.
        Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { joined = reply && reply->Success; });
        // An EXPECT, since GoogleTest's fatal assertions return from their function and cannot be
        // used in a constructor.
        EXPECT_TRUE(RunUntil([&] { return joined && Get<TeamsService>().GetMyTeamId() == Tamers; }));
        // Taking the front needs the team to have at least one scripted member besides the player.
        Mate = server::World::ScriptedMembers(Server().Backend(), Tamers, Me).front();
        // With a chance of 0 the mate does not answer by itself, which would upset the unread
        // counts. The test that wants an answer orders it.
        Server().PeerRule("Reply", "Chance", 0);
    }

    TestServer& Server() { return Device().Server(); }
    DirectMessageService& Messages() { return Get<DirectMessageService>(); }
    DirectMessageHistoryController& History() { return Get<DirectMessageHistoryController>(); }
    DmCache& Cache() { return *Get<Library>().Get<DmCache>(); }
    ProfileData& Profile() { return *Get<Library>().Get<ProfileData>(); }
    std::shared_ptr<UserData> MateUser() { return std::make_shared<UserData>(Mate, "Mate"); }

    /// The one in sight of the objects of that id.
    void TapSeen(std::string id) {
        const std::vector<SceneObject*> seen = Sight(*this).VisibleMatches({std::move(id)});
        // Guards the front() below and prints the labels in sight on failure. A fatal assertion in
        // a helper ends the helper alone; the test that called it goes on.
        ASSERT_FALSE(seen.empty()) << Labels();
        // Layout that is still pending is applied first, so that the tap goes to where the object
        // really lies.
        Get<LayoutQueue>().Flush();
        Tap(seen.front()->WorldRect().Center());
    }
    std::string Labels() const {
        std::string all;
        for (const Label* label : Sight(*this).VisibleLabels())
            all += Sight::Reading(*label) + " | ";
        return all;
    }
    bool Shows(std::string_view text) const {
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }
    void OpenWindow(UiBlueprintType type, const std::function<void()>& open) {
        // Waits for an earlier window of this type to be gone, since one that is still closing
        // would satisfy the wait after open() at once.
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(type); }));
        open();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(type); }));
        Seconds(1);
    }
    void Write(const std::string& text) {
        Tap("Writer/Input");
        Type(text);
        Tap("Writer/Button");
    }
    /// What the teams screen does when the player has left.
    void Leave() {
        bool kicked = false;
        // Subscribed before the call is made, so that a quick answer is not missed.
        Get<SignalBus>().Subscribe<IHaveBeenKickedFromTeamSignal>(this, [&] { kicked = true; });
        Get<TeamHubCalls>().LeaveTeam({});
        ASSERT_TRUE(RunUntil([&] { return kicked; }));
        Get<TeamsService>().ClearMyTeamCache();
        // The history rebuilds a while after a change of team, and closes.
        Seconds(4);
    }
    int64_t StoredMessages(const std::string& from, const std::string& to) {
        // Counts in one direction only: a message from the mate to the player does not show up
        // when the player is given as the sender.
        return Server()
            .Backend()
            .Store
            .QueryOne("SELECT COUNT(*) AS n FROM direct_messages WHERE from_id = ? AND to_id = ?", {from, to})["n"]
            .TryLong();
    }

    std::string Me;
    std::string Mate;
};

TEST_F(DirectMessagesTest, AMessagePushedWhileTheHistoryIsClosedCountsOnceAndStaysThroughARebuildAndARestart) {
    Server().MateWrites("Hello <b>there</b>");
    ASSERT_TRUE(RunUntil([&] { return Messages().UnreadMessageCount == 1; }));
    bool chat = false, directMessage = false;
    std::string tokens;
    Get<TeamsService>().GetFooterNotifications(chat, directMessage, tokens);
    EXPECT_TRUE(directMessage);

    // Rebuilt from the stored rooms, as after a refresh: the pushed message is still there.
    History().SetMessagesFromProfileData();
    ASSERT_THAT(History().Messages(), testing::SizeIs(1));
    EXPECT_EQ(History().Messages()[0]->MessageData->Message, "Hello <b>there</b>");
    // Rebuilding the list must not count the message a second time.
    EXPECT_EQ(Messages().UnreadMessageCount, 1);

    OpenWindow(UiBlueprintType::DirectMessageHistory,
               [&] { Get<UiOrchestrator>().Open<DirectMessageHistoryController>(); });
    // Opening the history marks its messages as seen; the time of the visit, checked next, is what
    // later messages are measured against.
    EXPECT_EQ(Messages().UnreadMessageCount, 0);
    EXPECT_GT(Cache().LastTimeSeenDMHistory, 0);
    EXPECT_TRUE(Shows("Hello <b>there</b>")) << "shown as it was written, not as markup";
    Tap("Close");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::DirectMessageHistory); }));

    Seconds(2);
    Server().MateWrites("Again");
    ASSERT_TRUE(RunUntil([&] { return Messages().UnreadMessageCount == 1; }));
    // The same message pushed once more, as a hub that sends it twice would: it is listed and counted once.
    const auto rooms = Get<Library>().Get<DmHistory>()->DmRoomInfos;
    ASSERT_TRUE(rooms && rooms->size() == 1 && rooms->front().History.size() == 2);
    // A copy, taken before the signal is fired, as the list that it comes from is the one that the
    // signal may change.
    const DmHistoryEntry last = rooms->front().History.back();
    // Same id, time and sender as the stored entry, with the content as the JSON text that a hub
    // would deliver.
    Get<SignalBus>().Fire(OnDmUpdatedSignal{{last.Id, last.Time, last.UserId, R"({"Message":"Again"})"}});
    Frames(5);
    EXPECT_EQ(Messages().UnreadMessageCount, 1);
    EXPECT_EQ(Get<Library>().Get<DmHistory>()->DmRoomInfos->front().History.size(), 2u);

    Restart();
    EXPECT_THAT(Get<DirectMessageHistoryController>().Messages(), testing::SizeIs(2)) << "from the profile's rooms";
    // Two messages are listed but one is unread: the first was seen when the window was opened,
    // and without the saved time of that visit both would count again.
    EXPECT_EQ(Get<DirectMessageService>().UnreadMessageCount, 1) << "the last visit is saved";
}

TEST_F(DirectMessagesTest, MessagesThatArriveWhileTheHistoryIsOpenFillItPastItsViews) {
    OpenWindow(UiBlueprintType::DirectMessageHistory,
               [&] { Get<UiOrchestrator>().Open<DirectMessageHistoryController>(); });
    // More entries than the list has views, so that the oldest has none while the newest is in sight.
    for (int message = 1; message <= 16; ++message) {
        Server().MateWrites(Format("Message {}", message));
        // The next message waits until this one is listed, so the messages arrive one at a time
        // and a lost one stops at its own number.
        ASSERT_TRUE(RunUntil([&] { return History().Messages().size() == static_cast<size_t>(message); }));
        Frames(2);
    }
    EXPECT_TRUE(IsOpen(UiBlueprintType::DirectMessageHistory));
    EXPECT_EQ(Messages().UnreadMessageCount, 0) << "seen as they came";
}

TEST_F(DirectMessagesTest, ARefusedGiftAlertsAndKeepsTheSupplyWhileASentOneTakesItAndWaitsADay) {
    // The building event's starting supplies are set aside: the player holds only this one.
    Profile().SupplyCacheData->Supplies.clear();
    DmInventory::AddSupply(Profile(), 3, 2);
    // The refusal holds for the next call alone, so the second attempt further down goes through.
    Server().RefuseNext("SendDm", 2501);
    OpenWindow(UiBlueprintType::DirectMessageGift,
               [&] { Get<UiOrchestrator>().Open<DirectMessageGiftController>(MateUser()); });
    TapSeen("Send");
    ASSERT_TRUE(RunUntil([&] { return Shows("The gift could not be sent."); })) << "DirectMessageGiftFailed";
    // A refusal must leave no trace: the supply is still 2, no sending time is recorded and no
    // event is logged.
    EXPECT_EQ(DmInventory::SupplyAmount(Profile(), 3), 2);
    EXPECT_THAT(Cache().SentGiftHistory, testing::IsEmpty());
    EXPECT_THAT(Events("direct-message-gift-sent"), testing::IsEmpty());

    OpenWindow(UiBlueprintType::DirectMessageGift,
               [&] { Get<UiOrchestrator>().Open<DirectMessageGiftController>(MateUser()); });
    TapSeen("Send");
    ASSERT_TRUE(RunUntil([&] { return Shows("Gift sent!"); }));
    EXPECT_EQ(DmInventory::SupplyAmount(Profile(), 3), 1);
    ASSERT_THAT(Cache().SentGiftHistory, testing::SizeIs(1));
    EXPECT_EQ(Cache().SentGiftHistory[0].Type, SendGiftType::Supply);
    // The latest call is the accepted one, as the refused one was received before it. Its content
    // is JSON text inside the call's first argument and has to be parsed by itself.
    const DmValue sent = DmValue::Parse(Server().HubCalls("SendDm").back()["arguments"][0]["content"].TryString());
    EXPECT_EQ(sent.DmType, DirectMessageType::Gift);
    EXPECT_THAT(*sent.Gift, testing::ElementsAre(DirectGift{SendGiftType::Supply, 3, 1})) << "of the running theme";
    EXPECT_FALSE(sent.HasText());

    // The mate's one supply a day is spent: the item is greyed, and says when the next may go.
    OpenWindow(UiBlueprintType::DirectMessageGift,
               [&] { Get<UiOrchestrator>().Open<DirectMessageGiftController>(MateUser()); });
    TapSeen("Greyed");
    ASSERT_TRUE(RunUntil([&] { return Shows("More gifts in"); }));
    // The refused call and the accepted one make two; the tap on the greyed item must not add a
    // third.
    EXPECT_THAT(Server().HubCalls("SendDm"), testing::SizeIs(2));
    TimeSpan wait;
    EXPECT_FALSE(Messages().CanGiftAgain(Mate, SendGiftType::Supply, wait));
    // The gift went out moments ago, so nearly the whole day of 24 hours is left to wait.
    EXPECT_GT(wait, TimeSpan::FromHours(23));
    // The wait belongs to the type of gift, so a supply sent today does not hold back a bingo gift
    // to the same mate.
    EXPECT_TRUE(Messages().CanGiftAgain(Mate, SendGiftType::Bingo, wait));
}

TEST_F(DirectMessagesTest, ARefusedMessageLeavesTheTextForAnotherTryAndAScriptedMateAnswers) {
    Server().RefuseNext("SendDm", 2501);
    OpenWindow(UiBlueprintType::DirectMessageSend,
               [&] { Get<UiOrchestrator>().Open<DirectMessageSendController>(MateUser()); });
    Write("hi there");
    ASSERT_TRUE(RunUntil([&] { return Shows("The message could not be sent."); }));
    // The window must stay open with its text, for a second press of the button.
    EXPECT_TRUE(IsOpen(UiBlueprintType::DirectMessageSend));
    EXPECT_EQ(StoredMessages(Me, Mate), 0);

    // Needed because the fixture has set the chance of a reply to 0.
    Server().OrderPeer("DirectMessage", "Reply", 5);
    // Nothing is typed again: that "hi there" arrives below shows that the refused text was kept.
    Tap("Writer/Button");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::DirectMessageSend); }));
    EXPECT_EQ(StoredMessages(Me, Mate), 1);
    const DmValue sent = DmValue::Parse(Server().HubCalls("SendDm").back()["arguments"][0]["content"].TryString());
    EXPECT_EQ(sent.Message->Message, "hi there");
    ASSERT_TRUE(RunUntil([&] { return Messages().UnreadMessageCount == 1; }, 10)) << "the mate's answer";
}

TEST_F(DirectMessagesTest, AMessageToTheWholeTeamGoesOnceHoweverOftenItsButtonIsPressed) {
    // The role is set on the server before the window for the whole team is opened.
    Server().Change([&](server::Backend& backend) {
        server::World::SetRole(backend, Tamers, Me, server::World::Role::Owner,
                               server::World::StatusChange::OwnerRightsGranted);
    });
    // The slowed connection leaves the first press unanswered while the second one comes.
    Server().Delay(1, "/ws/realtime");

    OpenWindow(UiBlueprintType::DirectMessageTeamSend,
               [&] { Get<UiOrchestrator>().Open<DirectMessageTeamSendController>(); });
    Write("Welcome!");
    // The second press, as Write has already pressed the button once. One hub call must come of
    // the two.
    Tap("Writer/Button");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::DirectMessageTeamSend); }));
    EXPECT_THAT(Server().HubCalls("SendTeamDm"), testing::SizeIs(1));
    EXPECT_EQ(StoredMessages(Me, Mate), 1);
    // The sender is left out of the team's copies, so no row runs from the player to the same
    // player.
    EXPECT_EQ(StoredMessages(Me, Me), 0);
}

TEST_F(DirectMessagesTest, AHistoryAnswerThatIsNoSuccessKeepsTheRooms) {
    Server().MateWrites("Kept");
    ASSERT_TRUE(RunUntil([&] { return Messages().UnreadMessageCount == 1; }));
    // The answer has the wrong types in it, so the client gets a reply that it cannot take as a
    // history.
    Server().Spoil(TestServer::Damage::WrongTypes, "/dms/logs");
    // Coming back after two minutes makes the client ask for its history again.
    Away(120);
    ASSERT_TRUE(RunUntil([&] { return !Server().Requests("PUT", "/dms/logs").empty(); }));
    Seconds(2);
    // Built from the stored rooms, so the list would be empty if the spoiled answer had replaced
    // them.
    History().SetMessagesFromProfileData();
    EXPECT_THAT(History().Messages(), testing::SizeIs(1));
}

TEST_F(DirectMessagesTest, AcceptingAnInviteWithoutATeamJoinsAtOnceAndAFailedLeaveAlertsAndFreesTheEntry) {
    TeamInviteReceivedRequest invite;
    invite.Id = 77;
    // The invite is to the team that the player is in already, so accepting it has to begin with
    // leaving, which the server refuses below.
    invite.Team = {Tamers, "Tile Tamers", "1"};
    invite.Inviter.Name = "Ann";
    invite.Inviter.UserId = Mate;

    Server().RefuseNext("LeaveTeam", 1704);
    Get<TeamsService>().ReceivedInvites = {invite};
    // The invites were put into the service directly, and the rebuild turns them into entries of
    // the history.
    History().SetMessagesFromProfileData();
    OpenWindow(UiBlueprintType::DirectMessageHistory,
               [&] { Get<UiOrchestrator>().Open<DirectMessageHistoryController>(); });
    TapSeen("Accept");
    ASSERT_TRUE(RunUntil([&] { return Shows("You could not leave your team."); }));
    // The entry must come out of its loading state after the failure, so that it can be accepted
    // again.
    EXPECT_FALSE(History().Messages()[0]->Loading);

    Leave();
    // Forgets the LeaveTeam calls made so far, the refused one and the one in Leave(), so that the
    // check for none below covers the second acceptance alone.
    Server().ForgetRequests();
    OpenWindow(UiBlueprintType::DirectMessageHistory,
               [&] { Get<UiOrchestrator>().Open<DirectMessageHistoryController>(); });
    TapSeen("Accept");
    ASSERT_TRUE(RunUntil([&] { return Get<TeamsService>().GetMyTeamId() == Tamers; }));
    EXPECT_THAT(Server().HubCalls("LeaveTeam"), testing::IsEmpty());
    EXPECT_THAT(Get<TeamsService>().ReceivedInvites, testing::IsEmpty());
}

TEST_F(DirectMessagesTest, TheHistoryRefreshesAtMostOnceAMinuteAndASupplyMayGoAgainADayLater) {
    const auto refreshes = [&] { return Server().Requests("PUT", "/dms/logs").size(); };
    // Lets the minute run out for a refresh made while the test was being set up, so that the
    // first sync is free to bring one.
    Seconds(61);
    const size_t before = refreshes();
    const auto sync = [&](SyncType type) {
        Get<SignalBus>().Fire(ServerSyncCompletedSignal{type});
        Frames(3);
    };
    // A sync of the time alone brings no refresh, even with the minute over.
    sync(SyncType::TimeOnly);
    EXPECT_EQ(refreshes(), before);
    sync(SyncType::Small);
    EXPECT_EQ(refreshes(), before + 1);
    Seconds(30);
    sync(SyncType::Small);
    EXPECT_EQ(refreshes(), before + 1) << "within the minute";
    // Together with the 30 seconds before, 61 have passed since the last refresh. The sync turned
    // away in between must not have started the minute again.
    Seconds(31);
    sync(SyncType::Small);
    EXPECT_EQ(refreshes(), before + 2);

    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    Cache().SentGiftHistory = {{Mate, SendGiftType::Supply, now - 23 * 3600}};
    TimeSpan wait;
    EXPECT_FALSE(Messages().CanGiftAgain(Mate, SendGiftType::Supply, wait));
    // Sent 23 hours ago with a wait of 24, which leaves one hour, or 3600 seconds; the 5 allow for
    // time passing during the test.
    EXPECT_NEAR(wait.TotalSeconds(), 3600, 5);
    EXPECT_TRUE(Messages().CanGiftAgain("someone else", SendGiftType::Supply, wait));
    // At 25 hours the record is older than a day. The check both allows the gift and removes the
    // record, so asking has an effect on the cache.
    Cache().SentGiftHistory[0].TimeSent = now - 25 * 3600;
    EXPECT_TRUE(Messages().CanGiftAgain(Mate, SendGiftType::Supply, wait));
    EXPECT_THAT(Cache().SentGiftHistory, testing::IsEmpty()) << "the old record is dropped";
}

} // namespace
