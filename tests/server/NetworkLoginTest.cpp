/*
 * Checks the social network's logins against an in-process GameServer. A login gives a device a
 * token, which opens the graph, the account lookup and the switch, and the first login to an
 * account also gives a secret, which later opens that account on another device. An upload made
 * while logged in links the device's player to the account. The helpers that are not defined here
 * come from NetworkDevices, which delivers its requests through the fixture's Send.
 */
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Limits.h"
#include "tests/support/NetworkDevices.h"

#include <gmock/gmock.h>

namespace {

/// The desktop's social network on the server, and the game's endpoints that trust only its logins.
class NetworkLoginTest : public testing::Test, protected NetworkDevices {
protected:
    server::Answer Send(const server::Request& request) override { return Server.Handle(request); }
    // Asks for the profile that is linked to a network account, and returns the whole answer so
    // that a test can read the status of a refusal.
    server::Answer LookUp(const Device& device, const std::string& fbId) {
        return Raw(device, "GET", "/api/profiles/", "",
                   {{"X-Spinner-RequestType", "1"}, {"X-Spinner-FbId", fbId}, {"X-Spinner-Lookup", "account"}});
    }

    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(NetworkLoginTest, TheGraphAnswersOnlyALogin) {
    Device ann = Player("ann");
    EXPECT_EQ(Raw(ann, "GET", "/graph/v9.0/me").Status, 401);
    LogIn(ann, "Ann");
    const Json me = Call(ann, "GET", "/graph/v9.0/me?fields=first_name,last_name,email");
    EXPECT_EQ(me["first_name"].TryString(), "Ann");
    EXPECT_EQ(me["id"].TryString(), ann.FbId);
    const Json friends = Call(ann, "GET", "/graph/v9.0/me/friends?fields=first_name,id,name");
    EXPECT_EQ(friends["data"].Items().size(), 5u) << "Ben, Cara and three of the world's people";
    EXPECT_TRUE(Call(ann, "PUT", "/api/identity/logout/").IsObject());
    EXPECT_EQ(Raw(ann, "GET", "/graph/v9.0/me").Status, 401) << "the token ended with the logout";
}

TEST_F(NetworkLoginTest, APictureNeedsAToken_AndItsIdStaysInItsPath) {
    Device ann = Player("ann");
    LogIn(ann, "Ann");
    // The token travels in the query, because these requests carry no headers at all.
    const std::string picture = "/graph/v9.0/" + ann.FbId + "/picture?type=square&height=128&width=128&access_token=";
    EXPECT_EQ(Server.Handle({"GET", picture + "wrong", {}, ""}).Status, 401);
    const server::Answer found = Server.Handle({"GET", picture + ann.Token, {}, ""});
    ASSERT_EQ(found.Status, 200);
    EXPECT_EQ(found.Body.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG";
    EXPECT_EQ(Server.Handle({"GET", "/userpics/vv12.jpg", {}, ""}).Status, 200);
    // An encoded slash that would climb out of the picture folder, a name with a space, and
    // another file type: each is refused for its form, with 400 and not 404.
    for (const char* bad : {"/userpics/..%2Fserver%2FWorld.jpg", "/userpics/a b.jpg", "/userpics/x.png"})
        EXPECT_EQ(Server.Handle({"GET", bad, {}, ""}).Status, 400) << bad;
}

TEST_F(NetworkLoginTest, AnAccountIsHandedOutOnlyToItsLogin_AndTheSwitchMovesTheDevice) {
    Device ann = Player("ann", 500);
    LogIn(ann, "Ann");
    // Links Ann's player to her account, which is what the lookups and the switch below find. The
    // phone never uploads as Ben, so his account leads to no player and the switch answers 404.
    EXPECT_EQ(Upload(ann, 500)["Updated"].TryBool(), true);
    Device phone = Player("phone", 20);

    // Naming the id is not enough: only a login to it is.
    EXPECT_EQ(LookUp(phone, ann.FbId).Status, 403);
    LogIn(phone, "Ben");
    EXPECT_EQ(LookUp(phone, ann.FbId).Status, 403);
    const Json none = Json::Parse(LookUp(phone, phone.FbId).Body);
    EXPECT_FALSE(none.Has("ProfileData")) << "nobody has linked Ben";
    EXPECT_EQ(Raw(phone, "PUT", "/api/identity/switch/").Status, 404);

    // Ann's own secret opens her account on her new phone.
    phone.Held = ann.Held;
    LogIn(phone, "Ann");
    const Json found = Json::Parse(LookUp(phone, ann.FbId).Body);
    EXPECT_EQ(found["UserId"].TryString(), ann.UserId);
    EXPECT_EQ(found["ProfileData"]["Currencies"]["Coins"].TryLong(), 500);

    EXPECT_EQ(Call(phone, "PUT", "/api/identity/switch/")["Result"]["UserId"].TryString(), ann.UserId);
    // The switch changes the server's side only; the test has to give its own Device the new user
    // id before the next upload.
    phone.UserId = ann.UserId;
    EXPECT_EQ(Upload(phone, 600)["UserId"].TryString(), ann.UserId) << "the phone now plays Ann's account";
}

TEST_F(NetworkLoginTest, AnAccountOpensOnlyWithWhatItsOwnDeviceHolds) {
    Device ann = Player("ann", 500);
    LogIn(ann, "Ann");
    Upload(ann, 500);
    Device made = Player("made");
    ASSERT_EQ(TryLogIn(made, Json::Object({{"New", true}})).Status, 200);
    ASSERT_EQ(made.Held.size(), 1u) << "the device that makes an account gets its secret";
    ASSERT_EQ(ann.Held.size(), 1u) << "and so does the first to log in to a listed one";
    EXPECT_EQ(ann.Held.begin()->second.size(), 64u);

    // Another device, with nothing or with the wrong secret, opens neither, nor switches to Ann's player.
    Device thief = Player("thief", 1);
    // Ann's account is tried with nothing and with a real secret of another account; the made one
    // with a secret that is too short and one that is too long.
    for (const auto& [id, secret] : {std::pair(ann.FbId, std::string()),
                                     {ann.FbId, made.Held.begin()->second},
                                     {made.FbId, std::string("x")},
                                     {made.FbId, std::string(200, 'a')}}) {
        Json body = Json::Object({{"FbId", id}});
        // An empty secret leaves the field out of the request instead of sending it empty.
        if (!secret.empty())
            body.Set("Secret", secret);
        EXPECT_EQ(TryLogIn(thief, body).Status, 403) << id;
    }
    // 401 and not 403: all four logins failed, so the thief has no login to switch with.
    EXPECT_EQ(Raw(thief, "PUT", "/api/identity/switch/").Status, 401);
    EXPECT_EQ(Upload(ann, 500)["UserId"].TryString(), ann.UserId) << "Ann's device keeps her player";

    // The login window hears which accounts are held; the account's own token opens it again, and its secret does.
    const Json accounts = Call(thief, "GET", "/api/identity/accounts/");
    for (const Json& account : accounts["Accounts"].Items())
        EXPECT_EQ(account["Claimed"].TryBool(), account["FbId"] == ann.FbId || account["FbId"] == made.FbId)
            << account.ToText();
    EXPECT_EQ(TryLogIn(ann, Json::Object({{"FbId", ann.FbId}})).Status, 200) << "with the token of its login";
    // Drops the token, so that the next login can succeed only by the secret.
    ann.Token.clear();
    EXPECT_EQ(TryLogIn(ann, Json::Object({{"FbId", ann.FbId}, {"Secret", ann.Held[ann.FbId]}})).Status, 200);
    EXPECT_FALSE(Json::Parse(TryLogIn(ann, Json::Object({{"FbId", ann.FbId}})).Body).Has("account_secret"))
        << "a secret is handed out once";

    // The server keeps only the secrets' fingerprints.
    for (const Json& row : Server.Current().Store.Query("SELECT * FROM network_secrets"))
        for (const Device* device : {&ann, &made})
            EXPECT_THAT(row.ToText(), testing::Not(testing::HasSubstr(device->Held.begin()->second)));
    // One row for each of the two accounts: the refused attempts and the repeated logins have
    // added none.
    EXPECT_EQ(Server.Current().Store.QueryOne("SELECT count(*) AS n FROM network_secrets")["n"].TryLong(), 2);
}

TEST_F(NetworkLoginTest, EachCallerMakesLinksAccountsAndPostsOnlyAtItsPace) {
    Device ann = Player("ann");
    LogIn(ann, "Ann");
    // Sets the caller's address by hand and sends the same token each time, so that the address
    // and the account can be told apart as what a limit counts by.
    const auto put = [&](const std::string& path, const std::string& body, const std::string& address) {
        return Server.Handle({"PUT", path, {{"Authorization", "Bearer " + ann.Token}}, body, address}).Status;
    };
    struct Case {
        const char* Path;
        const char* Body;
        int64_t Count;
        int64_t Seconds;
        /// Whether the caller is the account, whatever its address.
        bool ByAccount;
    };
    for (const Case& test :
         {Case{"/api/links/short/", R"({"Link": "http://127.0.0.1/s/x"})", server::Limits::ShortLinksPerMinute, 60,
               false},
          Case{"/api/identity/login/", R"({"New": true})", server::Limits::MadeAccountsPerHour, 3600, false},
          Case{"/api/identity/feed/", R"({"Link": "l"})", server::Limits::PostsPerMinute, 60, true}}) {
        // Exactly Count calls get through and the next is refused. A second address then has an
        // allowance of its own, unless the limit counts by account.
        for (int64_t call = 0; call < test.Count; ++call)
            ASSERT_EQ(put(test.Path, test.Body, "10.0.0.1"), 200) << test.Path;
        EXPECT_EQ(put(test.Path, test.Body, "10.0.0.1"), 429) << test.Path;
        EXPECT_EQ(put(test.Path, test.Body, "10.0.0.2"), test.ByAccount ? 429 : 200) << test.Path;
        // Moves the virtual clock on by the whole window, so an hour's limit is tested without
        // waiting.
        Clock.Advance(TimeSpan::FromSeconds(test.Seconds));
        EXPECT_EQ(put(test.Path, test.Body, "10.0.0.1"), 200) << test.Path << " once the window has passed";
    }
}

TEST_F(NetworkLoginTest, TheUploadBefriendsOnlyTheLoginsFriendsThere) {
    Device ann = Player("ann");
    Device ben = Player("ben");
    LogIn(ben, "Ben");
    Upload(ben, 0);
    LogIn(ann, "Ann");
    const Json bens = Call(ann, "GET", "/graph/v9.0/me/friends");
    std::string benId;
    for (const Json& person : bens["data"].Items())
        if (person["first_name"].TryString() == "Ben")
            benId = person["id"].TryString();
    ASSERT_EQ(benId, ben.FbId);
    Device cara = Player("cara");
    LogIn(cara, "Cara");
    Upload(cara, 0);
    // Ben is both listed here and Ann's friend on the network. "999" is listed but is no friend of
    // hers, and Cara is a friend but not listed, so only Ben may come out.
    const Json body =
        Json::Object({{"Name", "Ann"},
                      {"LastName", ""},
                      {"Friends", Json::Array({Json::Object({{"FbId", ben.FbId}}), Json::Object({{"FbId", "999"}})})}});
    Call(ann, "PUT", "/api/friends/facebook/upload/", body.ToText());
    const Json friends = Call(ann, "GET", "/api/friends/all/");
    std::vector<std::string> ids;
    for (const Json& user : friends["Result"].Items())
        if (user["Relationship"].TryInt() == 1)
            ids.push_back(user["UserId"].TryString());
    EXPECT_THAT(ids, testing::ElementsAre(ben.UserId));

    Device stranger = Player("stranger");
    EXPECT_EQ(Raw(stranger, "PUT", "/api/friends/facebook/upload/", body.ToText()).Status, 401)
        << "without a login the list proves nothing";
}

TEST_F(NetworkLoginTest, AnInviteLinkBefriendsANewPlayerOnce) {
    const Device ann = Player("ann");
    const Device newcomer = Player("newcomer");
    // The inviter is named by the user id that follows "/s/", up to the "&".
    const std::string link = "http://127.0.0.1/s/" + ann.UserId + "&inv_reason=0";
    const auto accept = [&](bool newUser) {
        return Call(newcomer, "PUT", "/api/firebase/accept/",
                    Json::Object({{"Link", link}, {"NewUser", newUser}, {"InvReason", 0}}).ToText());
    };
    // Comes first on purpose: a refusal for not being new must not use up the one invite that the
    // next call accepts.
    EXPECT_FALSE(accept(false)["Success"].TryBool());
    EXPECT_TRUE(accept(true)["Success"].TryBool());
    EXPECT_FALSE(accept(true)["Success"].TryBool()) << "only the first counts";
    const Json friends = Call(newcomer, "GET", "/api/friends/all/");
    ASSERT_EQ(friends["Result"].Items().size(), 1u);
    EXPECT_EQ(friends["Result"].Items()[0]["UserId"].TryString(), ann.UserId);
}

} // namespace
