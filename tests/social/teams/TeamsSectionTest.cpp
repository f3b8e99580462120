/*
 * Drives the teams screen through its controller and checks what the player would see, against a
 * test server that can refuse calls, change its data and list the requests it got. GoToTeams opens
 * the section and waits for the browse list; most tests then join a team and read State, the view
 * data that the window shows. Send acts as the window's views by dispatching their events. Answers
 * come later, so tests wait with RunUntil before they check. Deposits gathers what the player is
 * paid from the moment of subscribing.
 */
#include "social/teams/section/TeamsController.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "server/Backend.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The teams screen against the server's world, whose largest team, "Tile Tamers", is open.
class TeamsSectionTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;

    TeamsSectionTest() {
        // Thirty tickets are more than the 20 that unlock teams. They are given before the
        // subscription, which keeps them out of Deposits, as tests compare that list whole.
        Give(CurrencyType::Tickets, 30);
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            Deposits.push_back(ToString(deposit.Operation.Currency.Type) + " " +
                               std::to_string(deposit.Operation.Currency.Count));
        });
    }

    TeamsController& Section() { return Get<TeamsController>(); }
    const TeamsWindowViewData& State() { return Section().State(); }
    TeamsService& Teams() { return Get<TeamsService>(); }
    TestServer& Server() { return Device().Server(); }

    void GoToTeams() {
        Get<UiOrchestrator>().GoToSection(3);
        // The section counts as open once the browse list has rows too, because tests read its
        // first row or look one up by name right after.
        ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == 3 && !TeamNames().empty(); }));
        Seconds(0.5f);
    }
    void Send(std::string_view subtype, std::any data = {}) {
        // The event goes straight to the window's dispatcher, so no button has to be visible. The
        // data must hold the very type that the listener expects: a search passes a std::string,
        // not a literal.
        Section().GetWindow()->EventDispatcher().Dispatch({std::move(data), "", std::string(subtype)});
        Frames();
    }
    std::vector<std::string> TeamNames() {
        std::vector<std::string> names;
        for (const auto& row : State().TabTeamsData->TeamEntryData)
            names.push_back(row->Name);
        return names;
    }
    /// The team of a row of the browse list, as its card has it.
    TeamsData BrowsedTeam(std::string_view name) {
        // The row gives no more than the id here; the full record is then asked for by that id. A
        // missing row throws at once, since a join without a team would fail far from the cause.
        const auto& rows = State().TabTeamsData->TeamEntryData;
        const auto row = std::ranges::find(rows, name, [](const auto& entry) { return entry->Name; });
        if (row == rows.end())
            throw std::runtime_error(Format("no row of {}", name));
        std::shared_ptr<TeamsData> team;
        Teams().GetTeamData((*row)->TeamId, [&](bool, std::shared_ptr<TeamsData> answer) { team = answer; });
        if (!RunUntil([&] { return team != nullptr; }))
            throw std::runtime_error("no team");
        // Handed out by value, as the team was at this moment. The test with the late answer
        // relies on this, since it counts from TotalMembers before the join.
        return team->Copy();
    }
    TeamsData SearchedTeam(const std::string& name) {
        std::shared_ptr<const std::vector<TeamsData>> teams;
        Teams().GetSearchTeam(name, [&](bool, std::shared_ptr<const std::vector<TeamsData>> answer) {
            // A failed search becomes an empty list, so that null keeps the one meaning "no answer
            // yet". The wait then ends at once and the empty list is reported as no team.
            teams = answer ? answer : std::make_shared<std::vector<TeamsData>>();
        });
        if (!RunUntil([&] { return teams != nullptr; }) || teams->empty())
            throw std::runtime_error(Format("no team {}", name));
        return teams->front();
    }
    bool Alerted(std::string_view text) const {
        // Looks for part of the text in the labels that can be seen anywhere on the screen, not
        // just in an alert. A text that the screen shows for another reason would also match.
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }
    /// The shown tab buttons, in the record's order: bingo, teams, create, chat, members, search.
    std::vector<bool> ShownButtons() {
        // The data says what is disabled, so each flag is turned round. The order matters, because
        // the tests compare the list by position.
        const TeamsWindowViewData& state = State();
        return {!state.TabButtonBingoEventData.Disabled, !state.TabButtonTeamsData.Disabled,
                !state.TabButtonCreateData.Disabled,     !state.TabButtonChatData.Disabled,
                !state.TabButtonMyTeamData.Disabled,     !state.TabButtonSearchData.Disabled};
    }

    std::vector<std::string> EnabledCanvases() {
        // Shows which tab is really drawn: the tests expect one name here, so a canvas left on
        // after a switch would fail them.
        std::vector<std::string> names;
        for (const Canvas* canvas : Find("Teams/Tabs").GetComponentsInChildren<Canvas>())
            if (canvas->IsEnabled())
                names.push_back(canvas->Object().Name());
        return names;
    }

    std::vector<std::string> Deposits;
};

TEST_F(TeamsSectionTest, APlayerWithoutATeamBrowsesAndOneWithATeamLandsOnItsMembers) {
    GoToTeams();
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::Teams);
    // Without a team the player has teams, create and search; with one, chat, members and search.
    EXPECT_THAT(ShownButtons(), ElementsAre(false, true, true, false, false, true));
    EXPECT_TRUE(State().SideButtonsData->Disabled);
    EXPECT_TRUE(State().TeamsLockedData->Disabled);
    EXPECT_TRUE(State().TabTeamsData->BonusAvalible);
    EXPECT_EQ(State().TabTeamsData->CoinRewardText.Text, "10,000");
    EXPECT_EQ(TeamNames().front(), "Tile Tamers");
    EXPECT_THAT(EnabledCanvases(), ElementsAre("TabTeamsCanvas"));

    // The card's join.
    const TeamsData tamers = BrowsedTeam("Tile Tamers");
    Section().JoinTeam(tamers);
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
    Seconds(1);
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::MyTeam);
    EXPECT_THAT(ShownButtons(), ElementsAre(false, false, false, true, true, true));
    EXPECT_FALSE(State().SideButtonsData->Disabled);
    EXPECT_THAT(EnabledCanvases(), ElementsAre("TabMyTeamCanvas"));
    // The whole join reward, in the order in which it is paid.
    EXPECT_THAT(Deposits, ElementsAre("Coins 10000", "Energy 20", "Rolls 5"));
    EXPECT_THAT(Events("team_joined"), testing::SizeIs(1));

    // The side's close, from the members to the chat and back.
    Send("CLOSE");
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::Chat);
    Send("CLOSE");
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::MyTeam);

    // Left, the section shows the teams to browse again; joining again pays nothing.
    bool kicked = false;
    // Leaving of one's own will is told by the same signal as being kicked. Subscribed before the
    // call, so that the signal cannot be missed.
    Get<SignalBus>().Subscribe<IHaveBeenKickedFromTeamSignal>(this, [&] { kicked = true; });
    Get<TeamHubCalls>().LeaveTeam({});
    ASSERT_TRUE(RunUntil([&] { return kicked; }));
    Frames(2);
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::Teams);
    EXPECT_FALSE(Teams().HasTeam());
    Seconds(3);
    Section().JoinTeam(tamers);
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
    Seconds(1);
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::MyTeam);
    // Still the three deposits of the first join, although the player has now joined twice.
    EXPECT_THAT(Deposits, testing::SizeIs(3)) << "paid once";
}

TEST_F(TeamsSectionTest, ARefusedJoinAlertsAndAClosedTeamOnlyRecordsTheRequest) {
    GoToTeams();
    const TeamsData tamers = BrowsedTeam("Tile Tamers");
    bool told = false, success = true;
    // The signal comes for a refused join as well as an accepted one, so told marks that an answer
    // came and success says which.
    Get<SignalBus>().Subscribe<OnJoinedTeam>(this, [&](const OnJoinedTeam& joined) {
        told = true;
        success = joined.Success;
    });
    Server().RefuseNext("JoinTeam", 1703);
    Section().JoinTeam(tamers);
    ASSERT_TRUE(RunUntil([&] { return told; }));
    Frames(2);
    EXPECT_FALSE(success);
    EXPECT_TRUE(Alerted("This team is full."));
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::Teams);
    EXPECT_TRUE(Deposits.empty());

    Seconds(3);
    // Reset, or the next wait would end at once on the answer to the first join.
    told = false;
    // A closed team answers a join with a request of its own: the player stays without a team.
    Server().Change([](server::Backend& backend) {
        // Changed in the server's own database. A tier of 0 reaches the client as
        // TeamJoinType::Closed, which is checked below before the join depends on it.
        backend.Store.Query("UPDATE teams SET tier = 0 WHERE name = ?", {"Wallpaper Crew"});
    });
    const TeamsData crew = SearchedTeam("Wallpaper Crew");
    ASSERT_EQ(crew.Type, TeamJoinType::Closed);
    Section().JoinTeam(crew);
    ASSERT_TRUE(RunUntil([&] { return told; }));
    Frames(2);
    // Success here means that the request was taken, not that the player is in: there is no team,
    // no reward and no change of tab.
    EXPECT_TRUE(success);
    EXPECT_FALSE(Teams().HasTeam());
    EXPECT_EQ(Section().SelectedTabType(), TeamsTabType::Teams);
    EXPECT_TRUE(Deposits.empty());
    // One event for the two attempts together, though neither put the player in a team.
    EXPECT_THAT(Events("team_joined"), testing::SizeIs(1));
}

TEST_F(TeamsSectionTest, TheBrowseListIsCachedForAWhileAndTheSearchNeedsThreeLetters) {
    GoToTeams();
    // Opening the section has already asked for the list, so the record is emptied to count from
    // here.
    Server().ForgetRequests();
    Section().UpdateTeamsData(Section().SelectedFilter(), false);
    Frames(3);
    EXPECT_TRUE(Server().Requests("PUT", "/api/teams/browse").empty()) << "within the cache's time";
    // Moves the clock past the time for which the list is kept, without running the game for two
    // minutes. The same call as before now has to reach the server.
    Device().Clock().Advance(TimeSpan::FromSeconds(121));
    Section().UpdateTeamsData(Section().SelectedFilter(), false);
    ASSERT_TRUE(RunUntil([&] { return Server().Requests("PUT", "/api/teams/browse").size() == 1; }));
    for (const auto& row : State().TabTeamsData->TeamEntryData)
        EXPECT_GT(row->MembersCount, 0);

    Section().SwitchTab(TeamsTabType::Search);
    // Two letters are turned down on the client: the alert shows and no request is sent.
    Send(TeamsSearchView::EventSearchPressed, std::string("ab"));
    EXPECT_TRUE(Alerted("Type at least three letters."));
    EXPECT_TRUE(Server().Requests("PUT", "/api/teams/search").empty());
    // Part of the name is enough to find "Tile Tamers".
    Send(TeamsSearchView::EventSearchPressed, std::string("Tamers"));
    ASSERT_TRUE(RunUntil([&] { return !State().TabSearchData->SearchedTeamsData.empty(); }));
    EXPECT_EQ(State().TabSearchData->SearchedTeamsData.front()->Name, "Tile Tamers");
    EXPECT_FALSE(State().TabSearchData->SearchedTeamsData.front()->ShowOpenButton);
    Seconds(3);
    Send(TeamsSearchView::EventSearchPressed, std::string("zzzqqq"));
    ASSERT_TRUE(RunUntil([&] { return Alerted("No team goes by that name."); }));

    // Letters count as other platforms count them: a character beyond U+FFFF counts twice.
    Seconds(3);
    Send(TeamsSearchView::EventSearchPressed, std::string("\u00e9\u00e9"));
    Frames(2);
    // The two are the searches for "Tamers" and "zzzqqq". The pair of accented letters takes four
    // bytes in UTF-8 but counts as two, so it is turned down.
    EXPECT_EQ(Server().Requests("PUT", "/api/teams/search").size(), 2) << "two letters, however many bytes";
    // One for the accented letter and two for the emoji make three, which is just enough, so a
    // third request goes out.
    Send(TeamsSearchView::EventSearchPressed, std::string("\u00e9\U0001F600"));
    ASSERT_TRUE(RunUntil([&] { return Server().Requests("PUT", "/api/teams/search").size() == 3; }));
}

TEST_F(TeamsSectionTest, TheMemberListShowsWhoIsOnlineFirstAndFollowsTheTeam) {
    GoToTeams();
    const TeamsData tamers = BrowsedTeam("Tile Tamers");
    Section().JoinTeam(tamers);
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
    Seconds(1);

    // Returns a copy, so the iterators into shown stay valid when the screen's data changes later.
    const auto rows = [&] { return State().TabMyTeamData->MyTeamEntryData; };
    const auto team = Teams().GetMyTeamCache();
    const int total = team->TotalMembers;
    const auto shown = rows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().Title, "Online:");
    const auto membersTitle = std::ranges::find(shown, std::string("Members"), &TeamMemberRowViewData::Title);
    ASSERT_NE(membersTitle, shown.end());
    // The list is a title, the online members, a second title and then the members. With 3 online
    // of 20, "Members" stands at index 4, so online = 4 - 1 = 3, and of 25 rows 25 - 4 - 1 = 20
    // follow it.
    const auto online = membersTitle - shown.begin() - 1;
    EXPECT_EQ(shown.end() - membersTitle - 1, total) << "every member, online or not";
    // A member who is online has a row in both parts; the one up here carries no position.
    for (auto row = shown.begin() + 1; row != membersTitle; ++row)
        EXPECT_TRUE(row->MemberData->Online && row->MemberData->NoPosition);
    EXPECT_EQ(State().TabMyTeamData->OnlineData->Text, Format("{}/{}", online, total));
    EXPECT_EQ(std::count_if(membersTitle + 1, shown.end(), [](const auto& row) { return row.MemberData->Me; }), 1)
        << "the player is listed once among the members";

    // Picks someone other than the player: the first member, or the last if the first is the
    // player. This needs a team of at least two.
    const std::string leaving = team->Members->front().UserData->UserId() == Get<Library>().Get<MeUserData>()->UserId()
                                    ? team->Members->back().UserData->UserId()
                                    : team->Members->front().UserData->UserId();
    // Fired by hand, without the server. The checks follow with no frame between, so the count in
    // the cache and the text on the screen must both change while the signal is handled.
    Get<SignalBus>().Fire(TeamMemberRemovedSignal{leaving});
    EXPECT_EQ(Teams().GetMyTeamCache()->TotalMembers, total - 1);
    EXPECT_EQ(State().TabMyTeamData->MemberCount, Format("{}/50", total - 1));
    // The id of a member who left is kept in PastUsers.
    EXPECT_TRUE(Teams().PastUsers.contains(leaving));
}

TEST_F(TeamsSectionTest, AJoinWhoseAnswerComesAfterTheHubsNewsStillListsThePlayer) {
    // The hub tells the team, and the team's record is fetched, before the join's own answer arrives.
    GoToTeams();
    const TeamsData tamers = BrowsedTeam("Tile Tamers");
    // The outer optional tells whether the answer has come, the inner one what it was. An empty
    // reply still sets the outer one, so the wait below cannot take it for silence.
    std::optional<std::optional<SimpleServerResponseObject>> held;
    // Takes the reply away from the section and keeps it, so that the test decides when the
    // section hears of it.
    ASSERT_TRUE(Section().JoinTeamCustomResponse(
        tamers, [&](std::optional<SimpleServerResponseObject> reply) { held = std::move(reply); }));
    ASSERT_TRUE(RunUntil([&] { return held.has_value() && Teams().GetMyTeamId() == Tamers; }));
    Seconds(1);
    // Delivered a second after the team is known, which turns the usual order round.
    Section().OnTeamJoinedResponse(*held);
    Frames(2);

    // One more than before the join. If the late answer added the player again, the count would be
    // 2 more and the player would be listed twice.
    const int total = tamers.TotalMembers + 1;
    EXPECT_EQ(Teams().GetMyTeamCache()->TotalMembers, total);
    EXPECT_EQ(State().TabMyTeamData->MemberCount, Format("{}/50", total));
    const auto shown = State().TabMyTeamData->MyTeamEntryData;
    const auto membersTitle = std::ranges::find(shown, std::string("Members"), &TeamMemberRowViewData::Title);
    ASSERT_NE(membersTitle, shown.end());
    EXPECT_EQ(std::count_if(membersTitle + 1, shown.end(), [](const auto& row) { return row.MemberData->Me; }), 1)
        << "the player is listed once among the members";
}

TEST_F(TeamsSectionTest, InTheBoardGameGroupTheJoinRewardIsOfferedOnceOnTheTeamsScreen) {
    Server().SetGroups({"board_game"});
    Restart();
    Give(CurrencyType::Tickets, 30);
    Deposits.clear();
    // The subscription made in the constructor belongs to the run before the restart, so the new
    // run needs its own. The group is set before that restart, and Deposits is cleared to hold
    // this run alone.
    Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
        Deposits.push_back(ToString(deposit.Operation.Currency.Type) + " " +
                           std::to_string(deposit.Operation.Currency.Count));
    });
    GoToTeams();
    Section().JoinTeam(BrowsedTeam("Tile Tamers"));
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
    Seconds(1);
    // This group gets team tokens in place of energy, and 2 rolls where the others get 5.
    EXPECT_THAT(Deposits, ElementsAre("Coins 10000", "TeamToken 100", "Rolls 2"));
    // Asking again for popups to claim must not pay again, so the count stays at three.
    Section().CheckClaimablePopups();
    EXPECT_THAT(Deposits, testing::SizeIs(3));
}

TEST_F(TeamsSectionTest, AMemberBackAfterMoreThanThreeSecondsReloadsTheTeamsHistory) {
    // Joins through the hub without opening the teams screen, and without a callback, since the
    // wait looks at the team id.
    Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, {});
    ASSERT_TRUE(RunUntil([&] { return Teams().GetMyTeamId() == Tamers; }));
    Seconds(2);
    Server().ForgetRequests();
    // Three seconds is not yet more than three, so no reload is due. The second that follows gives
    // a wrong request time to show up.
    Away(3);
    Seconds(1);
    EXPECT_TRUE(Server().Requests("PUT", "/api/teams/history").empty());
    Away(10);
    ASSERT_TRUE(RunUntil([&] { return Server().Requests("PUT", "/api/teams/history").size() == 1; }));
}

TEST_F(TeamsSectionTest, BelowTheTicketsThatUnlockTeamsTheSectionIsLocked) {
    // Brings the balance to exactly 5, whatever it was: with 30 tickets it gives -30 + 5 = -25.
    Give(CurrencyType::Tickets, -Balance(CurrencyType::Tickets) + 5);
    // The browse list loads behind the lock too, or this wait would fail.
    GoToTeams();
    EXPECT_FALSE(State().TeamsLockedData->Disabled);
    EXPECT_EQ(State().TeamsLockedData->UnlockText, "Collect 20 tickets to unlock teams.");
    EXPECT_TRUE(Alerted("Collect 20 tickets to unlock teams."));
    // 5 + 20 = 25 tickets reach the 20 needed. The lock is checked straight after the signal, so
    // the section has to look at the balance while handling it.
    Give(CurrencyType::Tickets, 20);
    Get<SignalBus>().Fire<VillageLevelIncreasedSignal>();
    EXPECT_TRUE(State().TeamsLockedData->Disabled);
}

} // namespace
