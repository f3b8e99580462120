/*
 * Exercises the window of the player's own team: editing it, choosing a ticket requirement, and
 * leaving. The checks keep three states apart, namely the values shown on the card, the team in
 * the client's cache and the row on the server, because an edit may reach the latter two only
 * after the hub accepts it. Most tests join the world's team first, and those that edit also take
 * over its ownership before the window opens. The test of roles instead puts made-up teams
 * straight into the cache and needs no membership on the server.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "net/hub/ConnectionService.h"
#include "server/Backend.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/myteam/MyTeamInfoController.h"
#include "social/teams/popups/TeamPopups.h"
#include "social/teams/section/TeamsController.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

/// The player in the world's "Tile Tamers", with the window of their team.
class MyTeamInfoTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;

    TeamsService& Teams() { return Get<TeamsService>(); }
    TestServer& Server() { return Device().Server(); }
    std::string Me() { return Get<Library>().Get<MeUserData>()->UserId(); }

    void Join() {
        bool answered = false;
        // The reply and the cached team id arrive separately, and both are needed before the
        // window can be given a team.
        Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { answered = reply && reply->Success; });
        ASSERT_TRUE(RunUntil([&] { return answered && Teams().GetMyTeamId() == Tamers; }));
        // The leader's welcome comes first.
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TeamIntro); }));
        // Closed here so that the welcome does not lie over the windows that the tests tap.
        Get<UiOrchestrator>().Close<TeamIntroPopupController>();
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TeamIntro); }));
    }
    /// The founder hands the team over to the player.
    void BecomeOwner() {
        Server().Change([&](server::Backend& backend) {
            // The old owner, role 4, is lowered before the player is raised. In the opposite order
            // this update would match the player as well and leave the team without an owner.
            backend.Store.Query("UPDATE team_members SET role = 3 WHERE team_id = ? AND role = 4", {Tamers});
            backend.Store.Query("UPDATE team_members SET role = 4 WHERE user_id = ?", {Me()});
        });
        bool answered = false;
        // The change was made in the database behind the client's back, so the team is fetched
        // again and put into the cache; until then IsOwner() goes by the old role.
        Teams().GetTeamData([&](bool ok, std::shared_ptr<TeamsData> team) {
            Teams().UpdateMyTeam(team);
            answered = ok;
        });
        ASSERT_TRUE(RunUntil([&] { return answered && Teams().IsOwner(); }));
    }
    void OpenInfo() {
        Get<UiOrchestrator>().Open<MyTeamInfoController>(Teams().GetMyTeamCache());
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::MyTeamInfo); }));
        Seconds(1);
    }
    /// What the window's inputs send as the player types.
    void Typed(std::string_view event, std::string text) {
        // The name label sends the description event too; the event string decides which field is
        // edited.
        UIViewExtensions::Send(Find<Label>("MyTeamInfo/TeamName"), event, std::move(text), "");
        Frames(2);
    }
    std::string Shown(std::string_view path) { return Find<Label>(Format("MyTeamInfo/{}", path)).Text(); }
    bool Sees(std::string_view text) const {
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }
    std::shared_ptr<TeamsData> Cached() { return Get<Library>().Get<TeamCacheData>()->MyTeamData; }
    // Reads the server's row afresh, to be compared with the client's copy from Cached().
    Json ServerTeam() {
        Json team;
        Server().Change([&](server::Backend& backend) {
            team = backend.Store.QueryOne("SELECT * FROM teams WHERE team_id = ?", {Tamers});
        });
        return team;
    }
};

TEST_F(MyTeamInfoTest, EditsChangeTheSavedTeamOnlyOnceTheHubHasAcceptedThem) {
    Join();
    BecomeOwner();
    OpenInfo();
    Tap("MyTeamInfo/EditButton");
    Seconds(1);
    Typed(MyTeamInfoController::EventNameChanged, "Tile Tigers");
    Tap("TeamEditPopup/TypeSelection/Plus");
    Get<SignalBus>().Fire(TeamBadgeChosenSignal{9});
    Frames(2);
    EXPECT_EQ(Shown("TeamEditPopup/TeamName"), "Tile Tigers");
    EXPECT_EQ(Shown("TeamEditPopup/TypeSelection/Selection"), "Closed");
    EXPECT_EQ(Cached()->Name, "Tile Tamers") << "nothing is saved yet";
    EXPECT_EQ(Cached()->Type, TeamJoinType::Open);
    EXPECT_EQ(Cached()->BadgeId, 1);

    // Closing the popup drops the edits.
    Tap("TeamEditPopup/CloseEditButton");
    // Reopening must start from the saved team again and not from the values dropped a moment ago.
    Tap("MyTeamInfo/EditButton");
    Seconds(1);
    EXPECT_EQ(Shown("TeamEditPopup/TeamName"), "Tile Tamers");
    EXPECT_EQ(Shown("TeamEditPopup/TypeSelection/Selection"), "Open");

    // A refused save keeps the unsaved values on the card, and the saved team as it was.
    Typed(MyTeamInfoController::EventNameChanged, "Tile Tigers");
    // One refusal for the next EditTeam call; the later save is let through.
    Server().RefuseNext("EditTeam", 1709);
    Tap("TeamEditPopup/Save");
    Seconds(1);
    EXPECT_TRUE(Sees("That name is taken."));
    // The card keeps the name that was tried, while the cache and the server still hold the old
    // one. The short path is the card's label, and the one with TeamEditPopup is the popup's.
    EXPECT_EQ(Shown("TeamName"), "Tile Tigers");
    EXPECT_EQ(Cached()->Name, "Tile Tamers");
    EXPECT_EQ(ServerTeam()["name"].TryString(), "Tile Tamers");
    Seconds(3);
    // Opening the popup and closing it again discards the values kept from the refused save, and
    // the card returns to the saved name.
    Tap("MyTeamInfo/EditButton");
    Tap("TeamEditPopup/CloseEditButton");
    Frames(2);
    EXPECT_EQ(Shown("TeamName"), "Tile Tamers");

    // An accepted one is the team's, and the region that the edit does not send stays.
    Tap("MyTeamInfo/EditButton");
    Typed(MyTeamInfoController::EventNameChanged, "Tile Tigers");
    Typed(MyTeamInfoController::EventDescriptionChanged, "Roar.");
    Tap("TeamEditPopup/Save");
    // The cached name changes after the hub has accepted the edit, so this waits for the answer as
    // well.
    ASSERT_TRUE(RunUntil([&] { return Cached()->Name == "Tile Tigers"; }));
    EXPECT_EQ(Cached()->Description(), "Roar.");
    EXPECT_EQ(Shown("TeamDescription"), "Roar.");
    const Json saved = ServerTeam();
    EXPECT_EQ(saved["name"].TryString(), "Tile Tigers");
    EXPECT_EQ(saved["region"].TryString(), "GB");
    // The save must not leave the cache and the edit sharing one object, or this later typing
    // would rename the saved team without a save.
    Typed(MyTeamInfoController::EventNameChanged, "Tile Lions");
    EXPECT_EQ(Cached()->Name, "Tile Tigers") << "the saved team is no longer the one being edited";
}

TEST_F(MyTeamInfoTest, TheCardOffersToLeaveOrDeleteAsTheTeamAndThePlayersRoleAllow) {
    using enum TeamMemberRole;
    // An owner who is alone may delete the team, while one with members must first find a new
    // leader and gets no Yes. Others may simply leave. The last two rows also try counts out of
    // range: 57 is shown as 50 and -3 as 0.
    const struct {
        std::vector<TeamMemberRole> Roles; // the player's first
        int TotalMembers;
        const char* Members;
        const char* Button;
        const char* Question;
        bool Yes, Edit;
    } cases[] = {
        {{Owner}, 1, "1/50", "Remove", "delete your team?", true, true},
        {{Owner, Member}, 2, "2/50", "Leave", "needs a leader", false, true},
        {{Member, Owner}, 57, "50/50", "Leave", "leave your team?", true, false},
        {{Admin, Admin}, -3, "0/50", "Leave", "leave your team?", true, false},
    };
    for (const auto& expected : cases) {
        // Names the running case in failure messages by its member count.
        SCOPED_TRACE(expected.Members);
        auto team = std::make_shared<TeamsData>();
        team->TeamId = 7;
        team->Name = "Owls";
        // Set apart from the list of members: in the third case it says 57 while the list holds
        // two, so the count shown comes from this field.
        team->TotalMembers = expected.TotalMembers;
        for (size_t index = 0; index < expected.Roles.size(); ++index)
            team->Members->push_back({.UserData = std::make_shared<UserData>(index == 0 ? Me() : "AB00000009"),
                                      .Tickets = 40,
                                      .Role = expected.Roles[index]});
        // The made-up team replaces the cached one on the client alone, as the window is opened
        // from the cache.
        Get<Library>().Get<TeamCacheData>()->MyTeamData = team;
        Get<Library>().Get<Currencies>()->Tickets = 25;
        OpenInfo();
        EXPECT_EQ(Shown("TeamMemberCount"), expected.Members);
        // The player's 25 current tickets stand in for the 40 on their member record: 25 when
        // alone, and 25 + 40 = 65 with one mate.
        EXPECT_EQ(Shown("TeamTickets"), expected.Roles.size() == 1 ? "25" : "65") << "the player's own tickets count";
        EXPECT_EQ(Shown("TotalChipsCalled"), "0");
        EXPECT_EQ(Find("MyTeamInfo/EditButton").IsActiveInHierarchy(), expected.Edit);
        EXPECT_EQ(Shown("LeaveButtonText"), expected.Button);
        Tap("MyTeamInfo/LeaveButton");
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::SimpleConfirmDialog); }));
        Seconds(1);
        EXPECT_THAT(Find<Label>("SimpleConfirmDialog/Question").Text(), testing::HasSubstr(expected.Question));
        EXPECT_EQ(Find("SimpleConfirmDialog/Yes").IsActiveInHierarchy(), expected.Yes);
        // Without a Yes the dialog is a notice, and its remaining button reads "Close".
        if (!expected.Yes)
            EXPECT_EQ(Find<Label>("SimpleConfirmDialog/No/Text").Text(), "Close");
        Tap("SimpleConfirmDialog/No");
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::SimpleConfirmDialog); }));
        Get<UiOrchestrator>().Close<MyTeamInfoController>();
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::MyTeamInfo); }));
    }
    // The question was answered with No in each case, so nothing may have been sent.
    EXPECT_TRUE(Server().HubCalls("LeaveTeam").empty());
    EXPECT_TRUE(Server().HubCalls("DeleteTeam").empty());
}

TEST_F(MyTeamInfoTest, TheRequirementStepsThroughTheTiersThatThePlayersTicketsReach) {
    Join();
    BecomeOwner();
    // Falls between the tiers 100 and 200, so 100 is the highest that the player may ask for.
    Get<Library>().Get<Currencies>()->Tickets = 120;
    OpenInfo();
    Tap("MyTeamInfo/EditButton");
    Seconds(1);
    // Presses a button and returns the requirement then shown, so that a refused step shows up as
    // an unchanged value.
    const auto step = [&](const char* button) {
        Tap(Format("TeamEditPopup/TicketsSelection/{}", button));
        Frames(2);
        return Shown("TeamEditPopup/TicketsSelection/Selection");
    };
    // The tiers are 0, 50, 100, 200, ...
    EXPECT_EQ(step("Minus"), "0");
    EXPECT_TRUE(Sees("It can't go below zero."));
    EXPECT_EQ(step("Plus"), "50");
    EXPECT_EQ(step("Plus"), "100");
    EXPECT_EQ(step("Plus"), "100");
    EXPECT_TRUE(Sees("You can't ask for more tickets than you have."));
    EXPECT_EQ(step("Minus"), "50");
    // Steps in the popup are unsaved edits, so the cached team still asks for 0.
    EXPECT_EQ(Cached()->NumTicketsRequiredToJoin, 0);
}

TEST_F(MyTeamInfoTest, LeavingEmptiesTheTeamAndAClosedWindowTakesBackALeaveThatWaitsForTheHub) {
    Join();
    OpenInfo();
    // With the hub cut off, the request to leave stays in the client's queue and can still be
    // taken back.
    Server().Disconnect("/ws/realtime");
    Tap("MyTeamInfo/LeaveButton");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::SimpleConfirmDialog); }));
    Seconds(1);
    Tap("SimpleConfirmDialog/Yes");
    ASSERT_TRUE(RunUntil([&] { return !Get<ConnectionService>().Queue().empty(); }));
    // Closing the window has to withdraw the queued call, or the player would leave the team
    // later, long after walking away from the question.
    Get<UiOrchestrator>().Close<MyTeamInfoController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::MyTeamInfo); }));
    Frames(2);
    // Prints the method of a call that is still queued, which tells more than a failed check for
    // emptiness.
    for (const auto& queued : Get<ConnectionService>().Queue())
        ADD_FAILURE() << queued.Method;
    Server().Recover();
    // Time to connect again. A call that had survived in the queue would be sent now and show up
    // in the check below.
    Seconds(10);
    EXPECT_TRUE(Server().HubCalls("LeaveTeam").empty());
    EXPECT_TRUE(Teams().HasTeam());

    // Taken before leaving and read afterwards, so this same object has to be emptied; a new one
    // put in its place would not do.
    const TeamChatViewData& chat = *Get<TeamsController>().State().TeamChatData;
    // Gives the chat an entry to lose, so that the empty list at the end means something.
    Get<TeamsController>().SendChatMessage("Bye, all!");
    OpenInfo();
    Tap("MyTeamInfo/LeaveButton");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::SimpleConfirmDialog); }));
    Seconds(1);
    Tap("SimpleConfirmDialog/Yes");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::MyTeamInfo); }));
    EXPECT_FALSE(Teams().HasTeam());
    // Just the second attempt reached the server; the one taken back never did.
    EXPECT_EQ(Server().HubCalls("LeaveTeam").size(), 1);
    // The emptied chat still counts as initialized.
    EXPECT_TRUE(chat.Initialized);
    EXPECT_TRUE(chat.ChatEntryData->Items.empty()) << "the chat of the team that the player left";
}

} // namespace
