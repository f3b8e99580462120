/*
 * Drives an in-memory game server through its requests to check whom a player may attack or raid
 * and what the world's people do in return. A profile request hands out the current victims, an
 * accepted report to the attack or raid path deals the next one, and a refused report leaves the
 * victim as it was. News, income and damage to the village come with time, which the tests move by
 * advancing a VirtualClock between requests. The last test runs two servers with the same seed
 * side by side and expects the same victims from both.
 */
#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>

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

    // Clock stands before Server because members are constructed in the order of their declaration
    // and destroyed in reverse: the server is given the clock and follows its later advances, so
    // the clock has to outlive it.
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
        // Read anew in each pass, because the report accepted at the end of the last pass dealt
        // someone else.
        const std::string victim = VictimId();
        // Each refusal has a single cause: the first report has a valid loot but the wrong person
        // and gets 409, the second the right person but a negative loot and gets 400.
        EXPECT_EQ(Send("PUT", path, R"({"UserId": "ZZ99999999", "Loot": 10})").Status, 409) << path;
        EXPECT_EQ(Send("PUT", path, Format(R"({{"UserId": "{}", "Loot": -1}})", victim)).Status, 400) << path;
        EXPECT_EQ(VictimId(), victim) << "a refused report changes nothing";
        EXPECT_EQ(Send("PUT", path, Format(R"({{"UserId": "{}", "Loot": 1000}})", victim)).Status, 200) << path;
        EXPECT_NE(VictimId(), victim) << path;
    }
}

TEST_F(AttacksServerTest, AReportMayNameAShownPersonAFriendOrANeighbourInTheNewsButNoStranger) {
    // A raid picks one of three characters: the victim or one of the people shown beside it.
    const std::string shown = Profile()["Victims"]["DisplayUsers"][0]["UserId"].TryString();
    EXPECT_EQ(Send("PUT", "/api/raid/", Format(R"({{"UserId": "{}", "Loot": 10}})", shown)).Status, 200);

    // Read after the raid, since an accepted report can deal other people and the list of those
    // known has to match what the server now shows.
    const Json victims = Profile()["Victims"];
    std::vector<std::string> known{victims["Attack"]["User"]["UserId"].TryString()};
    for (const Json& user : victims["DisplayUsers"].Items())
        known.push_back(user["UserId"].TryString());
    std::vector<std::string> others;
    Server.Change([&](server::Backend& backend) {
        for (const Json& row : backend.Store.Query("SELECT user_id FROM people ORDER BY user_id"))
            if (std::ranges::find(known, row["user_id"].TryString()) == known.end())
                others.push_back(row["user_id"].TryString());
        ASSERT_GE(others.size(), 3u);
        const std::string me = backend.Store.QueryOne("SELECT user_id FROM players")["user_id"].TryString();
        // The friend link runs from the other person to the player and is accepted; the news row
        // belongs to the player and has the other as its actor. Each gives one more person a
        // reason to be named, while others[2] gets neither and stays a stranger.
        backend.Store.Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, 0)",
                            {others[0], me});
        backend.Store.Query("INSERT INTO village_news (user_id, actor_id, type, loot, at) VALUES (?, ?, 0, 0, 0)",
                            {me, others[1]});
    });
    const std::string stranger = others[2];
    const std::string victim = VictimId();
    // The stranger is tried before the two reports that succeed: those can deal new people, and
    // the stranger might then be one of them.
    EXPECT_EQ(Send("PUT", "/api/attack/", Format(R"({{"UserId": "{}", "Loot": 10}})", stranger)).Status, 409);
    EXPECT_EQ(VictimId(), victim) << "a refused report changes nothing";
    for (const std::string& user : {others[0], others[1]})
        EXPECT_EQ(Send("PUT", "/api/attack/", Format(R"({{"UserId": "{}", "Loot": 10}})", user)).Status, 200) << user;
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
    // Both sides are truths, so this checks two things: news of type 2 carries loot, and news of a
    // lower type carries none.
    EXPECT_EQ(news[0]["Loot"].TryLong() > 0, news[0]["Type"].TryInt() == 2);
}

/// A player whose second village has two units at their second step, one nearly full at its first, and two unbuilt.
class VillageServerTest : public AttacksServerTest {
protected:
    VillageServerTest() {
        Send("PUT", "/api/profiles/",
             R"({"SerializedAt": 6, "Upgrades": {"VillageLevel": 1, "Units": [{"Level": 2}, {"Level": 2},
                 {"Level": 1, "Income": 4400}, {"Level": 0}, {"Level": 0}]}})");
    }
    /// The edits that the next full answer hands out, once they are old enough to be handed out at all.
    Json Edits() {
        // An edit made by an earlier request is held back while it is new; two seconds later this
        // profile request may hand it out.
        Clock.Advance(TimeSpan::FromSeconds(2));
        return Profile()["DataEdits"];
    }
    /// The sum of the amounts of each unit, or with `count` the number of edits.
    static std::vector<int64_t> PerUnit(const Json& list, bool count = false) {
        std::vector<int64_t> units(5);
        for (const Json& edit : list.Items())
            units.at(static_cast<size_t>(edit["Index"].TryLong())) += count ? 1 : edit["Amount"].TryLong();
        return units;
    }
};

TEST_F(VillageServerTest, BuiltUnitsGatherTheirStepsRateByTheHourUpToWhatTheyHold) {
    // In the second village the first two units hold 4600 and 5800 coins at their second step and the third 4800 at
    // its first, each filled in 8 hours.
    EXPECT_EQ(PerUnit(Edits()["UnitIncome"]), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    // A unit fills in 8 hours, so the first two gather 4600 / 8 = 575 and 5800 / 8 = 725 an hour.
    // The third would gather 4800 / 8 = 600, but it starts with 4400 of its 4800 and stops at 400.
    // After five hours the first two stand at 2875 and 3625, counted from the start and not from
    // the last answer.
    Clock.Advance(TimeSpan::FromSeconds(3600));
    // This request has the server reckon the income up to now; Edits then waits until the
    // resulting edit is old enough.
    Profile();
    EXPECT_EQ(PerUnit(Edits()["UnitIncome"]), (std::vector<int64_t>{575, 725, 400, 0, 0}))
        << "the third unit is full but for 400";
    Clock.Advance(TimeSpan::FromSeconds(4 * 3600));
    Profile();
    EXPECT_EQ(PerUnit(Edits()["UnitIncome"]), (std::vector<int64_t>{2875, 3625, 400, 0, 0}));
    EXPECT_EQ(Edits()["DamagedUnits"].Size(), 0u) << "nobody has attacked yet";
}

TEST_F(VillageServerTest, AnAttackOfThePeopleDamagesABuiltUnitOnceAndTheAttackerMayBePaidBack) {
    std::vector<int64_t> damaged;
    // Twelve rounds of 13 hours make 156 hours, time enough for an attack to fall among the news.
    // Each round replaces the tally, so the checks below look at the last answer alone.
    for (int round = 0; round < 12; ++round) {
        Clock.Advance(TimeSpan::FromSeconds(13 * 3600));
        Profile();
        damaged = PerUnit(Edits()["DamagedUnits"], true);
    }
    const Json news = Profile()["VillageNews"];
    const auto attacks = std::ranges::count_if(news.Items(), [](const Json& entry) { return entry["Type"] == 0; });
    ASSERT_GE(attacks, 1);
    // Three units are built, so two attacks damage two of them, while five attacks still damage no
    // more than three.
    EXPECT_EQ(std::ranges::count(damaged, 1), std::min<int64_t>(attacks, 3));
    EXPECT_EQ(damaged[3] + damaged[4], 0) << "an unbuilt unit cannot be damaged";
    EXPECT_LE(*std::ranges::max_element(damaged), 1) << "a damaged unit is not damaged again";

    const Json attacker = *std::ranges::find_if(news.Items(), [](const Json& entry) { return entry["Type"] == 0; });
    EXPECT_EQ(
        Send("PUT", "/api/attack/", Format(R"({{"UserId": "{}", "Loot": 10}})", attacker["UserId"].TryString())).Status,
        200);
}

} // namespace

namespace {

/// A world's server made with the tests' seed, with one player on it, whose clock may run ahead of another's.
class SeededAttacks {
public:
    explicit SeededAttacks(int64_t late) {
        // Advanced before the first request, so that even the player's arrival falls at another
        // moment than on the other server.
        Clock.Advance(TimeSpan::FromSeconds(late));
        Send("/api/profiles/", R"({"SerializedAt": 5})");
    }

    Json Victims() {
        // Time passes before each answer, so victims that stay the same do not owe it to a clock
        // that stood still.
        Clock.Advance(TimeSpan::FromSeconds(3));
        return Json::Parse(Server.Handle({"GET", "/api/profiles/", {{"x-spinner-mpid", "phone"}}, {}}).Body)["Victims"];
    }
    int Send(std::string path, std::string body) {
        return Server.Handle({"PUT", std::move(path), {{"x-spinner-mpid", "phone"}}, std::move(body)}).Status;
    }

private:
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST(AttacksSeededServer, ASeededServerDealsTheSameVictimsWhateverTheMomentOfTheRequests) {
    SeededAttacks early(0);
    SeededAttacks late(41);
    const Json first = early.Victims();
    ASSERT_TRUE(first["Attack"]["User"].IsObject());
    EXPECT_EQ(late.Victims().ToText(), first.ToText()) << "the victim, its village and the people beside it";
    EXPECT_EQ(early.Victims().ToText(), first.ToText()) << "they stay while the player has not hit them";

    for (const char* path : {"/api/attack/", "/api/raid/"}) {
        const std::string victim = early.Victims()["Attack"]["User"]["UserId"].TryString();
        // The id comes from the early server alone. The late one accepts it because it has dealt
        // the same person; a different victim there could end in a 409.
        const std::string body = Format(R"({{"UserId": "{}", "Loot": 1000}})", victim);
        ASSERT_EQ(early.Send(path, body), 200) << path;
        ASSERT_EQ(late.Send(path, body), 200) << path;
        const Json next = early.Victims();
        EXPECT_NE(next["Attack"]["User"]["UserId"].TryString(), victim) << path;
        EXPECT_EQ(late.Victims().ToText(), next.ToText()) << path << ": the next victim is dealt alike";
    }
}

} // namespace
