/*
 * Plays the friend features of the game against a test server, from invitations by code to the
 * ledger of friends, the bonuses paid for them, and the windows and badge that show them. Most
 * tests first change the server's data, then have the provider fetch the list, and let a second of
 * game time pass for the answer to arrive. Until both have happened the game still works with its
 * earlier list. The fixture's Heard collects the outcomes of operations, and Ledger reads the
 * friend connections kept in the game's library.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "server/Backend.h"
#include "social/friends/invites/InviteFriendsBadgeView.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/invites/InvitesAcceptedBonusController.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/search/SearchPanelComponent.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/window/MyFriendsController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// Hears the outcomes of friend operations.
struct Outcomes : IUserDataUpdated {
    // An operation can fail without naming a user; it is then noted with an empty id, as in the
    // pair {"", false} expected below.
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override {
        Heard.emplace_back(user ? user->UserId() : "", success);
    }
    std::vector<std::pair<std::string, bool>> Heard;
};

class FriendsTest : public GameTest {
protected:
    TestServer& Server() { return Device().Server(); }
    TlFriendProvider& Provider() { return Get<TlFriendProvider>(); }
    SocialService& Social() { return Get<SocialService>(); }
    /// Someone who joins after the player.
    std::string Newcomer(const std::string& name, const std::string& id = {}) { return Server().Newcomer(name, id); }
    /// Makes every request to the player, or from them, a friendship, and has the game hear of it.
    void BecomeFriends() {
        // The parameter ?1 stands in both conditions but is bound once, so links are accepted
        // whichever side asked.
        Server().Change([id = OwnId()](server::Backend& backend) {
            backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ?1 OR to_id = ?1", {id});
        });
        Provider().UpdateFriendsListFromServer();
        Seconds(1);
    }
    // Leaves the request waiting for the player's answer, where BecomeFriends would turn it into a
    // friendship.
    void Ask(const std::string& id) {
        Server().AskFirstPlayer(id);
        Provider().UpdateFriendsListFromServer();
        Seconds(1);
    }
    // Looks the connections up in the library on each call, so the result also holds good after an
    // update or a Restart.
    std::vector<std::shared_ptr<FriendConnection>> Ledger() {
        return FriendConnectionsExtensions::GetSafe(Get<Library>().Get<FriendConnections>());
    }
    std::string OwnId() { return Get<Library>().Get<MeUserData>()->UserId(); }

    // Operations are given a pointer to this listener and answer up to a second later, so it is a
    // member of the fixture and not a temporary.
    Outcomes Heard;
};

TEST_F(FriendsTest, AnInvitationByCodeAndItsAnswersChangeTheList) {
    const std::string quinn = Newcomer("Quinn", "QX12345678");
    // The code is given in lower case, and the request below must carry it in upper case.
    Provider().InviteFriend(std::make_shared<UserData>("qx12345678"), &Heard);
    Seconds(1);
    const auto sent = Server().Requests("PUT", "/friends/code/send-invite/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::Parse(sent[0].Body), Json::Object({{"OtherId", "QX12345678"}}));
    EXPECT_EQ(Heard.Heard, (std::vector<std::pair<std::string, bool>>{{quinn, true}}));
    const auto entry = Social().GetUserData(quinn, "");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Relationship, UserRelationshipStatus::RequestSent);
    EXPECT_EQ(entry->GetName(), "Quinn");

    // A request that no longer fits the relationship fails at once, and nothing is sent.
    Server().ForgetRequests();
    // The entry is a request the player sent, so there is nothing to confirm. The failure is
    // reported within the call, before any time passes.
    Provider().ConfirmInvite(entry, &Heard);
    Social().AddFriend(entry, &Heard);
    EXPECT_EQ(Heard.Heard.back(), (std::pair<std::string, bool>{"", false}));
    // The two outcomes are the invitation and the failed confirmation; AddFriend added none of its
    // own.
    EXPECT_EQ(Heard.Heard.size(), 2u) << "adding someone already asked does nothing";
    Seconds(1);
    EXPECT_TRUE(Server().Requests("PUT", "/friends/").empty());

    Provider().CancelInvite(entry, &Heard);
    Seconds(1);
    EXPECT_EQ(Heard.Heard.back(), (std::pair<std::string, bool>{quinn, true}));
    EXPECT_FALSE(Social().GetUserData(quinn, "")) << "a stranger leaves the list";

    // Someone who asks is accepted, and then removed.
    Ask(quinn);
    // AddFriend goes by the relationship: it did nothing for a request already sent, and here it
    // accepts one that was received.
    Social().AddFriend(Social().GetUserData(quinn, ""), &Heard);
    Seconds(1);
    EXPECT_TRUE(Social().IsAFriendOfMine(quinn));
    Social().RemoveFriend(Social().GetUserData(quinn, ""), &Heard);
    Seconds(1);
    EXPECT_TRUE(Social().AllRelationships().empty());
}

TEST_F(FriendsTest, ARefusedListKeepsTheFriendsAndTheBotNeverShows) {
    Ask(Newcomer("Quinn"));
    // The spoiled answer must not replace or empty the list that the game already has, so Quinn is
    // still there afterwards.
    Server().Spoil(TestServer::Damage::WrongLeaves, "/friends/all/");
    Provider().UpdateFriendsListFromServer();
    Seconds(1);
    Server().Recover();
    EXPECT_EQ(Social().AllRelationships().size(), 1u);

    FriendList list;
    // Of four entries two remain: the one without a UserId is dropped, and so is the second "ab1",
    // which leaves the name "A".
    list.ReadJson(Json::Parse(R"([{"UserId": "ab1", "Name": "A"}, {"Name": "none"}, {"UserId": "ab1", "Name": "B"},
                                  {"UserId": "ab2", "Invited": 3, "Relationship": 3}])"));
    ASSERT_EQ(list.Friends.size(), 2u);
    EXPECT_EQ(list.Friends[0]->GetName(), "A");
    Get<Library>().GetBox<FriendList>()->SetValue(std::make_shared<FriendList>(list));
    // Asking for the friends also changes the stored list, which shrinks from two entries to one.
    EXPECT_EQ(Provider().AllFriends().size(), 1u);
    EXPECT_EQ(Get<Library>().Get<FriendList>()->Friends.size(), 1u) << "the bot is dropped from the list itself";
}

TEST_F(FriendsTest, TheFirstTwoFriendsAfterThePlayerAreSpecialAndThoseBeforeAreBlacklisted) {
    const std::string first = Newcomer("Rosalind"), second = Newcomer("Tessa"), third = Newcomer("Umberto");
    std::string older;
    Server().Change([&](server::Backend& backend) {
        // The lowest rowid belongs to someone who was in the world before the player.
        older = backend.Store.QueryOne("SELECT user_id FROM people ORDER BY rowid LIMIT 1")["user_id"].TryString();
    });
    for (const std::string& id : {older, first, second, third})
        Server().AskFirstPlayer(id);
    BecomeFriends();

    std::map<std::string, std::pair<bool, bool>> flags;
    for (const auto& connection : Ledger())
        flags[connection->UserId()] = {connection->Special, connection->Consumed};
    // The older friend is missing here although all four became friends; that one goes to the
    // blacklist checked next.
    EXPECT_EQ(flags, (std::map<std::string, std::pair<bool, bool>>{
                         {first, {true, true}}, {second, {true, true}}, {third, {false, false}}}));
    const auto& blacklist = Get<Library>().Get<FriendRewardBlacklistData>()->Blacklist;
    ASSERT_EQ(blacklist.size(), 1u);
    EXPECT_EQ(blacklist[0]->UserId(), older);

    // A ledger that holds an id twice keeps the later entry.
    auto duplicate = std::make_shared<FriendConnection>(first, "Again");
    // The entry is put straight into the stored ledger, past any check, and the next update of the
    // list has to clear it up.
    Get<Library>().Get<FriendConnections>()->Connections.push_back(duplicate);
    Provider().UpdateFriendsListFromServer();
    Seconds(1);
    EXPECT_EQ(Ledger().size(), 3u);
    // Comparing the pointers shows that the added object itself survived, and not the earlier
    // entry for the same id.
    EXPECT_EQ(Ledger().back(), duplicate);

    Restart();
    EXPECT_EQ(Ledger().size(), 3u) << "the ledger is saved";
    // The total counts the blacklisted friend too, so it is 4 while the ledger holds 3.
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TotalFriends, 4);
}

TEST_F(FriendsTest, TheInvitesAcceptedBonusPaysEachOfTheFirstTwoFriendsOnce) {
    std::vector<std::string> contexts;
    // The context and its number tell which of the two bonuses a gain of coins came from.
    Get<SignalBus>().Subscribe<CoinsGainedSignal>(this, [&](const CoinsGainedSignal& gained) {
        contexts.push_back(gained.Context.Context + " " + gained.Context.SubContext);
    });
    for (const char* name : {"Rosalind", "Tessa"})
        Server().AskFirstPlayer(Newcomer(name));
    BecomeFriends();

    auto& bonus = Get<InvitesAcceptedBonusController>();
    ASSERT_TRUE(bonus.ShowInvitesAcceptedBonus());
    Seconds(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::InvitesAcceptedBonus));
    const int64_t coins = Balance(CurrencyType::Coins);
    Tap("Collect");
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::InvitesAcceptedBonus)) << "the second friend's bonus follows";
    // The second bonus is tapped twice in a row, yet the contexts below must hold just one entry
    // for it.
    Tap("Collect");
    Tap("Collect");
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::InvitesAcceptedBonus));
    EXPECT_EQ(contexts,
              (std::vector<std::string>{"friend_invite_accepted_reward 1", "friend_invite_accepted_reward 2"}));
    EXPECT_GT(Balance(CurrencyType::Coins), coins);
    const auto claimed = Get<Library>().Get<InviteFriendsRewardData>();
    EXPECT_TRUE(claimed->FirstBonusRewardClaimed && claimed->SecondBonusRewardClaimed);
    // With HasShown cleared, the refusal has to come from the bonuses being claimed and not from
    // the window having been shown.
    bonus.HasShown = false;
    EXPECT_FALSE(bonus.ShowInvitesAcceptedBonus()) << "each bonus is paid once";
}

TEST_F(FriendsTest, TheSuperInviteWindowGivesWayToTheListAtTwoFriends) {
    auto& invites = Get<InviteFriendsService>();
    // No particular window is asked for, so the service picks one by the number of friends: the
    // bonus window now, and the list of friends further down, once there are two.
    Get<InviteFriendsService>().OpenController(UiBlueprintType::None);
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::InviteFriendsBonus));
    EXPECT_GT(invites.GetSuperInviteEnergyAmount(), 0);

    for (const char* name : {"Rosalind", "Tessa"})
        Server().AskFirstPlayer(Newcomer(name));
    BecomeFriends();
    EXPECT_EQ(invites.GetSuperInviteFriendCount(), 2);
    EXPECT_FALSE(invites.ShowBonus());
    // Reaching two friends does not close a window that is already open, so the test closes it by
    // hand.
    Tap("InviteFriendsBonus/Close");
    Seconds(1);
    // Its closing runs the slot machine's checks, which owe the bonus of the two friends first.
    ASSERT_TRUE(IsOpen(UiBlueprintType::InvitesAcceptedBonus));
    // Closed through the orchestrator without collecting, to clear the way for the window opened
    // next.
    Get<UiOrchestrator>().CloseController(Get<UiOrchestrator>().FindController(UiBlueprintType::InvitesAcceptedBonus));
    Seconds(1);
    invites.OpenController(UiBlueprintType::None);
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::InviteFriends));

    // The rows after the two friends, with the next one apart.
    const auto rows = Get<Library>().GetAll<SuperInviteRewardData>();
    EXPECT_EQ(rows.size(), 2u);
    const std::vector<TournamentRewardItemViewData> shown = InviteFriendsService::CreateRewardListShort(
        {{CurrencyType::Coins, 1'500'000}, {CurrencyType::ToolBoxRegular, 1}});
    // Large amounts are shortened for display: 1,500,000 becomes "1.5M".
    EXPECT_EQ(shown.front().Value, "1.5M");
    EXPECT_TRUE(invites.GetFriendsReward({{CurrencyType::ToolBoxRegular, 1}}).empty()) << "no building event runs";
}

TEST_F(FriendsTest, TheSearchPanelShowsTheWrongCodeUntilTheCodeChangesTwice) {
    const auto panel = Services().ResolveNew<SearchPanelComponent>();
    SearchPanelComponent& search = *panel;
    MyFriendsWindowViewData view;
    search.SetOpen(true);
    search.CodeChanged("QX-000-00000");
    search.OnSearchClick();
    Seconds(1);
    // The view data is a copy that changes when UpdateState fills it, while ViewState can be read
    // from the panel directly.
    search.UpdateState(view);
    EXPECT_EQ(search.ViewState(), SearchPanelComponent::State::IncorrectId);
    EXPECT_FALSE(view.SearchInvalidCodeData.Disabled);
    // The first change after a wrong code keeps the message, and the second one, a digit shorter
    // again, goes back to waiting for input.
    search.CodeChanged("QX-000-0000");
    EXPECT_EQ(search.ViewState(), SearchPanelComponent::State::IncorrectId);
    search.CodeChanged("QX-000-000");
    EXPECT_EQ(search.ViewState(), SearchPanelComponent::State::AwaitingInput);

    search.OnSearchClick();
    Seconds(1);
    // Counted from the result that the second before brought, this is longer than the two seconds
    // after which the code clears.
    Seconds(2.5f);
    search.UpdateState(view);
    EXPECT_EQ(view.SearchInputData.Text, "") << "the code clears two seconds after the result";

    auto& friends = Get<MyFriendsController>();
    Get<Library>().Get<MeUserData>()->SetUserId("AB12345678");
    // The code is grouped by two, three and five characters.
    EXPECT_EQ(friends.FormattedDeepLink(), "AB-123-45678");
}

TEST_F(FriendsTest, TheSearchPanelSaysThatThePlayersOwnCodeIsTheirOwn) {
    const auto panel = Services().ResolveNew<SearchPanelComponent>();
    SearchPanelComponent& search = *panel;
    MyFriendsWindowViewData view;
    search.SetOpen(true);
    Get<Library>().Get<MeUserData>()->SetUserId("AB12345678");
    // The player's own code has to be recognised with its dashes as well as in lower case without
    // them.
    for (const char* typed : {"AB-123-45678", "ab12345678"}) {
        search.CodeChanged(typed);
        search.OnSearchClick();
        Seconds(1);
        search.UpdateState(view);
        // The state is the same as for an unknown code, so just the two Disabled flags of the view
        // tell which message is shown.
        EXPECT_EQ(search.ViewState(), SearchPanelComponent::State::IncorrectId) << typed;
        EXPECT_FALSE(view.SearchOwnCodeData.Disabled) << typed;
        EXPECT_TRUE(view.SearchInvalidCodeData.Disabled) << typed;
        // Two changes are needed to leave the wrong code state, as the test above shows, before
        // the next spelling is typed.
        search.CodeChanged("");
        search.CodeChanged("");
    }
    // Searching for one's own code must not be recorded as an invitation.
    EXPECT_TRUE(Events("invited-by-user-id").empty());

    search.CodeChanged("QX-000-00000");
    search.OnSearchClick();
    Seconds(1);
    search.UpdateState(view);
    EXPECT_TRUE(view.SearchOwnCodeData.Disabled);
    EXPECT_FALSE(view.SearchInvalidCodeData.Disabled);
}

TEST_F(FriendsTest, TheFriendsListPutsRequestsFirstAndNumbersFriendsByTickets) {
    std::vector<std::string> ids;
    for (const char* name : {"Ann", "Ben", "Cal", "Dee", "Eve", "Fay", "Gus"})
        ids.push_back(Newcomer(name));
    Server().Change([&](server::Backend& backend) {
        // Tickets rise with the index, from 0 for Ann to 60 for Gus, in steps of ten.
        for (size_t index = 0; index < ids.size(); ++index)
            backend.Store.Query("UPDATE people SET tickets = ? WHERE user_id = ?", {int64_t(index) * 10, ids[index]});
    });
    for (size_t index = 0; index < 4; ++index)
        Server().AskFirstPlayer(ids[index]);
    // This has to come before the requests of Eve and Fay and the invitation to Gus, because it
    // accepts every request to or from the player.
    BecomeFriends();
    Ask(ids[4]);
    Ask(ids[5]);
    Provider().InviteFriend(std::make_shared<UserData>(ids[6]), &Heard);
    Seconds(1);

    Get<UiOrchestrator>().Open<MyFriendsController>();
    Seconds(1);
    std::vector<std::string> rows;
    // A row with a title is a heading; the others are written as the name and the position, which
    // is 0 for requests.
    for (const auto& row : Find("MyFriends").GetComponentInChildren<FriendEntryViewGroup>()->States)
        rows.push_back(row->FriendTitle    ? "friends"
                       : row->RequestTitle ? "requests"
                                           : Format("{} {}", row->User->GetName(), row->Position));
    // Received requests stand before the one sent, so Gus comes third although he has the most
    // tickets. Among the friends Dee leads with 30 tickets and Ann closes with 0.
    EXPECT_EQ(rows, (std::vector<std::string>{"requests", "Fay 0", "Eve 0", "Gus 0", "friends", "Dee 1", "Cal 2",
                                              "Ben 3", "Ann 4"}));
}

TEST_F(FriendsTest, TheToastOfASharedCodeCoversNoButtonOfTheWindow) {
    Get<UiOrchestrator>().Open<MyFriendsController>();
    Seconds(1);
    Tap("ShareCode");
    // The toast is looked at while it is still up, which the check of its visibility confirms.
    Seconds(0.5f);
    const SceneObject& toast = *Find("Toast").FindDeep("Face");
    ASSERT_TRUE(toast.IsActiveInHierarchy());
    int buttons = 0;
    for (const ButtonDelegate* button : Find("MyFriends").GetComponentsInChildren<ButtonDelegate>()) {
        // A hidden button cannot be covered in any way that matters, so its rectangle is left out.
        if (!button->Object().IsActiveInHierarchy())
            continue;
        ++buttons;
        EXPECT_FALSE(toast.WorldRect().Overlaps(button->Object().WorldRect())) << button->Object().Name();
    }
    // Without this count the test would also pass if the window had no visible buttons to compare.
    EXPECT_GE(buttons, 3) << "find, my code and log in";
}

TEST_F(FriendsTest, TheSidePanelOffersTheLivesOfTheNextInvitationOnceThePlayerRanOutOfSpinsTwice) {
    const auto shown = [this] {
        // The view is searched for on each call, since there may be none until the badge is first
        // needed.
        const auto badges = Root().GetComponentsInChildren<InviteFriendsBadgeView>();
        return !badges.empty() && badges.front()->Object().IsActiveInHierarchy();
    };
    // The columns of badges show beside the main mechanic's section.
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    EXPECT_FALSE(shown());
    Get<Library>().Get<GameStats>()->TotalTimesOutOfSpins = 2;
    // The signal gives the badge an occasion to look at the changed count.
    Get<SignalBus>().Fire<FriendListUpdatedSignal>();
    Seconds(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(Root().GetComponentsInChildren<InviteFriendsBadgeView>().front()->State.SpinAmount, 3);
    // Taps the screen at the middle of the badge, so it has to be reachable where it is drawn.
    Tap(Root().GetComponentsInChildren<InviteFriendsBadgeView>().front()->Object().WorldRect().Center());
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::InviteFriendsBonus));
}

} // namespace
