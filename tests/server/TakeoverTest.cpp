#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Limits.h"
#include "server/Players.h"
#include "tests/support/NetworkDevices.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>

// Callers who name what is public (user ids, network ids, account ids) to reach a player who is not theirs. A player is
// reached only by its device's secret, or by a login of its network account with that account's own secret.

namespace {

class TakeoverTest : public testing::Test, protected NetworkDevices {
protected:
    server::Answer Send(const server::Request& request) override { return Server->Handle(request); }
    /// The profile answer for the account of the network id, as the game asks after a login: its user id, and the
    /// coins of its save.
    std::pair<std::string, int64_t> LookUp(const Device& device, const std::string& fbId) {
        const server::Answer answer =
            Raw(device, "GET", "/api/profiles/", "",
                {{"X-Spinner-RequestType", "1"}, {"X-Spinner-FbId", fbId}, {"X-Spinner-Lookup", "account"}});
        EXPECT_EQ(answer.Status, 200) << answer.Body;
        const Json found = Json::Parse(answer.Body);
        return {found["ProfileData"].IsObject() ? found["UserId"].TryString() : "",
                found["ProfileData"]["Currencies"]["Coins"].TryLong()};
    }
    std::string SwitchTo(const Device& device) {
        return Call(device, "PUT", "/api/identity/switch/")["Result"]["UserId"].TryString();
    }
    /// The user id and coins of the save that the device's own profile request reads.
    std::pair<std::string, int64_t> Own(const Device& device) {
        const Json answer = Call(device, "GET", "/api/profiles/");
        return {answer["ProfileData"].IsObject() ? answer["UserId"].TryString() : "",
                answer["ProfileData"]["Currencies"]["Coins"].TryLong()};
    }
    int64_t Count(const char* sql) { return Server->Current().Store.QueryOne(sql)["n"].TryLong(); }

    VirtualClock Clock;
    std::unique_ptr<server::GameServer> Server =
        std::make_unique<server::GameServer>(server::Database::InMemory, Clock, 1);
};

TEST_F(TakeoverTest, APlayerThatASwitchLeavesBehindHasNoDeviceThatARequestCanName) {
    Device phone = Player("phone", 20);
    LogIn(phone, "Cara");
    Upload(phone, 20);
    const std::string left = phone.UserId;
    Device ann = Player("ann", 500);
    LogIn(ann, "Ann");
    Upload(ann, 500);
    // The phone opens Ann's account with her secret, and plays her player from then on.
    phone.Held.insert(ann.Held.begin(), ann.Held.end());
    LogIn(phone, "Ann");
    ASSERT_EQ(SwitchTo(phone), ann.UserId);
    phone.UserId = ann.UserId;

    // A user id is a friend code, and so public: naming the device id that it made, with a secret of one's own, is
    // being a new device, which has no player until it uploads one of its own.
    Device thief = Newcomer("left:" + left);
    EXPECT_EQ(Own(thief).first, "");
    EXPECT_NE(Upload(thief, 1)["UserId"].TryString(), left);
    EXPECT_EQ(Server->Current()
                  .Store
                  .QueryOne("SELECT json_extract(profile, '$.Currencies.Coins') AS n FROM players WHERE "
                            "user_id = ?",
                            {left})["n"]
                  .TryLong(),
              20)
        << "nobody wrote the save that was left";

    // The login of its own account brings it back, with all that it had.
    LogIn(phone, "Cara");
    EXPECT_EQ(LookUp(phone, phone.FbId), std::pair(left, int64_t{20}));
    EXPECT_EQ(SwitchTo(phone), left);
    phone.UserId = left;
    EXPECT_EQ(Own(phone), std::pair(left, int64_t{20}));
    // And Ann's player, which the phone just left, is Ann's device's again through her login.
    LogIn(ann, "Ann");
    EXPECT_EQ(SwitchTo(ann), ann.UserId);
    EXPECT_EQ(Own(ann), std::pair(ann.UserId, int64_t{500}));
}

TEST_F(TakeoverTest, ANetworkIdInASaveLinksNothing_OnlyALoginOfItOnThePlayersOwnDevice) {
    // The thief's player is the older, as the first to name an id was the one that older servers took.
    Device thief = Player("thief", 1);
    Clock.Advance(TimeSpan::FromSeconds(60));
    Device ann = Player("ann", 500);
    LogIn(ann, "Ann");
    Upload(ann, 500);
    // Ann's network id is public: others' records carry it. The thief writes it into a save, without a login and with
    // a login of another account.
    thief.FbId = ann.FbId;
    EXPECT_EQ(Upload(thief, 7)["UserId"].TryString(), thief.UserId);
    LogIn(thief, "Ben");
    const std::string bens = thief.FbId;
    thief.FbId = ann.FbId;
    EXPECT_EQ(Upload(thief, 7)["UserId"].TryString(), thief.UserId);
    EXPECT_EQ(Own(thief), std::pair(thief.UserId, int64_t{7})) << "the save keeps its own progress";

    // Ann's new phone, with her secret: the account's lookup and the switch land on her player.
    Device phone = Player("phone", 3);
    phone.Held = ann.Held;
    LogIn(phone, "Ann");
    EXPECT_EQ(LookUp(phone, ann.FbId), std::pair(ann.UserId, int64_t{500}));

    // Cara's friends there are Ann and others: her upload befriends Ann's player, not the thief's.
    Device cara = Player("cara", 0);
    LogIn(cara, "Cara");
    Upload(cara, 0);
    const Json friends = Json::Object({{"Friends", Json::Array({Json::Object({{"FbId", ann.FbId}})})}});
    Call(cara, "PUT", "/api/friends/facebook/upload/", friends.ToText());
    std::set<std::string> befriended;
    const Json all = Call(cara, "GET", "/api/friends/all/");
    for (const Json& user : all["Result"].Items())
        befriended.insert(user["UserId"].TryString());
    EXPECT_TRUE(befriended.contains(ann.UserId));
    EXPECT_FALSE(befriended.contains(thief.UserId));

    EXPECT_EQ(SwitchTo(phone), ann.UserId);
    EXPECT_EQ(LookUp(thief, bens).first, "") << "no upload of the thief's that named Ben came with its login";

    // Others see a player with the network id that they linked, whose picture the game shows, and with none that a
    // save names without that login.
    const Json shown = Call(cara, "PUT", "/api/profiles/display/",
                            Json::Object({{"UserIds", Json::Array({thief.UserId, ann.UserId})}}).ToText());
    std::map<std::string, std::string> networkIds;
    for (const Json& user : shown["Result"].Items())
        networkIds[user["UserId"].TryString()] = user["FbId"].TryString();
    EXPECT_EQ(networkIds, (std::map<std::string, std::string>{{thief.UserId, ""}, {ann.UserId, ann.FbId}}));
    const Json profile =
        Call(cara, "PUT", "/api/profiles/extended/", Json::Object({{"UserId", thief.UserId}}).ToText());
    EXPECT_EQ(profile["Result"]["Profile"]["FbId"].TryString(), "");
}

TEST_F(TakeoverTest, AnAccountsIdIsNeverHandedOutAgain_AndAFullNetworkRefusesALoginOutright) {
    // Every account that a login makes is linked to a player, each from an address of its own.
    std::vector<Device> players;
    for (size_t index = 0; index < server::Limits::MadeAccounts; ++index) {
        Device device = Player(Format("p{}", index), 10, Format("10.2.{}.{}", index / 250, index % 250));
        ASSERT_EQ(TryLogIn(device, Json::Object({{"New", true}})).Status, 200);
        Upload(device, 10);
        players.push_back(std::move(device));
    }
    const auto made = [&] { return Count("SELECT count(*) AS n FROM network_accounts WHERE kind = 3"); };
    ASSERT_EQ(made(), static_cast<int64_t>(server::Limits::MadeAccounts));
    const int64_t secrets = Count("SELECT count(*) AS n FROM network_secrets");

    // None can go, so none is made: the login hands out neither a secret nor a token, again and again.
    Device first = Newcomer("first", "10.3.0.1");
    Device second = Newcomer("second", "10.3.0.2");
    for (Device* caller : {&first, &second}) {
        const server::Answer answer = TryLogIn(*caller, Json::Object({{"New", true}}));
        EXPECT_EQ(answer.Status, 507) << answer.Body;
        EXPECT_THAT(answer.Body, testing::HasSubstr("accounts made at a login"));
        EXPECT_THAT(answer.Body, testing::Not(testing::HasSubstr("access_token")));
        EXPECT_THAT(answer.Body, testing::Not(testing::HasSubstr("account_secret")));
    }
    EXPECT_EQ(made(), static_cast<int64_t>(server::Limits::MadeAccounts));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM network_secrets"), secrets);

    // The newest player moves to a listed account, which leaves the newest made account unlinked: it makes room,
    // and the next account's id is one that nobody was ever given.
    Device& newest = players.back();
    const std::string freed = newest.FbId;
    LogIn(newest, "Ann");
    Upload(newest, 10);
    ASSERT_EQ(TryLogIn(first, Json::Object({{"New", true}})).Status, 200);
    const std::string firsts = first.FbId;
    EXPECT_GT(std::stoll(firsts), std::stoll(freed));
    // That one is linked to no player, and goes for the next.
    ASSERT_EQ(TryLogIn(second, Json::Object({{"New", true}})).Status, 200);
    EXPECT_GT(std::stoll(second.FbId), std::stoll(firsts));
    for (const auto& [id, secret] : {std::pair(freed, newest.Held[freed]), {firsts, first.Held[firsts]}})
        EXPECT_EQ(TryLogIn(first, Json::Object({{"FbId", id}, {"Secret", secret}})).Status, 404)
            << "an account that went opens for nobody";
    for (const Device& player : {players.front(), players[500]})
        EXPECT_EQ(LookUp(player, player.FbId), std::pair(player.UserId, int64_t{10}));
}

TEST_F(TakeoverTest, ADatabaseOfAnOlderServerKeepsEveryPlayerAndLosesItsTakeovers) {
    const TempFolder folder;
    const std::string file = folder / "pairtile.db";
    Server = std::make_unique<server::GameServer>(file, Clock, 1);
    Device thief = Player("thief", 1);
    Clock.Advance(TimeSpan::FromSeconds(60));
    Device ann = Player("ann", 500);
    LogIn(ann, "Ann");
    Upload(ann, 500);
    thief.FbId = ann.FbId;
    Upload(thief, 1);
    Device phone = Player("phone", 20);
    LogIn(phone, "Cara");
    Upload(phone, 20);
    const std::string left = phone.UserId;
    phone.Held.insert(ann.Held.begin(), ann.Held.end());
    LogIn(phone, "Ann");
    ASSERT_EQ(SwitchTo(phone), ann.UserId);
    phone.UserId = ann.UserId;
    Device dan = Player("dan", 40);
    LogIn(dan, "Dora");
    Upload(dan, 40);

    // As older servers kept it: no links but the saves' ids, the player left behind under "left:" and its user id,
    // and a device that took that id, as anyone could.
    Server->Change([&](server::Backend& backend) {
        backend.Store.Execute("DROP TABLE network_links; DROP TABLE network_numbers");
        backend.Store.Query("UPDATE players SET device_id = 'left:' || user_id WHERE length(device_id) > ?",
                            {static_cast<int64_t>(server::Players::MaxDeviceIdLength)});
    });
    Device taker = Newcomer("left:" + left);
    Call(taker, "GET", "/api/time/");
    const int64_t players = Count("SELECT count(*) AS n FROM players");
    Server = std::make_unique<server::GameServer>(file, Clock, 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players"), players) << "no player is lost";

    // The taker's secret opens nothing now, and the player left behind comes back with its own login.
    EXPECT_EQ(Own(taker).first, "");
    LogIn(phone, "Cara");
    EXPECT_EQ(LookUp(phone, phone.FbId), std::pair(left, int64_t{20}));
    // Dora's id, which one save named, is still linked to it.
    Device other = Player("other", 0);
    other.Held = dan.Held;
    LogIn(other, "Dora");
    EXPECT_EQ(LookUp(other, other.FbId), std::pair(dan.UserId, int64_t{40}));
    // Ann's, which two saves named, waits for an upload of her player's own device with her login; the thief's upload
    // links nothing.
    LogIn(phone, "Ann");
    EXPECT_EQ(LookUp(phone, ann.FbId).first, "");
    Upload(thief, 1);
    EXPECT_EQ(LookUp(phone, ann.FbId).first, "");
    Upload(phone, 500);
    EXPECT_EQ(LookUp(phone, ann.FbId), std::pair(ann.UserId, int64_t{500}));
}

} // namespace
