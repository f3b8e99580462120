/*
 * Checks social links, the login to a loopback network account, the pictures that come with it and
 * the switch to another player's profile. Most tests log in through the account sheet and then
 * wait in simulated time, since the prompt, the profile and the pictures arrive later than the
 * call that asks for them. A login can lead to a choice between the device's profile and the one
 * found on the server, and the last tests follow both outcomes. Files in the data folder are read
 * back to see that tokens and secrets are not stored as plain text.
 */
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/ui/Image.h"
#include "net/requests/DeviceSecret.h"
#include "net/telemetry/TelemetryJournal.h"
#include "platform/login/LoopbackFacebookLogin.h"
#include "server/Backend.h"
#include "social/friends/gifts/GiftsService.h"
#include "social/friends/links/FirebaseSocialMetaData.h"
#include "social/friends/login/AccountSwitchService.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "social/friends/profile/PictureViews.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/rename/NameChangeController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// Covers both directions: fields to link text, and link text to fields. The parameters begin with
// an ampersand right after the identifier, with no question mark before them.
TEST(SocialLinkTest, ParametersFollowTheIdentifierAndAreReadBackAsTheyWere) {
    FirebaseSocialMetaData invite;
    invite.InviteReason = UserInviteReason::SocialEventInvite;
    EXPECT_EQ(invite.GetExtraLinkData(), "&inv_reason=1");

    FirebaseSocialMetaData piece;
    piece.FirebaseType = SocialType::RequestPiece;
    piece.UserId = "1";
    piece.Id = "7";
    piece.ExtraId = "3";
    EXPECT_EQ(piece.GetExtraLinkData(), "&type=2&user=1&id=7&extraId=3");
    // The id goes out only together with the extra id: Id is still 7 here, yet both parameters are
    // gone.
    piece.ExtraId.clear();
    EXPECT_EQ(piece.GetExtraLinkData(), "&type=2&user=1");

    // A value that holds the separators goes in escaped, and comes back whole.
    FirebaseSocialMetaData odd;
    odd.FirebaseType = SocialType::ShareLove;
    // Written as it is, this user id would end at "a" and the rest would be read as another type.
    // The link must not hold that text, and reading it must give back the whole value.
    odd.UserId = "a&type=3&x=1 b";
    const std::string link = "http://h/s/AB12" + odd.GetExtraLinkData();
    EXPECT_THAT(link, Not(HasSubstr("&type=3")));
    const FirebaseSocialMetaData read(link);
    EXPECT_EQ(read.UserId, odd.UserId);
    EXPECT_EQ(read.FirebaseType, SocialType::ShareLove);

    struct Case {
        std::string_view Link;
        SocialType Type;
        UserInviteReason Reason;
    };
    // A type that is no number, or no type at all, falls back to InviteFriend. The reason is
    // accepted as a name and as a number, with the same result.
    for (const Case& c :
         {Case{"http://h/s/AB12&type=2&user=1&id=7&extraId=3", SocialType::RequestPiece, UserInviteReason::NoReason},
          Case{"http://h/s/AB12&type=two", SocialType::InviteFriend, UserInviteReason::NoReason},
          Case{"http://h/s/AB12", SocialType::InviteFriend, UserInviteReason::NoReason},
          Case{"http://h/s/AB12&inv_reason=SocialEventInvite", SocialType::InviteFriend,
               UserInviteReason::SocialEventInvite},
          Case{"http://h/s/AB12&inv_reason=1", SocialType::InviteFriend, UserInviteReason::SocialEventInvite}}) {
        const FirebaseSocialMetaData meta(c.Link);
        EXPECT_EQ(meta.FirebaseType, c.Type) << c.Link;
        EXPECT_EQ(meta.InviteReason, c.Reason) << c.Link;
    }
    EXPECT_EQ(FirebaseSocialMetaData("http://h/s/AB12&type=2&user=1&id=7&extraId=3").ExtraId, "3");
}

class LoginTest : public GameTest {
protected:
    // Looked up on each call, so after a switch or a restart it gives the current profile. Keep
    // copies of values such as the user id, not this reference, to compare before and after.
    MeUserData& Me() const { return *Get<Library>().Get<MeUserData>(); }
};

/// The player logs in to the network account of that first name through its sheet.
void LogIn(LoginTest& test, const std::string& name) {
    // The assertions here end only this helper. A test that calls it goes on after a failure, with
    // no login made.
    auto& network = test.Get<LoopbackFacebookLogin>();
    test.Get<FacebookDataProvider>().FbConnect(UiBlueprintType::None);
    ASSERT_TRUE(test.RunUntil([&] { return network.OpenPrompt().has_value(); }));
    for (const auto& account : network.OpenPrompt()->Accounts)
        if (account.Name.starts_with(name)) {
            // Returns straight after the pick, so FAIL is reached only when no account's name
            // begins with the given one.
            network.PickAccount(account.FbId);
            ASSERT_TRUE(test.RunUntil([&] { return network.IsLoggedIn(); }));
            return;
        }
    FAIL() << "no account " << name;
}

TEST_F(LoginTest, TheTokenGoesNeitherIntoTelemetryNorIntoTheDataFolderInTheClear) {
    LogIn(*this, "Ann");
    Seconds(2);
    // Copied out first, so that the journal and the file can both be searched for the exact text.
    const std::string token = Get<LoopbackFacebookLogin>().CurrentAccessToken()->TokenString;
    ASSERT_EQ(token.size(), 64u);
    const auto completed = Events("facebook-login-completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_THAT(completed[0].ToText(), HasSubstr("success"));
    for (const auto& event : Get<TelemetryJournal>().Entries)
        EXPECT_THAT(event.Data.ToText(), Not(HasSubstr(token))) << event.Key;
    // The token file must exist in the folder, but without the token in readable form.
    const std::string stored =
        Get<IFileSystem>().Read(Get<PersistentFolder>().PathOf(LoopbackFacebookLogin::TokenFile));
    EXPECT_THAT(stored, Not(HasSubstr(token)));
    EXPECT_EQ(Me().FbFirstName, "Ann");
}

TEST_F(LoginTest, TheSheetOffersOnlyTheAccountsThatThisDeviceMayOpen_AndKeepsTheirSecretsSealed) {
    // A first login and logout leave Ann's account held by this device, which the login at the end
    // relies on.
    LogIn(*this, "Ann");
    Get<FacebookDataProvider>().FbLogout();
    Device().Server().Change([](server::Backend& backend) {
        // Marks Ben's account as held by another device, by a fingerprint that is not this one's.
        // The sheet should then leave him out, while Cara, whom nobody holds, stays on offer.
        backend.Store.Query("INSERT INTO network_secrets (fb_id, fingerprint) SELECT fb_id, 'elsewhere' FROM "
                            "network_accounts WHERE first_name = 'Ben'");
    });
    auto& network = Get<LoopbackFacebookLogin>();
    Get<FacebookDataProvider>().FbConnect(UiBlueprintType::None);
    ASSERT_TRUE(RunUntil([&] { return network.OpenPrompt().has_value(); }));
    std::vector<std::string> names;
    for (const auto& account : network.OpenPrompt()->Accounts)
        names.push_back(account.Name.substr(0, account.Name.find(' ')));
    EXPECT_THAT(names, testing::IsSupersetOf({"Ann", "Cara"}));
    EXPECT_THAT(names, Not(testing::Contains("Ben"))) << "another device holds Ben's account";
    // Closes the prompt before the next login. LogIn waits for an open prompt and would otherwise
    // find this old one.
    network.Cancel();
    LogIn(*this, "Ann");
    EXPECT_TRUE(network.IsLoggedIn()) << "Ann's account opens again on the device that holds it";
    const std::string held =
        Get<IFileSystem>().Read(Get<PersistentFolder>().PathOf(LoopbackFacebookLogin::AccountsFile));
    EXPECT_THAT(held, testing::StartsWith("sealed"));
    EXPECT_THAT(held, Not(HasSubstr(network.CurrentAccessToken()->UserId)));
}

TEST_F(LoginTest, ALogoutForgetsTheNetworksFriends) {
    LogIn(*this, "Ann");
    auto& provider = Get<FacebookDataProvider>();
    // The list comes some time after the login. It has no value until then, which is different
    // from an empty list, and the logout must bring it back to having none.
    ASSERT_TRUE(RunUntil([&] { return provider.FriendList().has_value(); }));
    EXPECT_FALSE(provider.FriendList()->empty());
    provider.FbLogout();
    EXPECT_FALSE(provider.FriendList().has_value());
    EXPECT_TRUE(provider.AllFriends(false).empty());
    EXPECT_FALSE(provider.HasFb());
}

TEST_F(LoginTest, ASecretInTheClearIsReadOnceAndSealed) {
    const std::string secret = Get<DeviceSecret>().Value();
    ASSERT_FALSE(secret.empty());
    // The game has to be down while its file is replaced, so that the next start is what reads the
    // plain secret.
    Quit();
    const std::string path = (Device().Folder() / DeviceSecret::FileName).string();
    std::filesystem::remove(path);
    {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the game starts.
        std::ofstream(path) << secret;
    }
    Start();
    EXPECT_EQ(Get<DeviceSecret>().Value(), secret);
    EXPECT_THAT(Get<IFileSystem>().Read(path), Not(HasSubstr(secret)));
    // The first start read plain text and rewrote it sealed. This second one proves that the
    // sealed form gives the same secret.
    Restart();
    EXPECT_EQ(Get<DeviceSecret>().Value(), secret);
}

TEST_F(LoginTest, APictureAddressCarriesOnlyASafeIdAndIsSharedByIdAndSize) {
    auto& pictures = Get<FbImageLoader>();
    // Taken before any login, so the address carries the app's token. The cache path is compared
    // at the end with the one made after a login.
    const auto graph = pictures.AddressOf(FbImageAddress::Small("AB12345678", "1000042"));
    ASSERT_TRUE(graph);
    EXPECT_THAT(graph->Url, HasSubstr("/graph/v9.0/1000042/picture?type=square&height=128&width=128&access_token=app"));
    EXPECT_THAT(graph->Cache.Path, testing::MatchesRegex(".*/image-cache/[0-9a-f]{40}\\.jpg"));
    EXPECT_EQ(graph->Uri, "1000042");
    const auto uploaded = pictures.AddressOf(FbImageAddress::Large("Vv12345678", "1000042"));
    ASSERT_TRUE(uploaded);
    EXPECT_THAT(uploaded->Url, testing::EndsWith("/userpics/1000042.jpg"));
    // Ids like these could add a parameter to the address or climb out of its folder, so no
    // address is made for them at all.
    for (const char* bad : {"", "1&access_token=x", "../../x", "a/b", "a b"})
        EXPECT_FALSE(pictures.AddressOf(FbImageAddress::Small("AB1", bad))) << bad;
    // Two players with the same network id share one cached picture, though their addresses still
    // count as different.
    EXPECT_EQ(FbImageCacheKey{FbImageAddress::Small("AB1", "7")}, FbImageCacheKey{FbImageAddress::Small("CD2", "7")});
    EXPECT_NE(FbImageAddress::Small("AB1", "7"), FbImageAddress::Small("CD2", "7"));
    const FacebookImageAsset none = pictures.GetOrRequest(FbImageAddress::Small("AB1", ""), nullptr);
    EXPECT_TRUE(none.Image) << "the default avatar";

    LogIn(*this, "Ann");
    const auto withLogin = pictures.AddressOf(FbImageAddress::Small("AB12345678", "1000042"));
    EXPECT_NE(withLogin->Cache.Path, graph->Cache.Path) << "the token is part of the address";
}

TEST_F(LoginTest, PickingTheDevicesRowKeepsTheDevicesProgress) {
    LogIn(*this, "Ben");
    auto& accounts = Get<AccountSwitchService>();
    accounts.GetMyAccountInfo();
    // Copied as text, because the profile behind Me may be replaced by the choice.
    const std::string before = Me().UserId();
    // The device's row has a network id of its own, which is not the found account's.
    accounts.ChoseAccount(Me().FbId);
    Seconds(1);
    EXPECT_EQ(Me().UserId(), before);
    EXPECT_FALSE(Get<FacebookDataProvider>().HasFb()) << "the player went on as a guest";
}

TEST_F(LoginTest, TheNetworkPictureShowsOnlyForThePlayerItBelongsTo) {
    LogIn(*this, "Ann");
    Seconds(2);
    const std::string own = Me().FbId;
    ASSERT_FALSE(own.empty());
    // A sprite bears the network id of its picture as its name, which is how the test tells whose
    // picture is shown.
    const auto shows = [](const Image& image, const std::string& fbId) {
        return image.GetSprite() && image.GetSprite()->Name == fbId;
    };

    // The name prompt shows the player's own picture from the network.
    Get<UiOrchestrator>().Open<NameChangeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::NameChange); }));
    const auto& prompt = Root().GetComponentInChildren<NameChangeImageView>()->Object().FindDeep("Picture");
    EXPECT_TRUE(RunUntil([&] { return shows(prompt->RequireComponent<Image>(), own); }));

    // A bare picture follows its player; one that comes for the player shown before is not taken.
    auto& bare = Build(R"(<Image view="UserRawImageView"/>)");
    auto& view = bare.RequireComponent<UserRawImageView>();
    auto& image = bare.RequireComponent<Image>();
    view.SetState({std::static_pointer_cast<UserData>(Get<Library>().Get<MeUserData>())});
    EXPECT_TRUE(RunUntil([&] { return shows(image, own); }));
    const auto& friends = Get<FacebookDataProvider>().FriendList();
    ASSERT_TRUE(friends && !friends->empty());
    auto other = std::make_shared<UserData>();
    // A real friend's id, so that there is a picture to load and a late answer to refuse.
    other->FbId = friends->begin()->first;
    auto guest = std::make_shared<UserData>();
    // The two states follow each other without a frame between, so the friend's picture is still
    // on its way when the guest, who has no network id, takes the view. The three seconds give it
    // time to arrive late. The image must then hold some sprite, but neither the friend's nor the
    // player's.
    view.SetState({other});
    view.SetState({guest});
    Seconds(3);
    ASSERT_TRUE(image.GetSprite());
    EXPECT_NE(image.GetSprite()->Name, other->FbId);
    EXPECT_NE(image.GetSprite()->Name, own);
}

/// Logs in to the network account of that first name, which the server knows, and picks its row.
void SwitchTo(LoginTest& test, const std::string& name) {
    LogIn(test, name);
    ASSERT_TRUE(test.RunUntil([&] { return test.IsOpen(UiBlueprintType::SelectAccount); }));
    // Lets the window settle before the tap. Card2 is the found account's row and Card1 the
    // device's.
    test.Seconds(0.5f);
    test.Tap("Card2/Choose");
}

TEST_F(LoginTest, OnlyTheFoundAccountsRowReplacesTheProfile_AndTheBlockerWaitsForTheFullSync) {
    TestServer& server = Device().Server();
    LogIn(*this, "Ann");
    ASSERT_TRUE(RunUntil([&] { return !Me().FbId.empty(); }));
    const std::string mine = Me().UserId();
    const std::string annFbId = Me().FbId;
    const int64_t coins = Balance(CurrencyType::Coins);
    // Ann's id stays with the profile after the logout, as the check of MyAccount shows, so the
    // login as Ben meets a profile that belongs to someone else.
    Get<FacebookDataProvider>().FbLogout();
    // Gives Ben a profile on the server with a balance that is easy to tell from the player's own.
    const std::string ben = server.KnownAccount("Ben", 777777);

    // The device's row has a network id of its own, which is not the found account's.
    auto& accounts = Get<AccountSwitchService>();
    LogIn(*this, "Ben");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::SelectAccount); }));
    ASSERT_EQ(accounts.MyAccount().FbId, annFbId);
    ASSERT_NE(accounts.ServerAccount().FbId, annFbId);
    Seconds(0.5f);
    Tap("Card1/Choose");
    Seconds(2);
    EXPECT_EQ(Me().UserId(), mine);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TouchBlocker));
    EXPECT_FALSE(Get<FacebookDataProvider>().HasFb()) << "the player went on as a guest";

    // The found account's row replaces the profile, and the blocker waits for the full sync alone.
    server.Delay(3, "/profiles");
    SwitchTo(*this, "Ben");
    ASSERT_TRUE(RunUntil([&] { return accounts.SwitchInProgress(); }));
    // A small sync that completes during the switch must not lift the blocker; the next check
    // comes at once, before the full sync can end.
    Get<SignalBus>().Fire(ServerSyncCompletedSignal{SyncType::Small});
    EXPECT_TRUE(IsOpen(UiBlueprintType::TouchBlocker));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TouchBlocker); }, 20));
    EXPECT_FALSE(accounts.SwitchInProgress());
    EXPECT_EQ(Me().UserId(), ben);
    EXPECT_EQ(Balance(CurrencyType::Coins), 777777);
}

TEST_F(LoginTest, GiftsThatWaitGoOutOnlyUnderTheAccountThatSentThem) {
    TestServer& server = Device().Server();
    const std::string mine = Me().UserId();
    const std::string rosa = server.Newcomer("Rosa");
    const std::string ben = server.KnownAccount("Ben", 777777);
    // Rosa is a friend of both accounts, so the server would accept her gift from Ben too. A gift
    // that wrongly went out under him could not be hidden by a refusal.
    server.Change([&](server::Backend& backend) {
        for (const std::string& id : {mine, ben})
            backend.Store.Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, ?)",
                                {rosa, id, backend.Now});
    });
    Get<TlFriendProvider>().UpdateFriendsListFromServer();
    Seconds(1);
    server.Force(503, "/gifts/");
    Get<GiftsService>().SendGift(GiftType::Coins, rosa, "");
    // Long enough for the gift to be tried and turned away, so that it waits when the account
    // changes.
    Seconds(6);

    SwitchTo(*this, "Ben");
    // Both conditions are needed: the new id can be in place while the switch still holds the
    // blocker.
    ASSERT_TRUE(RunUntil([&] { return Me().UserId() == ben && !IsOpen(UiBlueprintType::TouchBlocker); }, 30));
    server.Recover();
    // Requests made under the first account may rightly name Rosa, so the log is emptied once the
    // switch is over.
    server.ForgetRequests();
    Seconds(15);
    for (const auto& request : server.Requests("PUT", "/gifts/"))
        EXPECT_THAT(request.Body, Not(HasSubstr(rosa))) << "the first account's gift went out under " << ben;
    // The loop above also passes when no request was made, so this check shows that the gift is
    // not left waiting under the new account either.
    EXPECT_TRUE(Get<Library>().Get<GiftsCache>()->WaitingSends.empty());
}

} // namespace
