#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

class AttacksServerTest : public testing::Test {
protected:
    AttacksServerTest() { Send("PUT", "/api/profiles/", R"({"SerializedAt": 5})"); }

    server::Answer Send(std::string method, std::string path, std::string body = {}, bool small = false) {
        server::HeaderList headers{{"x-spinner-mpid", "phone"}};
        if (small)
            headers.push_back({"X-Spinner-RequestType", "2"});
        return Server.Handle({std::move(method), std::move(path), std::move(headers), std::move(body)});
    }
    Json Profile(bool small = false) { return Json::Parse(Send("GET", "/api/profiles/", {}, small).Body); }
    std::string VictimId() { return Profile()["Victims"]["Attack"]["User"]["UserId"].TryString(); }

    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(AttacksServerTest, TheVictimIsOneOfTheWorldsPeopleInEveryAnswer) {
    const Json victim = Profile()["Victims"];
    const Json& attack = victim["Attack"];
    ASSERT_TRUE(attack.IsObject());
    EXPECT_FALSE(attack["User"]["UserId"].TryString().empty());
    EXPECT_FALSE(attack["User"]["Name"].TryString().empty());
    EXPECT_EQ(attack["Village"]["Units"].Size(), 5u);
    EXPECT_EQ(attack["Attack"]["Loots"].Size(), 1u);
    EXPECT_EQ(attack["BigAttack"]["Loots"].Size(), 2u);
    EXPECT_EQ(victim["RegularRaid"]["Raid"]["Multipliers"][0].TryString(), "x 3");
    EXPECT_GT(victim["BonusRaid"]["AvailableLoot"].TryLong(), victim["RegularRaid"]["AvailableLoot"].TryLong());
    EXPECT_EQ(victim["DisplayUsers"].Size(), 2u);

    // The same victim stays until the player has hit them, in the small answer too.
    EXPECT_EQ(VictimId(), attack["User"]["UserId"].TryString());
    EXPECT_EQ(Profile(true)["Victims"]["Attack"]["User"]["UserId"], attack["User"]["UserId"]);
    EXPECT_TRUE(Profile()["VillageNews"].IsArray());
}

TEST_F(AttacksServerTest, AReportNamesTheDealtVictimAndDealsTheNext) {
    for (const char* path : {"/api/attack/", "/api/raid/"}) {
        const std::string victim = VictimId();
        EXPECT_EQ(Send("PUT", path, R"({"UserId": "ZZ99999999", "Loot": 10})").Status, 409) << path;
        EXPECT_EQ(Send("PUT", path, Format(R"({{"UserId": "{}", "Loot": -1}})", victim)).Status, 400) << path;
        EXPECT_EQ(VictimId(), victim) << "a refused report changes nothing";
        EXPECT_EQ(Send("PUT", path, Format(R"({{"UserId": "{}", "Loot": 1000}})", victim)).Status, 200) << path;
        EXPECT_NE(VictimId(), victim) << path;
    }
}

TEST_F(AttacksServerTest, AChosenVictimMustBeOneOfThePeople) {
    const std::string other = Profile()["Victims"]["DisplayUsers"][0]["UserId"].TryString();
    const Json chosen = Json::Parse(Send("PUT", "/api/victim/", Format(R"({{"OtherId": "{}"}})", other)).Body);
    EXPECT_TRUE(chosen["Success"].TryBool());
    EXPECT_EQ(chosen["Result"]["Attack"]["User"]["UserId"].TryString(), other);
    EXPECT_EQ(VictimId(), other);
    EXPECT_FALSE(Json::Parse(Send("PUT", "/api/victim/", R"({"OtherId": "nobody"})").Body)["Success"].TryBool());
}

TEST_F(AttacksServerTest, ThePeopleHitThePlayerNowAndThen) {
    EXPECT_EQ(Profile()["VillageNews"].Size(), 0u);
    Clock.Advance(TimeSpan::FromSeconds(13 * 3600));
    const Json news = Profile()["VillageNews"];
    ASSERT_GE(news.Size(), 1u);
    EXPECT_FALSE(news[0]["UserId"].TryString().empty());
    EXPECT_LE(news[0]["Type"].TryInt(), 2);
    EXPECT_EQ(news[0]["Loot"].TryLong() > 0, news[0]["Type"].TryInt() == 2);
}

} // namespace
