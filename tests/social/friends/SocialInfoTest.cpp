/*
 * Tests the window that tells of friend requests and of new friends, from the rows on the server
 * to the reward paid. Ask creates requests and BecomeFriends accepts them on the server; both then
 * update the friend list so that the game's records follow. Opened with true the window shows
 * requests, with false new friends. In the second form the connections in the ledger, and whether
 * they are consumed, decide who is still to be paid.
 */
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "server/Backend.h"
#include "social/friends/info/SocialInfoController.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/social/SocialService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

class SocialInfoTest : public GameTest {
protected:
    TestServer& Server() { return Device().Server(); }
    SocialInfoController& Info() { return Get<SocialInfoController>(); }
    // Returns the new ids in the order of the names. The list is fetched once, after the last
    // request is made, so the game learns of them together.
    std::vector<std::string> Ask(const std::vector<std::string>& names) {
        std::vector<std::string> ids;
        for (const std::string& name : names) {
            ids.push_back(Server().Newcomer(name));
            Server().AskFirstPlayer(ids.back());
        }
        Get<TlFriendProvider>().UpdateFriendsListFromServer();
        Seconds(1);
        return ids;
    }
    // Accepts the links of the first player in both directions, so the requests made by Ask before
    // it all become friendships at once.
    void BecomeFriends() {
        Server().Change([me = Get<Library>().Get<MeUserData>()->UserId()](server::Backend& backend) {
            backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ?1 OR to_id = ?1", {me});
        });
        Get<TlFriendProvider>().UpdateFriendsListFromServer();
        Seconds(1);
    }
    // Returned by reference, so entries a test inserts end up in the shared record that the window
    // and the service read.
    std::vector<std::shared_ptr<FriendConnection>>& Ledger() {
        return FriendConnectionsExtensions::GetSafe(Get<Library>().Get<FriendConnections>());
    }
    void Press(const char* event) { Info().GetWindow()->EventDispatcher().Dispatch({{}, "CLICK", event}); }
};

TEST_F(SocialInfoTest, FiveRequestsShowThreeFramesAndTheRestAsANumber) {
    Ask({"Milo", "Nell", "Otto", "Pim", "Quinn"});
    Get<UiOrchestrator>().Open<SocialInfoController>(true);
    Seconds(1);
    ASSERT_TRUE(Info().IsOpen());
    const SocialInfoWindowViewData& shown = Info().Shown();
    EXPECT_EQ(shown.SocialInfoUserData.size(), 3u);
    // Five requests less the three frames leave the 2 shown here, and the same 2 ends the sentence
    // below.
    EXPECT_EQ(shown.MorePeopleData, (SimpleUiTextViewData{"+2", false}));
    EXPECT_THAT(shown.SocialInfoData.Names, testing::EndsWith(" and 2 more want to be your friends!"));
    EXPECT_EQ(shown.SocialInfoData.AcceptButtonName, "Accept all");
    // With several requests the player can manage them but not decline from here. With a single
    // one it is the other way round.
    EXPECT_TRUE(shown.SocialInfoData.DisableDecline);
    EXPECT_FALSE(shown.SocialInfoData.DisableManage);

    Press("ACCEPT_ALL");
    Seconds(2);
    EXPECT_FALSE(Info().IsOpen());
    EXPECT_EQ(Get<SocialService>().Friends().size(), 5u) << "every request is accepted, not only those shown";
}

TEST_F(SocialInfoTest, OneRequestCanBeDeclined) {
    const auto ids = Ask({"Milo"});
    // Opens the window without being told which form to use, and returns whether it did.
    ASSERT_TRUE(Info().ShowSocial());
    Seconds(1);
    EXPECT_FALSE(Info().Shown().SocialInfoData.DisableDecline);
    EXPECT_TRUE(Info().Shown().SocialInfoData.DisableManage);
    EXPECT_EQ(Info().Shown().SocialInfoData.AcceptButtonName, "Accept");
    Press("DECLINE");
    Seconds(2);
    EXPECT_FALSE(Info().IsOpen());
    EXPECT_TRUE(Get<SocialService>().ReceivedRequests().empty());
    EXPECT_FALSE(Info().ShowSocial()) << "each form opens once a run";
}

TEST_F(SocialInfoTest, FriendsBeyondTheRewardRowsAreConsumedWithoutPay) {
    Ask({"Milo", "Nell", "Otto", "Pim"});
    BecomeFriends();
    ASSERT_EQ(Ledger().size(), 4u);
    // Milo and Nell are paid by the invites-accepted bonus. With five paid before them, Otto takes the last reward
    // row, and Pim none.
    for (int index = 0; index < 5; ++index) {
        // Padded to eight digits, the ids run from AB00000001 to AB00000005.
        auto paid = std::make_shared<FriendConnection>(Format("AB{:08}", index + 1));
        paid->Consumed = true;
        // Put in front, the five take the places 0 to 4 and push Milo to 5, Nell to 6, Otto to 7
        // and Pim to 8.
        Ledger().insert(Ledger().begin(), paid);
    }
    const int64_t coins = Balance(CurrencyType::Coins);
    // Only Otto and Pim count as new, since Milo and Nell belong to the other bonus.
    ASSERT_EQ(Get<SocialService>().NewFriends().size(), 2u);
    Get<UiOrchestrator>().Open<SocialInfoController>(false);
    Seconds(1);
    ASSERT_TRUE(Info().IsOpen());
    EXPECT_EQ(Info().Shown().SocialInfoData.AcceptButtonName, "Collect all");
    Press("ACCEPT_ALL");
    Seconds(1);
    // Pim is consumed as well, though unpaid, so he does not come up as a new friend again.
    EXPECT_TRUE(std::ranges::all_of(Ledger(), [](const auto& entry) { return entry->Consumed; }));
    EXPECT_GT(Balance(CurrencyType::Coins), coins);
    const auto claimed = Events("invite-normal-claimed");
    ASSERT_EQ(claimed.size(), 1u);
    // The event carries its details as a text that holds JSON, so it has to be parsed once more.
    const Json friends = Json::Parse(claimed[0].TryString())["Friends"];
    ASSERT_EQ(friends.Items().size(), 1u);
    // Place 7 is Otto, the only friend reported as paid.
    EXPECT_EQ(friends.Items()[0]["UserId"].TryString(), Ledger()[7]->UserId());
}

} // namespace
