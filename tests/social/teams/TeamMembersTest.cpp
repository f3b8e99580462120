/*
 * Drives the team windows of a running game against a scripted server and checks what players see,
 * what the client caches and what the server stores. A test prepares the server's store or the
 * cached team, opens a window through the orchestrator, sends a click event to that window and
 * lets time run until a condition holds. Results are read from the controllers' view data, the
 * labels on screen, the alerts gathered by the fixture, and the server's store and record of hub
 * calls. The player has to be in a team, joined or founded, before the helpers that read the
 * cached members are used.
 */
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "server/world/World.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/info/TeamInfoController.h"
#include "social/teams/invites/TeamsSocialInfoController.h"
#include "social/teams/members/TeamMemberActionPanel.h"
#include "social/teams/popups/TeamPopups.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

// The entries of a team's members, the panel of what may be done to one, and the card of a team.

namespace {

using Panel = TeamMemberActionPanelController;
using Role = server::World::Role;

// Alerts is only appended to during a test, so a text raised once stays found until the test ends.
// Two alerts that have to be told apart within one test therefore need different texts.
class TeamMembersTest : public GameTest {
protected:
    // Join counts on this team letting the player in without anybody confirming it.
    static constexpr int64_t Tamers = 101;

    void SetUp() override {
        GameTest::SetUp();
        Me = Get<Library>().Get<MeUserData>()->UserId();
        // Kept from the signal, a text can still be found after its toast has left the screen.
        Get<SignalBus>().Subscribe<ShowAlertSignal>(
            this, [this](const ShowAlertSignal& alert) { Alerts.push_back(alert.Alert); });
    }

    TeamsService& Teams() { return Get<TeamsService>(); }
    TestServer& Server() { return Device().Server(); }

    // Waits until the service knows the team, not merely until the hub replies, since the panels
    // and cards go by the service. A failed ASSERT_TRUE leaves this helper only; the calling test
    // goes on.
    void Join(int64_t team) {
        Get<TeamHubCalls>().JoinTeam({.TeamId = team}, {});
        ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == team; }));
    }
    /// The player founds a closed team of their own, with one scripted mate.
    int64_t Found(std::string& mate) {
        int64_t team = 0;
        Server().Change([&](server::Backend& backend) {
            backend.Store.Query("INSERT INTO teams (name, description, badge, type, tier, region, created_at) "
                                "VALUES ('Quiet Corner', '', 2, 1, 0, 'DE', ?)",
                                {backend.Now});
            // Read before the joins below, because last_insert_rowid() gives the row of the latest
            // insert, whatever table that went to.
            team = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
            server::World::Join(backend, team, Me, Role::Owner);
            mate = server::World::Newcomer(backend, "Pip");
            server::World::Join(backend, team, mate);
        });
        // The team was made on the server's side, so the client has to hear of it first; Refresh
        // then fetches the team for the cached copy that the tests open cards with. EXPECT_TRUE is
        // used because a fatal assertion can't stand in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == team; }));
        Refresh();
        return team;
    }
    /// As the teams screen does from time to time.
    void Refresh() {
        bool done = false;
        Teams().GetTeamData([&](bool ok, std::shared_ptr<TeamsData> team) {
            if (ok)
                Teams().UpdateMyTeamIfThisIsMyTeam(team);
            // Set for a failed fetch too, so that a failure ends the wait; the cached team is then
            // not updated here.
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    // Returns the first cached member with this role who is neither the player nor the one
    // excepted, or null when there is none. It reads the team cache without a check, so the player
    // must be in a team.
    std::shared_ptr<UserData> Member(TeamMemberRole role, const std::string& except = {}) {
        for (const TeamMemberData& member : *Teams().GetMyTeamCache()->Members)
            if (member.Role == role && member.UserData->UserId() != Me && member.UserData->UserId() != except)
                return member.UserData;
        return nullptr;
    }
    // Closes an earlier panel first, so that the one shown belongs to this user. The result refers
    // to the data of the panel now open and should be read before the next panel is opened.
    // Without an entry, the panel gets an empty reference and has no entry to update.
    const TeamMemberActionPanelViewData& OpenPanel(std::shared_ptr<UserData> user, Ref<TeamMemberEntry> entry = {}) {
        Get<UiOrchestrator>().Close<Panel>();
        Seconds(0.5f);
        Get<UiOrchestrator>().Open<Panel>(Panel::TeamMemberActionPanelParameters(entry, std::move(user)));
        Seconds(0.5f);
        EXPECT_TRUE(Get<Panel>().IsOpen());
        return *Get<Panel>().Shown();
    }
    // Sends the event straight to the window's dispatcher, past the button itself. This lets a
    // test send a press even where the view data hides the button, as with joining from the card
    // of the player's own team, and check that the controller refuses it.
    template <class Controller>
    void Press(std::string_view event, std::any data = {}) {
        Get<Controller>().GetWindow()->EventDispatcher().Dispatch({std::move(data), "CLICK", std::string(event)});
    }
    /// As the panel's buttons send it: with the panel's data.
    void PressOnPanel(std::string_view event) { Press<Panel>(event, Get<Panel>().Shown()); }
    bool Shows(const std::string& text) { return Sight(*this).Sees({.Text = text, .Quoted = true}); }
    /// A toast, by its signal or on screen.
    bool Alerted(const std::string& text) {
        // Gives an alert caused by the press just before two frames to arrive.
        Frames(2);
        if (std::ranges::find(Alerts, text) != Alerts.end())
            return true;
        // Catches a text that is on screen but didn't come with the signal.
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label) == text)
                return true;
        return false;
    }
    // Collected anew from the window on each call, so the card must be open. An entry may not have
    // been filled yet, which is why the searches test State before they use it.
    std::vector<TeamMemberEntry*> Entries() {
        return Get<TeamInfoController>().GetWindow()->Object().GetComponentsInChildren<TeamMemberEntry>();
    }
    // The child may lie at any depth, but it must exist and carry a label, as neither is checked.
    static std::string Read(TeamMemberEntry& entry, std::string_view child) {
        return Sight::Reading(*entry.Object().FindDeep(child)->GetComponent<Label>());
    }

    TeamsSocialInfoController& Popup() { return Get<TeamsSocialInfoController>(); }
    /// A scripted loner asks to join the team, and the teams screen has heard of it.
    std::string Applicant(int64_t team) {
        Server().Change([&](server::Backend& backend) {
            server::Peers::Make(backend, "", "AskToJoin", Json::Object({{"Team", team}}));
        });
        // The request reaches the cached members through a fetch of the team, so the server gets
        // half a second before Refresh asks for it.
        Seconds(0.5f);
        Refresh();
        // Takes the first one waiting. An earlier applicant has to be confirmed or refused before
        // this is called again, or their id would be returned in place of the new one.
        for (const TeamMemberData& member : *Teams().GetMyTeamCache()->Members)
            if (member.Role == TeamMemberRole::WantsToJoin)
                return member.UserData->UserId();
        ADD_FAILURE() << "nobody asked to join";
        return {};
    }
    // No fetch follows here: the half second is for the invitation to reach the client by itself,
    // where it turns up in ReceivedInvites.
    void InviteFrom(int64_t team) {
        Server().Change([&](server::Backend& backend) {
            server::Peers::Make(backend, "", "InviteToTeam", Json::Object({{"For", Me}, {"Team", team}}));
        });
        Seconds(0.5f);
    }
    // Sets the count in the client's Library; the server's store isn't touched.
    void SetTickets(int tickets) { Get<Library>().Get<Currencies>()->Tickets = tickets; }
    // The congratulations are an area within the popup and not a window of their own, so the popup
    // is still open when this turns true.
    bool Congratulates() const { return !Get<TeamsSocialInfoController>().Shown().CongratsAreaView.Disabled; }

    std::string Me;
    std::vector<std::string> Alerts;
};

/// Kick, report, grant and remove, as shown: "KRGX", with "-" for a hidden one.
std::string Buttons(const TeamMemberActionPanelViewData& panel) {
    // The flags mean hidden, so a true one gives the dash. An owner looking at a plain member has
    // only RevokeAdminDisabled set and reads "KRG-"; once that member is an admin, the last two
    // swap to "KR-X".
    return std::string{panel.KickDisabled ? '-' : 'K', panel.ReportDisabled ? '-' : 'R',
                       panel.GrantAdminDisabled ? '-' : 'G', panel.RevokeAdminDisabled ? '-' : 'X'};
}

// Runs through pairs of roles by changing the cached team alone. The server isn't asked to change
// a role, so the buttons have to follow from the client's cache and the two players' teams.
TEST_F(TeamMembersTest, ThePanelOffersWhatThePlayersRoleAllowsOverTheOther) {
    const auto loner = std::make_shared<UserData>("XX12345678");
    EXPECT_EQ(Buttons(OpenPanel(loner)), "-R--") << "no team either side is no same team";
    Join(Tamers);
    const auto me = std::static_pointer_cast<UserData>(Get<Library>().Get<MeUserData>());
    const auto owner = Member(TeamMemberRole::Owner);
    auto admin = Member(TeamMemberRole::Admin);
    const auto member = Member(TeamMemberRole::Member);
    // The team may come without an admin, in which case a second plain member is promoted in the
    // cache. Excepting the first keeps admin and member two different people, which the table
    // below needs.
    if (!admin) {
        admin = Member(TeamMemberRole::Member, member->UserId());
        Teams().SetRoleLocally(admin->UserId(), TeamMemberRole::Admin);
    }
    auto outsider = std::make_shared<UserData>("XX87654321");
    // Any id other than that of the joined team, 101, makes this user an outsider, over whom even
    // an owner can do no more than report.
    outsider->TeamId = 102;
    ASSERT_TRUE(owner && admin && member);

    // The rules in the table: nothing is offered over oneself, and anyone else can be reported. An
    // admin can kick plain members but not the owner or another admin. Only an owner changes admin
    // rights, and is offered either the grant or the removal, depending on the role the other has
    // now.
    const struct {
        TeamMemberRole Mine;
        std::shared_ptr<UserData> Target;
        const char* Shown;
    } cases[] = {
        {TeamMemberRole::Member, me, "----"},      {TeamMemberRole::Member, owner, "-R--"},
        {TeamMemberRole::Member, member, "-R--"},  {TeamMemberRole::Admin, admin, "-R--"},
        {TeamMemberRole::Admin, owner, "-R--"},    {TeamMemberRole::Admin, member, "KR--"},
        {TeamMemberRole::Admin, outsider, "-R--"}, {TeamMemberRole::Owner, me, "----"},
        {TeamMemberRole::Owner, admin, "KR-X"},    {TeamMemberRole::Owner, member, "KRG-"},
        {TeamMemberRole::Owner, outsider, "-R--"},
    };
    for (const auto& test : cases) {
        // Set afresh for each row, so that no row depends on the one before it.
        Teams().SetRoleLocally(Me, test.Mine);
        const TeamMemberActionPanelViewData& panel = OpenPanel(test.Target);
        EXPECT_EQ(Buttons(panel), test.Shown) << ToString(test.Mine) << " on " << test.Target->GetName();
        EXPECT_EQ(panel.TeamMemberName, test.Target->GetName());
    }
}

// The steps build on each other: the grant makes the mate an admin, the refused removal leaves
// them one, and the kick needs them still in the team.
TEST_F(TeamMembersTest, AnOwnerGivesAndTakesAdminRightsAndRemovesAMemberThroughTheHub) {
    std::string mate;
    const int64_t team = Found(mate);
    Get<UiOrchestrator>().Open<TeamInfoController>(*Teams().GetMyTeamCache());
    // Two entries are the owner and the mate; the list is filled only once the card has its
    // members.
    ASSERT_TRUE(RunUntil([&] { return Entries().size() >= 2; }));
    TeamMemberEntry* entry = nullptr;
    for (TeamMemberEntry* shown : Entries())
        if (shown->State && shown->State->User->UserId() == mate)
            entry = shown;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->State->KickButton) << "the owner may remove anyone";

    // Granted from the entry: the server, the cached team and the entry all know it.
    OpenPanel(entry->State->User, entry);
    PressOnPanel(TeamMemberActionPanelView::EventButtonGrantAdminPressed);
    // No time has passed since the press, so the panel must show loading at once and not when the
    // reply comes.
    EXPECT_TRUE(Get<Panel>().Shown()->Loading);
    // A panel that closes by itself is the sign of success. Only after it are the server, the
    // cache and the entry compared.
    ASSERT_TRUE(RunUntil([&] { return !Get<Panel>().IsOpen(); }));
    EXPECT_EQ(server::World::RoleIn(Server().Backend(), team, mate), Role::Admin);
    EXPECT_TRUE(Teams().IsAdmin(mate));
    // The panel was given this entry when it opened, and so can update it.
    EXPECT_EQ(entry->State->Role, TeamMemberRole::Admin);
    EXPECT_TRUE(Alerted("This member is now an admin."));

    // A refused removal changes nothing and leaves the panel open.
    Server().RefuseNext("RemoveAdminRights", 1706);
    // Opened anew, the panel offers the removal in place of the grant, because the cached role has
    // changed.
    EXPECT_EQ(Buttons(OpenPanel(entry->State->User)), "KR-X");
    PressOnPanel(TeamMemberActionPanelView::EventButtonRemoveAdminPressed);
    // The wait is for the loading to end, since a refused call doesn't close the panel.
    ASSERT_TRUE(RunUntil([&] { return !Get<Panel>().Shown()->Loading; }));
    EXPECT_TRUE(Get<Panel>().IsOpen());
    EXPECT_TRUE(Teams().IsAdmin(mate));
    EXPECT_TRUE(Alerted("Only the team's leaders can do that."));

    // A kick asks first; "no" leaves all as it was, "yes" removes the mate.
    PressOnPanel(TeamMemberActionPanelView::EventButtonKickPressed);
    Seconds(0.5f);
    ASSERT_TRUE(Get<SimpleConfirmDialogController>().IsOpen());
    EXPECT_TRUE(Shows("Remove Pip from the team?"));
    Press<SimpleConfirmDialogController>("BTN_NO_PRESSED");
    Seconds(0.5f);
    // The panel outlives the "no", so the kick can be pressed again without opening it anew.
    EXPECT_TRUE(Get<Panel>().IsOpen());
    EXPECT_EQ(server::World::TeamOf(Server().Backend(), mate), team);
    PressOnPanel(TeamMemberActionPanelView::EventButtonKickPressed);
    Seconds(0.5f);
    Press<SimpleConfirmDialogController>("BTN_YES_PRESSED");
    ASSERT_TRUE(RunUntil([&] { return !Get<Panel>().IsOpen(); }));
    // Zero stands for a player without a team.
    EXPECT_EQ(server::World::TeamOf(Server().Backend(), mate), 0);
    EXPECT_TRUE(Alerted("Pip has left the team."));
}

TEST_F(TeamMembersTest, ATeamsCardShowsItsRecordAtOnceItsMembersOnceFetchedAndRefusesAJoinThatCannotBe) {
    TeamsData tamers;
    tamers.TeamId = Tamers;
    tamers.Name = "Tile Tamers";
    // As many as the card's limit of 50, so the join below is refused as full. The button is still
    // offered; the refusal comes on the press.
    tamers.TotalMembers = 50;
    tamers.Type = TeamJoinType::Open;
    // Holds back the answer, so that half a second after opening the card has its record but no
    // members yet.
    Server().Delay(1, "/api/teams/get/");
    Get<UiOrchestrator>().Open<TeamInfoController>(tamers);
    Seconds(0.5f);
    // This reference is kept across the fetch and read again afterwards, which counts on the
    // controller filling in the same view data and not putting another object in its place.
    const TeamInfoWindowViewData& shown = Get<TeamInfoController>().Shown();
    EXPECT_EQ(shown.TeamInfoViewData.Name, "Tile Tamers");
    EXPECT_FALSE(shown.LoadingMembers->Disabled);
    EXPECT_TRUE(shown.TeamMemberEntryData.empty());
    EXPECT_FALSE(shown.JoinOpenTeamButtonData.Disabled);
    EXPECT_TRUE(Shows("50/50"));
    EXPECT_TRUE(Shows("Open"));
    Press<TeamInfoController>("JOIN OPEN TEAM");
    EXPECT_TRUE(Alerted("This team is full."));

    ASSERT_TRUE(RunUntil([&] { return Get<TeamInfoController>().Shown().LoadingMembers->Disabled; }));
    ASSERT_FALSE(shown.TeamMemberEntryData.empty());
    // Once the members are there, the number on the card has to agree with the list, whatever
    // total the record gave.
    EXPECT_EQ(shown.TeamInfoViewData.NumMembers, static_cast<int>(shown.TeamMemberEntryData.size()));
    // Exactly one event: the fetch is recorded once, and the refused join adds none under this
    // name.
    EXPECT_THAT(Events("teams_data_request"),
                testing::ElementsAre(Json::Object({{"Success", true}, {"TeamName", "Tile Tamers"}})));
    Seconds(0.5f);
    // The first three wear medals; a long name is cut.
    const std::vector<TeamMemberEntry*> entries = Entries();
    // The fourth entry is needed to see one without a medal as well as the three with one.
    ASSERT_GE(entries.size(), 4U);
    for (TeamMemberEntry* entry : entries) {
        const int position = entry->State->Position;
        EXPECT_EQ(entry->Object().FindDeep("Medal")->IsActiveSelf(), position <= 3) << position;
        EXPECT_EQ(Read(*entry, "Position"), std::to_string(position));
    }
    // A copy, so that changing the user leaves the entry on screen alone.
    TeamMemberEntryViewData named = *entries[0]->State;
    named.User = std::make_shared<UserData>("XX00000001", "Thirteen Char");
    EXPECT_EQ(TeamMemberEntry::ShownName(named, Get<Library>()), "Thirteen Char");
    named.User = std::make_shared<UserData>("XX00000001", "Fourteen Chars");
    // Up to 13 characters are shown whole. This name has 14, so its first 13, "Fourteen Char", are
    // kept and two dots are added.
    EXPECT_EQ(TeamMemberEntry::ShownName(named, Get<Library>()), "Fourteen Char..");

    // Too few tickets for a team that asks for them.
    Get<UiOrchestrator>().Close<TeamInfoController>();
    Seconds(0.5f);
    // One place is left free, or the press would be refused for a full team before the tickets
    // mattered.
    tamers.TotalMembers = 49;
    // One more than the player has, the smallest shortfall.
    tamers.NumTicketsRequiredToJoin = Get<Library>().Get<Currencies>()->Tickets + 1;
    Server().Disconnect("/api/teams/get/");
    Get<UiOrchestrator>().Open<TeamInfoController>(tamers);
    Seconds(1);
    EXPECT_TRUE(Get<TeamInfoController>().Shown().LoadingMembers->Disabled) << "a failed fetch ends the loading";
    EXPECT_TRUE(Alerted("We couldn't reach our server. Please try again."));
    // The tickets are checked against the record the card was opened with, so the refusal works
    // although the fetch failed.
    Press<TeamInfoController>("JOIN OPEN TEAM");
    EXPECT_TRUE(Alerted("You need more tickets to join this team."));
}

TEST_F(TeamMembersTest, AnOpenTeamIsJoinedFromItsCardByOneRequestAndTheCardClosesOnTheAnswer) {
    // A closed team is asked through the request's confirmation, which the card gives way to.
    SetTickets(500);
    TeamsData owls;
    owls.TeamId =
        Server().Backend().Store.QueryOne("SELECT team_id FROM teams WHERE name = 'Night Owls'")["team_id"].TryLong();
    owls.Name = "Night Owls";
    owls.Type = TeamJoinType::Closed;
    Get<UiOrchestrator>().Open<TeamInfoController>(owls);
    ASSERT_TRUE(RunUntil([&] { return Get<TeamInfoController>().Shown().LoadingMembers->Disabled; }));
    // The type must still be closed after the fetch, because it decides what the same join event
    // does next: ask for confirmation or send the request at once.
    EXPECT_EQ(Get<TeamInfoController>().Shown().TeamInfoViewData.Type, TeamJoinType::Closed);
    Press<TeamInfoController>("JOIN OPEN TEAM");
    ASSERT_TRUE(RunUntil([&] { return !Get<TeamInfoController>().IsOpen(); }));
    EXPECT_TRUE(Server().HubCalls("JoinTeam").empty());
    // A closed team is asked only once the player confirms the request.
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TeamInviteConfirm); }));
    // Closing the confirmation must send nothing; the count of join calls at the end of the test
    // relies on it.
    Get<UiOrchestrator>().Close<TeamInviteConfirmController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TeamInviteConfirm); }));

    TeamsData tamers;
    tamers.TeamId = Tamers;
    tamers.Name = "Tile Tamers";
    tamers.Type = TeamJoinType::Open;
    tamers.TotalMembers = 49;
    Get<UiOrchestrator>().Open<TeamInfoController>(tamers);
    ASSERT_TRUE(RunUntil([&] { return Get<TeamInfoController>().Shown().LoadingMembers->Disabled; }));
    // Past the guard against hasty requests, which the fetches of the two cards count as.
    Seconds(static_cast<float>(Get<TeamsSettings>().SpamTimeSeconds) + 0.5f);
    // Both presses come before any time runs, so the second finds the first still on its way.
    Press<TeamInfoController>("JOIN OPEN TEAM");
    Press<TeamInfoController>("JOIN OPEN TEAM");
    EXPECT_FALSE(Get<TeamInfoController>().Shown().JoiningTeam->Disabled);
    ASSERT_TRUE(RunUntil([&] { return !Get<TeamInfoController>().IsOpen(); }));
    // Counted over the whole test: one call means that the closed team was never asked and that
    // the second press was dropped.
    EXPECT_THAT(Server().HubCalls("JoinTeam"), testing::SizeIs(1));
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
}

TEST_F(TeamMembersTest, ThePlayersOwnEntryFollowsTheirTicketsAndAPlayerInATeamMayNotJoinAnother) {
    std::string mate;
    Found(mate);
    Get<UiOrchestrator>().Open<TeamInfoController>(*Teams().GetMyTeamCache());
    ASSERT_TRUE(RunUntil([&] { return !Entries().empty(); }));
    // The button is hidden on the card of the player's own team. The join event is sent further
    // down all the same, to see the controller itself turn it away.
    EXPECT_TRUE(Get<TeamInfoController>().Shown().JoinOpenTeamButtonData.Disabled);
    Seconds(0.5f);
    TeamMemberEntry* mine = nullptr;
    // Besides belonging to the player, the entry must be active, since the search may also return
    // entries that aren't on display.
    for (TeamMemberEntry* entry : Entries())
        if (entry->State && entry->State->Me && entry->Object().IsActiveInHierarchy())
            mine = entry;
    ASSERT_NE(mine, nullptr);
    // Only the Library changes and the card isn't opened again, so the entry has to notice the new
    // count by itself.
    Get<Library>().Get<Currencies>()->Tickets += 1234;
    Seconds(0.2f);
    EXPECT_EQ(mine->State->TicketCount, Get<Library>().Get<Currencies>()->Tickets);
    EXPECT_EQ(Read(*mine, "Tickets"), NumberExtensions::PrettyString(mine->State->TicketCount));
    Press<TeamInfoController>("JOIN OPEN TEAM");
    EXPECT_TRUE(Alerted("You're already in a team."));
}

TEST_F(TeamMembersTest, ARefusedConfirmationClosesTheRequestWithoutCongratulatingAndClosingDeletesARequest) {
    std::string mate;
    const int64_t team = Found(mate);
    const std::string applicant = Applicant(team);
    // Changes the cached role only. The server still has the player as owner, so it can accept the
    // confirmation later on.
    Teams().SetRoleLocally(Me, TeamMemberRole::Member);
    EXPECT_FALSE(Popup().TryShowInvitesToYourTeam()) << "a plain member may not answer";
    Teams().SetRoleLocally(Me, TeamMemberRole::Owner);
    ASSERT_TRUE(Popup().TryShowInvitesToYourTeam());
    Seconds(0.5f);
    const std::string name = Teams().GetUserDataById(applicant, false)->GetName();
    EXPECT_TRUE(Shows(name + " would like to join Quiet Corner."));

    // Refuses a single call, which lets the second attempt below succeed.
    Server().RefuseNext("ConfirmJoin", 1703);
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventAcceptButtonPressed);
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventAcceptButtonPressed);
    // The popup shows its loader from the press until the answer, and closes when that is a
    // refusal.
    EXPECT_FALSE(Popup().Shown().Loader->Disabled);
    ASSERT_TRUE(RunUntil([&] { return !Popup().IsOpen(); }));
    EXPECT_FALSE(Congratulates());
    EXPECT_THAT(Server().HubCalls("ConfirmJoin"), testing::SizeIs(1)) << "a second press waits for the first";
    // The refusal leaves the request standing on the server, and so the popup can be shown for it
    // again.
    EXPECT_EQ(server::World::RoleIn(Server().Backend(), team, applicant), Role::WantsToJoin);

    // Asked again, the confirmation goes through.
    ASSERT_TRUE(Popup().TryShowInvitesToYourTeam());
    Seconds(0.5f);
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventAcceptButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return Congratulates(); }));
    EXPECT_TRUE(Shows(name + " is now a member of Quiet Corner."));
    EXPECT_EQ(server::World::RoleIn(Server().Backend(), team, applicant), Role::Member);
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventOkButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return !Popup().IsOpen(); }));

    // Closing the popup refuses the request, as rejecting does.
    const std::string next = Applicant(team);
    ASSERT_TRUE(Popup().TryShowInvitesToYourTeam());
    Seconds(0.5f);
    Press<TeamsSocialInfoController>("CLOSE");
    ASSERT_TRUE(RunUntil([&] { return !Popup().IsOpen(); }));
    // One in the whole test: neither the close after the refusal nor the OK after the
    // congratulations deleted a request.
    EXPECT_THAT(Server().HubCalls("DeleteJoin"), testing::SizeIs(1));
    EXPECT_EQ(server::World::RoleIn(Server().Backend(), team, next), Role::None);
}

TEST_F(TeamMembersTest, InvitationsWaitForTeamsToUnlockComeOneAtATimeAndAnAcceptThatHearsNothingLetsGo) {
    SetTickets(0);
    InviteFrom(Tamers);
    InviteFrom(102);
    // Invitations are received and kept while teams are locked; only showing them has to wait.
    ASSERT_THAT(Teams().ReceivedInvites, testing::SizeIs(2));
    EXPECT_FALSE(Popup().TryShowInvitesToOtherTeams()) << "teams are locked";
    EXPECT_FALSE(Popup().IsOpen());

    SetTickets(500);
    ASSERT_TRUE(Popup().TryShowInvitesToOtherTeams());
    Seconds(0.5f);
    EXPECT_TRUE(Shows(Teams().ReceivedInvites[0].Inviter.Name + " invites you to join Tile Tamers."));
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventRejectButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return !Popup().IsOpen(); }));
    // Rejecting takes the invitation off the list, which moves the second one, from team 102, to
    // the front.
    ASSERT_THAT(Teams().ReceivedInvites, testing::SizeIs(1));
    EXPECT_THAT(Server().HubCalls("DeleteInvite"), testing::SizeIs(1));

    // The other: its team cannot be fetched, so no answer comes, and the popup takes its buttons back.
    ASSERT_TRUE(Popup().TryShowInvitesToOtherTeams());
    Seconds(0.5f);
    // Copied now, because the list is empty once the invitation is accepted.
    const int64_t other = Teams().ReceivedInvites[0].Team.TeamId;
    EXPECT_EQ(other, 102);
    Server().Disconnect("/api/teams/get/");
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventAcceptButtonPressed);
    Seconds(2);
    EXPECT_TRUE(Popup().IsWaiting());
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventRejectButtonPressed);
    EXPECT_TRUE(Popup().IsOpen()) << "no reject while an answer is awaited";
    // Comes on top of the two seconds already waited, so the timeout has surely passed.
    Seconds(TeamsSocialInfoController::AnswerTimeoutSeconds);
    EXPECT_FALSE(Popup().IsWaiting());
    EXPECT_TRUE(Popup().Shown().Loader->Disabled);
    Server().Recover();
    // The popup has kept its invitation through the timeout, so the same one can be accepted now
    // that the server answers.
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventAcceptButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return Congratulates(); }));
    EXPECT_TRUE(Shows("You're now a member of " + Teams().GetMyTeamCache()->Name + "!"));
    EXPECT_EQ(Teams().GetMyTeamId(), other);
    EXPECT_TRUE(Teams().ReceivedInvites.empty());
    Press<TeamsSocialInfoController>(TeamsSocialInfoController::EventOkButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return !Popup().IsOpen(); }));
    // The new team's leader says welcome.
    ASSERT_TRUE(RunUntil([&] { return Get<UiOrchestrator>().IsControllerOpen(UiBlueprintType::TeamIntro); }));
    Get<UiOrchestrator>().Close<TeamIntroPopupController>();
    ASSERT_TRUE(RunUntil([&] { return !Get<UiOrchestrator>().IsControllerOpen(UiBlueprintType::TeamIntro); }));

    // A player in a team finds new invitations among the direct messages, not in this popup; a badge that is no
    // number shows the first.
    TeamInviteReceivedRequest invite{.Id = 99,
                                     .Team = {.TeamId = Tamers, .Name = "Tile Tamers", .Badge = "star"},
                                     .Inviter = {.UserId = "XX12345678", .Name = "Rex"}};
    // Put straight into the service, without the server, so that the badge can be a word.
    Teams().AddInviteIfTeamIsUnq(invite);
    EXPECT_FALSE(Popup().TryShowInvitesToOtherTeams());
    // With the cached team gone, the client takes the player for one without a team, and the same
    // invitation may be shown.
    Teams().ClearMyTeamCache();
    ASSERT_TRUE(Popup().TryShowInvitesToOtherTeams());
    Seconds(0.5f);
    // "star" can't be read as a number, so the badge falls back to 0.
    EXPECT_EQ(Popup().Shown().TeamBadge.BadgeId, 0);
}

TEST_F(TeamMembersTest, AMembersProfileOpensFromTheirEntryAndHandsItToThePanelAndAStrangerIsInvitedToTheTeam) {
    std::string mate;
    const int64_t team = Found(mate);
    Get<UiOrchestrator>().Open<TeamInfoController>(*Teams().GetMyTeamCache());
    ASSERT_TRUE(RunUntil([&] { return Entries().size() >= 2; }));
    // Held as a Ref because Press wraps it in std::any, which gives a value back only as the exact
    // type put in; a plain pointer would be another type.
    Ref<TeamMemberEntry> entry;
    for (TeamMemberEntry* shown : Entries())
        if (shown->State && shown->State->User->UserId() == mate)
            entry = shown;
    ASSERT_TRUE(entry);
    Press<TeamInfoController>(TeamMemberEntry::EventOpenUserInfoPressed, entry);
    auto& profile = Get<UserInfoController>();
    // The profile opens before its picture is there, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return profile.IsOpen() && !profile.Shown().ImageLoading; }));
    EXPECT_EQ(profile.Shown().User->UserId(), mate);
    EXPECT_TRUE(profile.Shown().InviteButtonData.Disabled) << "a mate already";
    EXPECT_FALSE(profile.Shown().ActionPanelButtonData.Disabled);
    EXPECT_FALSE(profile.Shown().SendMessageButtonData.Disabled);
    Press<UserInfoController>("OpenActionPanel");
    Seconds(0.5f);
    ASSERT_TRUE(Get<Panel>().IsOpen());
    EXPECT_EQ(Get<Panel>().Shown()->UserData->UserId(), mate);
    PressOnPanel(TeamMemberActionPanelView::EventButtonGrantAdminPressed);
    ASSERT_TRUE(RunUntil([&] { return !Get<Panel>().IsOpen(); }));
    // The entry went along from the card to the profile and on to the panel, which changed its
    // role.
    EXPECT_EQ(entry->State->Role, TeamMemberRole::Admin) << "the entry the profile came from";
    Get<UiOrchestrator>().Close<UserInfoController>();
    Seconds(0.5f);

    // A stranger with too few tickets is refused; with enough, invited.
    std::string stranger;
    Server().Change([&](server::Backend& backend) {
        stranger = server::World::Newcomer(backend, "Zed");
        backend.Store.Query("UPDATE people SET tickets = 5 WHERE user_id = ?", {stranger});
    });
    // Carries just an id and a name, so the ticket count that decides on the invitation has to
    // come from the server.
    const auto zed = std::make_shared<UserData>(stranger, "Zed");
    Get<UiOrchestrator>().Open<UserInfoController>(UserDataOfAStranger{zed});
    ASSERT_TRUE(RunUntil([&] { return profile.IsOpen() && !profile.Shown().ImageLoading; }));
    EXPECT_FALSE(profile.Shown().InviteButtonData.Disabled);
    EXPECT_FALSE(profile.Shown().SendMessageButtonData.Disabled) << "a player without a team";
    Press<UserInfoController>("SendInvite");
    EXPECT_TRUE(Alerted("This player needs more tickets to join your team."));
    // The client refuses by itself: nothing is sent to the hub.
    EXPECT_TRUE(Server().HubCalls("InviteToTeam").empty());
    Get<UiOrchestrator>().Close<UserInfoController>();
    Seconds(0.5f);
    Server().Change([&](server::Backend& backend) {
        backend.Store.Query("UPDATE people SET tickets = 500 WHERE user_id = ?", {stranger});
    });
    // Opened anew after the change in the store, so that the profile can work with the 500
    // tickets.
    Get<UiOrchestrator>().Open<UserInfoController>(UserDataOfAStranger{zed});
    ASSERT_TRUE(RunUntil([&] { return profile.IsOpen() && !profile.Shown().ImageLoading; }));
    Press<UserInfoController>("SendInvite");
    EXPECT_TRUE(profile.Shown().BigLoading);
    ASSERT_TRUE(RunUntil([&] { return !profile.IsOpen(); }));
    // The words of a friend request, which are sent from the same window.
    EXPECT_TRUE(Alerted(Localize("InviteSent")));
    // A row for this team and this user proves that the invitation reached the store and not only
    // the alert.
    EXPECT_FALSE(Server()
                     .Backend()
                     .Store.QueryOne("SELECT 1 FROM team_invites WHERE team_id = ? AND user_id = ?", {team, stranger})
                     .IsNull());
}

} // namespace
