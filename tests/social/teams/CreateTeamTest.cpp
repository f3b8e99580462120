/*
 * Drives the create tab of the teams screen the way a player would, by sending the form's events
 * and tapping its buttons, and reads the result from labels, the client's cache and the server's
 * database. The tests go from a form that refuses to submit, through the stepping of join type and
 * ticket requirement, to a created team that another player asks to join. They share a fixture
 * that leaves the player on the tab with 120 tickets, which bounds the requirement they can
 * choose. Input is followed by a few frames, since the form is read back from what it displays.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/regions/RegionSelectorWindow.h"
#include "social/teams/section/TeamsController.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A player without a team on the create tab of the teams screen.
class CreateTeamTest : public GameTest {
protected:
    CreateTeamTest() {
        // The requirement test counts on this amount: 120 reaches the steps 50 and 100 and no
        // further.
        Give(CurrencyType::Tickets, 120);
        Get<UiOrchestrator>().GoToSection(SectionIndex::Teams);
        Seconds(2);
        Get<TeamsController>().SwitchTab(TeamsTabType::Create);
        Seconds(1);
    }

    TeamsService& Teams() { return Get<TeamsService>(); }
    TestServer& Server() { return Device().Server(); }

    /// What the form's inputs send as the player types.
    void Typed(std::string_view event, std::string text) {
        // The name label is the sender even for the description event, so it is the event string
        // that tells which field has changed.
        UIViewExtensions::Send(Find<Label>("TabCreate/TeamName"), event, std::move(text), "");
        Frames(2);
    }
    void ChooseRegion(std::string code, std::string title) {
        auto region = std::make_shared<RegionEntryViewData>();
        region->Code = std::move(code);
        region->Title = std::move(title);
        // The signal is fired directly, without opening the region window, so the form sees the
        // choice and nothing else.
        Get<SignalBus>().Fire(RegionChosenSignal{region});
        Frames(2);
    }
    std::string Shown(std::string_view path) { return Find<Label>(Format("TabCreate/{}", path)).Text(); }
    // Readiness is read from the separate CreateOk object, because the Create button takes a tap
    // in either state and answers with the reason when something is missing.
    bool Ready() { return Find("TabCreate/CreateOk").IsActiveInHierarchy(); }
    /// Presses the create button, and waits for what it brings.
    void Create() {
        Tap("TabCreate/Create");
        Seconds(0.5f);
    }
    bool Sees(std::string_view text) const {
        // Searches the labels in sight for a part of their text, so a message is found without
        // naming the object that shows it.
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CreateTeamTest, EachMissingPieceKeepsTheButtonOffAndNamesItselfWhenPressed) {
    EXPECT_EQ(Shown("CreatePrice"), "500");
    EXPECT_FALSE(Ready());
    // Two characters are refused and three are enough: "Ow" brings the complaint about length,
    // while "Owl" moves the complaint on to the region.
    Typed("TEAM_NAME_CHANGED", "Ow");
    Create();
    EXPECT_TRUE(Sees("Your team needs a longer name."));
    Typed("TEAM_NAME_CHANGED", "Owl");
    EXPECT_FALSE(Ready());
    Seconds(3);
    Create();
    EXPECT_TRUE(Sees("Pick a region for your team."));
    ChooseRegion("GB", "United Kingdom");
    EXPECT_TRUE(Ready());
    EXPECT_EQ(Shown("RegionButtonText"), "United Kingdom");
    // One coin short of the price of 500. The balance is written straight into the data, so a name
    // is typed afterwards, before the button is checked again.
    Get<Library>().Get<Currencies>()->Coins = 499;
    Typed("TEAM_NAME_CHANGED", "Owls");
    EXPECT_FALSE(Ready()) << "too few coins";

    // A name that the server finds taken stays refused until it changes.
    Get<Library>().Get<Currencies>()->Coins = 5000;
    Typed("TEAM_NAME_CHANGED", "Tile Tamers");
    ASSERT_TRUE(Ready());
    Seconds(3);
    Create();
    EXPECT_TRUE(Sees("That name is taken."));
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Teams().HasTeam());
    // A refused creation must cost nothing, so the balance is still the 5000 set above.
    EXPECT_EQ(Balance(CurrencyType::Coins), 5000);
    Typed("TEAM_NAME_CHANGED", "Tile Tamers!");
    EXPECT_TRUE(Ready());

    // The chosen region outlasts a change of tab, and so does its name on the button.
    Get<TeamsController>().SwitchTab(TeamsTabType::Teams);
    // Two switches without a pause between them: the form has to restore its fields from what it
    // remembers.
    Get<TeamsController>().SwitchTab(TeamsTabType::Create);
    Seconds(1);
    EXPECT_EQ(Shown("RegionButtonText"), "United Kingdom");
    EXPECT_EQ(Shown("TeamName"), "Tile Tamers!");
}

TEST_F(CreateTeamTest, TheRequirementAndTheJoinTypeStepThroughTheirChoices) {
    // Returns both selections after a tap, such as "Open|50", so that a step in one also shows
    // that the other has not moved.
    const auto step = [&](const char* path) {
        Tap(Format("TabCreate/{}", path));
        Frames(2);
        return Format("{}|{}", Shown("TypeSelection/Selection"), Shown("TicketsSelection/Selection"));
    };
    EXPECT_EQ(step("TicketsSelection/Minus"), "Open|0");
    EXPECT_TRUE(Sees("It can't go below zero."));
    EXPECT_EQ(step("TicketsSelection/Plus"), "Open|50");
    EXPECT_EQ(step("TicketsSelection/Plus"), "Open|100");
    // The next step would ask for more than the 120 tickets held, so the value stays at 100 and an
    // alert explains why.
    EXPECT_EQ(step("TicketsSelection/Plus"), "Open|100") << "the player has 120 tickets";
    EXPECT_TRUE(Sees("You can't ask for more tickets than you have."));
    EXPECT_EQ(step("TypeSelection/Plus"), "Closed|100");
    EXPECT_EQ(step("TypeSelection/Minus"), "Open|100");
    EXPECT_EQ(step("TicketsSelection/Minus"), "Open|50");
    // The result is an index into the tiers, not a ticket count: 120 lies past 0, 50 and 100,
    // which makes index 2. Values below zero are held at 0 and very large ones at the last index,
    // 7.
    EXPECT_EQ(Get<TeamsController>().GetBracketFromTickets(120), 2);
    EXPECT_EQ(Get<TeamsController>().GetBracketFromTickets(-5), 0);
    EXPECT_EQ(Get<TeamsController>().GetBracketFromTickets(100'000), 7);
}

TEST_F(CreateTeamTest, ANewTeamIsTheServersAndThePlayersAndCostsItsPriceOnce) {
    std::vector<std::string> paid;
    // Subscribed before the team is created and limited to withdrawals, so the list holds one line
    // for a charge, and a second charge would break the comparison below.
    Get<SignalBus>().Subscribe<CurrencyChanged>(this, [&](const CurrencyChanged& changed) {
        if (changed.OperationType == CurrencyChanged::Type::Withdraw)
            paid.push_back(Format("{} {} {}", changed.Operation.Context.Context,
                                  ToString(changed.Operation.Currency.Type), changed.Operation.Currency.Count));
    });
    Typed("TEAM_NAME_CHANGED", "Owl Parliament");
    Typed("TEAM_DESCRIPTION_CHANGED", "We play late.");
    Get<SignalBus>().Fire(TeamBadgeChosenSignal{7});
    ChooseRegion("FR", "France");
    Tap("TabCreate/TypeSelection/Plus");
    Tap("TabCreate/TicketsSelection/Plus");
    Frames(2);
    Create();
    // The player owns a team some time after the tap, once the server has answered. On a timeout
    // the message tells how many CreateTeam calls the server had received, which separates a form
    // that never sent from an answer that never came.
    ASSERT_TRUE(RunUntil([&] { return Teams().HasTeam(); })) << Server().HubCalls("CreateTeam").size();
    const auto team = Teams().GetMyTeamCache();
    EXPECT_EQ(team->Name, "Owl Parliament");
    EXPECT_TRUE(Teams().IsOwner());
    EXPECT_EQ(Get<TeamsController>().SelectedTabType(), TeamsTabType::MyTeam);
    EXPECT_THAT(paid, ElementsAre("create-team Coins 500"));
    Json row;
    Server().Change([&](server::Backend& backend) {
        // Read from the server's own table, so the checks below cover what was sent and stored and
        // not just what the client believes.
        row = backend.Store.QueryOne("SELECT * FROM teams WHERE team_id = ?", {team->TeamId});
    });
    EXPECT_EQ(row["name"].TryString(), "Owl Parliament");
    EXPECT_EQ(row["description"].TryString(), "We play late.");
    EXPECT_EQ(row["badge"].TryInt(), 7);
    EXPECT_EQ(row["type"].TryInt(), static_cast<int>(TeamJoinType::Closed));
    // The tier is stored as the number of tickets, 50 after one step up, and not as the index of
    // the step.
    EXPECT_EQ(row["tier"].TryInt(), 50);
    EXPECT_EQ(row["region"].TryString(), "FR");
    EXPECT_THAT(Events("team_created"), ElementsAre(Json::Object({{"TeamId", team->TeamId},
                                                                  {"TeamName", "Owl Parliament"},
                                                                  {"BadgeId", 7},
                                                                  {"TeamRegion", "FR"},
                                                                  {"TeamJoinType", "Closed"},
                                                                  {"TeamRequirement", 50}})));
    // The next team starts afresh.
    Teams().ClearMyTeamCache();
    Get<TeamsController>().SwitchTab(TeamsTabType::Create);
    Seconds(1);
    EXPECT_EQ(Shown("TeamName"), "");
    EXPECT_EQ(Shown("TypeSelection/Selection"), "Open");

    // The world's players find the team, and ask to be let in.
    Restart();
    ASSERT_EQ(Get<TeamsService>().GetMyTeamId(), team->TeamId);
    std::vector<std::string> joined;
    // The bus is fetched anew after the restart, and the subscription comes before the peer acts,
    // so that the signal cannot pass unheard.
    Get<SignalBus>().Subscribe<TeamMemberAddedSignal>(
        this, [&](const TeamMemberAddedSignal& added) { joined.push_back(ToString(added.Member.Role)); });
    Server().Change([&](server::Backend& backend) {
        server::Peers::Make(backend, "", "AskToJoin", Json::Object({{"Team", team->TeamId}}));
    });
    ASSERT_TRUE(RunUntil([&] { return !joined.empty(); }));
    // The team was made Closed above, so the newcomer arrives as one who wants to join and not as
    // a member.
    EXPECT_THAT(joined, ElementsAre("WantsToJoin"));
}

} // namespace
