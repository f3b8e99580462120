/*
 * Asks the server for the extended profile of somebody else and compares it with what that player
 * uploaded, or with a row of the server's own people table. Requests go straight to Handle on an
 * in-memory database, without a socket. Each device must be made by Player first, since later
 * requests carry the secret and refer to the user id that it collects.
 */
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

/// Another player's profile, and the account of a network id, which only a login to that id may fetch.
class ProfilesServerTest : public testing::Test {
protected:
    struct Device {
        std::string Id;
        std::string Secret;
        std::string UserId;
    };

    server::Answer Send(const Device& device, std::string method, std::string path, std::string body = "{}") {
        return Server.Handle({std::move(method),
                              std::move(path),
                              {{"X-Spinner-MpId", device.Id}, {server::Players::SecretHeader, device.Secret}},
                              std::move(body)});
    }
    // Two requests make a player. The first, sent without a secret, is answered with one in a
    // header; the second uploads the profile with it and is answered with the UserId.
    Device Player(std::string id, const Json& userData) {
        Device device{std::move(id)};
        device.Secret =
            server::Request{.Headers =
                                Server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", device.Id}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        // The tests look for these numbers under other names: SerializedAt 1767614400 comes back
        // as LastSeen, and TotalCoins 123456 as CoinsEarned.
        const Json profile = Json::Object({{"SerializedAt", 1767614400},
                                           {"UserData", userData},
                                           {"GameStats", Json::Object({{"TotalCoins", 123456}})},
                                           {"Currencies", Json::Object({{"Tickets", 40}, {"PlayerExperience", 900}})}});
        device.UserId = Json::Parse(Send(device, "PUT", "/api/profiles/", profile.ToText()).Body)["UserId"].TryString();
        return device;
    }

    // Declared before Server because members are built in order of declaration and the server's
    // constructor takes the clock.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(ProfilesServerTest, AnotherPlayersProfileCarriesTheirStatisticsAndTeam) {
    const Device ann = Player("ann", Json::Object({{"UserName", "Ann"}, {"PictureId", 1}}));
    const Device bob = Player("bob", Json::Object({{"UserName", "Bob"}}));

    const Json answer =
        Json::Parse(Send(bob, "PUT", "/api/profiles/extended/", Json::Object({{"UserId", ann.UserId}}).ToText()).Body);
    const Json& profile = answer["Result"]["Profile"];
    EXPECT_EQ(profile["UserId"].TryString(), ann.UserId);
    EXPECT_EQ(profile["Name"].TryString(), "Ann");
    EXPECT_EQ(profile["PictureId"].TryInt(), 1);
    EXPECT_EQ(profile["Tickets"].TryInt(), 40);
    EXPECT_EQ(profile["CoinsEarned"].TryLong(), 123456);
    EXPECT_EQ(profile["LastSeen"].TryLong(), 1767614400);
    EXPECT_TRUE(answer["Result"]["Team"].IsObject());

    // Any row of people will do, so the query names no order; the id found is then asked for like
    // a player's.
    const std::string scripted =
        Server.Current().Store.QueryOne("SELECT user_id FROM people LIMIT 1")["user_id"].TryString();
    const Json person =
        Json::Parse(Send(bob, "PUT", "/api/profiles/extended/", Json::Object({{"UserId", scripted}}).ToText()).Body);
    EXPECT_EQ(person["Result"]["Profile"]["UserId"].TryString(), scripted);
    EXPECT_GT(person["Result"]["Profile"]["CoinsEarned"].TryLong(), 0);

    // An id that belongs to nobody is answered with 404, not with an empty profile.
    EXPECT_EQ(Send(bob, "PUT", "/api/profiles/extended/", R"({"UserId": "ZZ99999999"})").Status, 404);
}

TEST_F(ProfilesServerTest, SomeoneOnlineWasLastSeenNow) {
    const Device bob = Player("bob", Json::Object({{"UserName", "Bob"}}));
    const std::string scripted =
        Server.Current().Store.QueryOne("SELECT user_id FROM people LIMIT 1")["user_id"].TryString();
    // Both calls store last_seen = 1000, so the online flag alone makes the difference: offline
    // gives the stored 1000, online gives the server's current time.
    const auto lastSeen = [&](bool online) {
        Server.Current().Store.Query("UPDATE people SET online = ?, last_seen = 1000 WHERE user_id = ?",
                                     {online, scripted});
        const Json answer = Json::Parse(
            Send(bob, "PUT", "/api/profiles/extended/", Json::Object({{"UserId", scripted}}).ToText()).Body);
        return answer["Result"]["Profile"]["LastSeen"].TryLong();
    };
    EXPECT_EQ(lastSeen(false), 1000);
    EXPECT_EQ(lastSeen(true), Server.Current().Now);
}

} // namespace
