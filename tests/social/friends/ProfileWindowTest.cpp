/*
 * Drives the profile window for friends, strangers and the player's own record, against a test
 * server that can delay, refuse or recover its answers. Users are made on the server, brought into
 * the game by a friend list update, and then opened through the UiOrchestrator. Button presses go
 * in as window events, and the results are read from the controller's Shown data, the player's
 * record and the alerts collected on the way. The seconds waited decide which answers have arrived
 * when a check runs, so changing a wait can change what a test proves.
 */
#include "competition/trophies/TrophyService.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "server/Backend.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/social/SocialService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

// Records the text of each alert from SetUp on, so that a test can check what the player was told
// and also what was not said.
class ProfileWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Get<SignalBus>().Subscribe<ShowAlertSignal>(
            this, [this](const ShowAlertSignal& alert) { Alerts.push_back(alert.Alert); });
    }
    TestServer& Server() { return Device().Server(); }
    UserInfoController& Profile() { return Get<UserInfoController>(); }
    // Makes a newcomer a friend and returns the id. The newcomer sends a request, the link is
    // marked accepted directly in the server's store, and the list is fetched again, with a second
    // for the answer. The update accepts any open link of the first player, so a request left
    // pending on purpose would become a friendship too.
    std::string Friend(const std::string& name) {
        const std::string id = Server().Newcomer(name);
        Server().AskFirstPlayer(id);
        // The id is copied into the lambda when it is created, so the code running on the backend
        // does not have to reach into the game's library.
        Server().Change([me = Get<Library>().Get<MeUserData>()->UserId()](server::Backend& backend) {
            backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ?1 OR to_id = ?1", {me});
        });
        Get<TlFriendProvider>().UpdateFriendsListFromServer();
        Seconds(1);
        return id;
    }
    // Takes the record from the social service, so it shows what the last list update or a sent
    // request left there.
    std::shared_ptr<UserData> Known(const std::string& id) { return Get<SocialService>().GetUserData(id, ""); }
    void Press(const char* event) { Profile().GetWindow()->EventDispatcher().Dispatch({{}, "CLICK", event}); }

    std::vector<std::string> Alerts;
};

TEST_F(ProfileWindowTest, AFriendsProfileLoadsAndALateAnswerDoesNotShowUnderTheNextPlayer) {
    const std::string milo = Friend("Milo");
    const std::string nell = Friend("Nell");
    // The timeline: Milo is asked for at 0 s and answered at 2 s, Nell is asked for at 1 s and
    // answered at 3 s. The first checks run at 2.5 s, between the two answers, and the later ones
    // at 4.5 s.
    Server().Delay(2, "/api/profiles/extended/");
    Get<UiOrchestrator>().Open<UserInfoController>(Known(milo));
    Seconds(0.5f);
    Get<UiOrchestrator>().Close<UserInfoController>();
    Seconds(0.5f);
    Get<UiOrchestrator>().Open<UserInfoController>(Known(nell));
    Seconds(1.5f);
    // Milo's answer has come, and Nell's not yet.
    ASSERT_TRUE(Profile().IsOpen());
    // Still loading means that Milo's answer was not taken for Nell's, although her window was
    // open when it came.
    EXPECT_TRUE(Profile().Shown().ImageLoading);
    EXPECT_EQ(Profile().Shown().User->UserId(), nell);
    Seconds(2);
    EXPECT_FALSE(Profile().Shown().ImageLoading);
    EXPECT_EQ(Profile().Shown().User->UserId(), nell);
    EXPECT_EQ(Profile().Shown().User->GetName(), "Nell");
    EXPECT_TRUE(Profile().Shown().AddFriendButtonData.Disabled) << "Nell is a friend already";
    // Only the player's own profile offers a name change.
    EXPECT_TRUE(Profile().Shown().NameChangeButtonData.Disabled);
}

TEST_F(ProfileWindowTest, ALateFailureForAnotherPlayerLeavesTheShownProfileOpen) {
    const std::string milo = Friend("Milo");
    const std::string nell = Friend("Nell");
    Server().Delay(2, "/api/profiles/extended/");
    // Milo's request is to fail, and with the delay it does so 2 s after being sent, when Nell's
    // profile is already showing.
    Server().Disconnect("/api/profiles/extended/");
    Get<UiOrchestrator>().Open<UserInfoController>(Known(milo));
    Seconds(0.5f);
    Get<UiOrchestrator>().Close<UserInfoController>();
    // Called before Nell's request, so hers is answered promptly, while Milo's, already under way,
    // still fails.
    Server().Recover();
    Seconds(0.5f);
    Get<UiOrchestrator>().Open<UserInfoController>(Known(nell));
    Seconds(0.5f);
    // Nell must have finished loading before the failure arrives, or the checks after it would not
    // be about a profile on show.
    ASSERT_FALSE(Profile().Shown().ImageLoading);
    // Milo's failure comes now.
    Seconds(2);
    ASSERT_TRUE(Profile().IsOpen());
    EXPECT_EQ(Profile().Shown().User->UserId(), nell);
}

TEST_F(ProfileWindowTest, AFramesBadgeIsTheOneThePlayerWearsAndHiddenForOneUnknown) {
    const std::string milo = Friend("Milo");
    const std::string nell = Friend("Nell");
    Server().Change([&](server::Backend& backend) {
        backend.Store.Query("UPDATE people SET avatar_id = 5 WHERE user_id = ?", {milo});
        // No badge has the id 99, so the window has nothing to draw for Nell and must hide the
        // badge instead.
        backend.Store.Query("UPDATE people SET avatar_id = 99 WHERE user_id = ?", {nell});
    });
    Get<TlFriendProvider>().UpdateFriendsListFromServer();
    Seconds(1);
    // Makes sure the new badge id has come over with the friend list before the window is judged
    // by it.
    ASSERT_EQ(Known(milo)->AvatarBadgeId, 5);
    Get<UiOrchestrator>().Open<UserInfoController>(Known(milo));
    Seconds(1);
    // This refers into the data on show, so it is read before the window closes and opens for
    // Nell.
    const auto& crown = Profile().Shown().UserFrameData->AvatarBadgeData;
    EXPECT_FALSE(crown->Disabled);
    EXPECT_EQ(crown->AvatarBadgePath, (SpriteSheetAddress{"badges", "crown"}));
    Get<UiOrchestrator>().Close<UserInfoController>();
    Seconds(1);
    Get<UiOrchestrator>().Open<UserInfoController>(Known(nell));
    Seconds(1);
    EXPECT_TRUE(Profile().Shown().UserFrameData->AvatarBadgeData->Disabled);
}

TEST_F(ProfileWindowTest, APlayerWhoIsNoFriendOpensOnlyAsAStranger) {
    const std::string stranger = Server().Newcomer("Otto");
    Get<UiOrchestrator>().Open<UserInfoController>(std::make_shared<UserData>(stranger, "Otto"));
    Seconds(1);
    EXPECT_FALSE(Profile().IsOpen());
    // The same player is refused as plain UserData and accepted in this wrapper: the caller has to
    // say outright that a stranger is meant.
    Get<UiOrchestrator>().Open<UserInfoController>(UserDataOfAStranger{std::make_shared<UserData>(stranger, "Otto")});
    Seconds(1);
    ASSERT_TRUE(Profile().IsOpen());
    EXPECT_EQ(Profile().Shown().User->UserId(), stranger);
}

TEST_F(ProfileWindowTest, AFriendRequestIsSaidToBeSentOnlyWhenTheServerTookIt) {
    const std::string otto = Server().Newcomer("Otto");
    Server().Change([otto](server::Backend& backend) {
        backend.Store.Query("DELETE FROM team_members WHERE user_id = ?", {otto});
    });
    Get<UiOrchestrator>().Open<UserInfoController>(UserDataOfAStranger{std::make_shared<UserData>(otto, "Otto")});
    Seconds(1);
    ASSERT_FALSE(Profile().Shown().AddFriendButtonData.Disabled);

    Server().Force(500, "/api/friends/code/send-invite/");
    Press("AddFriend");
    // Checked with no wait after the press: the button goes dead at once, not when an answer
    // comes, so a second press cannot send the request twice.
    EXPECT_TRUE(Profile().Shown().AddFriendButtonData.Disabled);
    Seconds(30);
    // The wait is long enough for the failed request to be given up. No success may have been
    // announced by then, and the button must be back.
    EXPECT_THAT(Alerts, testing::Not(testing::Contains("Invitation sent!")));
    EXPECT_FALSE(Profile().Shown().AddFriendButtonData.Disabled) << "it can be asked again";

    Server().Recover();
    Press("AddFriend");
    Seconds(2);
    EXPECT_THAT(Alerts, testing::Contains("Invitation sent!"));
    // Success also changes the shared record, so other views of Otto see the request as sent.
    EXPECT_EQ(Known(otto)->Relationship, UserRelationshipStatus::RequestSent);
}

TEST_F(ProfileWindowTest, TheOwnProfileRenamesAndChangesThePicture) {
    const auto me = Get<Library>().Get<MeUserData>();
    // The record is passed as a UserData pointer, just as a friend's is. The window still knows it
    // as the player's own: nothing is loaded and the name change is offered.
    Get<UiOrchestrator>().Open<UserInfoController>(std::static_pointer_cast<UserData>(me));
    Seconds(1);
    ASSERT_TRUE(Profile().IsOpen());
    EXPECT_FALSE(Profile().Shown().ImageLoading);
    EXPECT_FALSE(Profile().Shown().NameChangeButtonData.Disabled);

    auto type = [this](std::string text) {
        Profile().GetWindow()->EventDispatcher().Dispatch({std::move(text), "EDIT_INPUT", "NAMECHANGE_INPUT_CHANGED"});
    };
    Press("EventChangeNicknamePressed");
    type("  Bartholomew ");
    // Trimming comes first and leaves the 11 letters of Bartholomew. The last is then cut to keep
    // to 10, and an alert tells the player.
    EXPECT_EQ(Profile().Shown().NameChangeData->InputFieldData.Text, "Bartholome");
    EXPECT_THAT(Alerts, testing::Contains("A name can have at most 10 characters."));
    type("");
    // An empty name is refused, but the editor stays in use: the next name is typed and confirmed
    // without opening it again.
    Press("CONFIRM_NAMECHANGE");
    EXPECT_THAT(Alerts, testing::Contains("Please type a name first."));
    type("Rosa");
    Press("CONFIRM_NAMECHANGE");
    EXPECT_EQ(me->CustomName, "Rosa");
    EXPECT_TRUE(Profile().Shown().NameChangeData->Disabled);

    int changes = 0;
    Get<SignalBus>().Subscribe<UserPictureChangedSignal>(this, [&changes] { ++changes; });
    Press("PictureChangedPressed");
    Profile().GetWindow()->EventDispatcher().Dispatch(
        {PictureSelectViewData{.PictureId = 0}, "CLICK", "PICTURE_SELECTED"});
    // Choosing the current picture again must send no signal, so listeners do not refresh for
    // nothing.
    EXPECT_EQ(changes, 0) << "the picture already chosen";
    Profile().GetWindow()->EventDispatcher().Dispatch(
        {PictureSelectViewData{.PictureId = 1}, "CLICK", "PICTURE_SELECTED"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(me->PictureId, 1);
    EXPECT_TRUE(Profile().Shown().PictureChangeData->PictureViews[1].Selected);
}

TEST_F(ProfileWindowTest, EveryKindOfTrophyIsListedWithTheSubjectsCountAndTheOwnAreSeenOnClosing) {
    auto& trophies = Get<TrophyService>();
    for (const TrophyType kind : {TrophyType::Gold, TrophyType::Top3, TrophyType::Gold})
        trophies.AwardTrophy(kind);
    const auto me = Get<Library>().Get<MeUserData>();
    Get<UiOrchestrator>().Open<UserInfoController>(std::static_pointer_cast<UserData>(me));
    Seconds(1);
    ASSERT_TRUE(Profile().IsOpen());
    const auto kinds = trophies.GetAllTrophyVisuals();
    const auto& shown = Profile().Shown().Trophies;
    ASSERT_EQ(shown.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        const TrophyType kind = kinds[i].Type;
        // Gold was awarded twice and Top3 once. The remaining kinds are listed as well, with a
        // count of 0 and not marked as new.
        const int count = kind == TrophyType::Gold ? 2 : kind == TrophyType::Top3 ? 1 : 0;
        EXPECT_EQ(shown[i].Icon, kinds[i].Icon.Path + "/" + kinds[i].Icon.SpriteName);
        EXPECT_EQ(shown[i].Count, count) << ToString(kind);
        EXPECT_EQ(shown[i].New, count > 0) << ToString(kind);
    }
    // Having the window open does not mark the trophies as seen. Closing it does, as the check
    // after the close shows.
    EXPECT_TRUE(trophies.IsAnyTrophyNew());
    Get<UiOrchestrator>().Close<UserInfoController>();
    Seconds(1);
    EXPECT_FALSE(trophies.IsAnyTrophyNew());
    // Single awards are counted here, not kinds: two Gold and one Top3 make 3.
    EXPECT_EQ(trophies.UnlockedTrophyCount(), 3);

    // Another player's come with their profile: the player's own are not theirs.
    Get<UiOrchestrator>().Open<UserInfoController>(Known(Friend("Milo")));
    Seconds(2);
    ASSERT_FALSE(Profile().Shown().ImageLoading);
    EXPECT_EQ(Profile().Shown().Trophies.size(), kinds.size());
    EXPECT_TRUE(std::ranges::all_of(Profile().Shown().Trophies, [](const auto& item) { return item.Count == 0; }));
}

TEST(ProfileName, FourteenCharactersOrMoreAreCut) {
    const UserData thirteen("AB00000001", "Thirteen char");
    const UserData fourteen("AB00000001", "Fourteen chars");
    EXPECT_EQ(UserInfoWindow::ShownName(&thirteen), "Thirteen char");
    // The first 13 characters stay and two dots follow, so the shown text has 15 characters, one
    // more than the name itself. A name of exactly 13 is left alone, and a missing user gives an
    // empty text.
    EXPECT_EQ(UserInfoWindow::ShownName(&fourteen), "Fourteen char..");
    EXPECT_EQ(UserInfoWindow::ShownName(nullptr), "");
}

} // namespace
