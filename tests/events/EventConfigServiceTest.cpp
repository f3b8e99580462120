/*
 * Checks which spin count EventConfigService gives as the unlock threshold of an event type or a
 * string key. Both tests place a threshold list in the server's DynamicConfig handout before the
 * game starts, then change the saved GameStats in place and ask again. The expectations therefore
 * hold only if the service looks at the first play time, the spin total and the test group on
 * every call, not once at the start.
 */
#include "events/core/EventConfigService.h"
#include "data/GameStats.h"
#include "tests/events/EventFixture.h"

namespace {

class EventConfigServiceTest : public EventFixture {
protected:
    void StartWithThresholds(std::string_view thresholds) {
        Device().Server().Handout("DynamicConfig").Set("EventUnlockConfig", Json::Parse(thresholds));
        Start();
        // A first play time of now keeps the cap of 60 for older players out of the way until a
        // test moves the date back.
        Stats().FirstPlayTime = ServerTime::Now();
    }

    GameStats& Stats() { return *Get<Library>().Get<GameStats>(); }
    void PlayBoardGame() { Stats().TestGroups = {"board_game"}; }
    int64_t Spins(TlEventType type) { return Get<EventConfigService>().GetUnlockSpins(type); }
    std::optional<int64_t> Spins(std::string_view key) {
        return Get<EventConfigService>().GetUnlockSpins(StringHash(key));
    }
};

TEST_F(EventConfigServiceTest, TheServerComesFirstThenTheTablesThenTheSettings) {
    StartWithThresholds(R"([{"Type": "festival", "Spins": 5}, {"Type": "festival_24", "Spins": 8},
        {"Type": "piggy_bank", "Spins": 0}, {"Type": "nonsense", "Spins": 1}])");
    using enum TlEventType;
    EXPECT_EQ(Spins(NewbieFestival), 5) << "of two thresholds of one type, the first counts";
    EXPECT_EQ(Spins(PiggyBank), 0);
    EXPECT_EQ(Spins(PelicanPost), 32);
    EXPECT_EQ(Spins(SuperTraveler), 132);
    EXPECT_EQ(Spins(SpecialGift), 0);
    EXPECT_EQ(Spins(CandyRush), 0) << "the fallback is SpinSettings::EventsAfter";
    // The keyed lookup goes on to the tables once the server names any threshold.
    EXPECT_EQ(Spins("tournament"), 60);
    // A key is looked up by itself, not through its type: festival_24 finds its own 8, while the
    // typed lookup above gives 5 for the first entry.
    EXPECT_EQ(Spins("festival_24"), 8);
    EXPECT_EQ(Spins("unknown"), std::nullopt);

    // A player of more than three days ago with few spins meets no threshold above 60.
    Stats().FirstPlayTime = ServerTime::Now().AddDays(-4);
    Stats().TotalSpins = 10;
    // The 132 from above is cut to 60 here, and with 200 spins it is back, so the cap needs both
    // conditions.
    EXPECT_EQ(Spins(SuperTraveler), 60);
    Stats().TotalSpins = 200;
    EXPECT_EQ(Spins(SuperTraveler), 132);

    PlayBoardGame();
    Stats().TotalSpins = 10;
    // The board game group has thresholds of its own: PelicanPost falls from 32 to 20.
    EXPECT_EQ(Spins(PelicanPost), 20);
    EXPECT_EQ(Spins(Attack), 20);
    EXPECT_EQ(Spins(WalkOfFame), 23);
    // The server's entry still goes before the group's table, which gives 9999 for this type when
    // the server sends nothing.
    EXPECT_EQ(Spins(NewbieFestival), 5);
    EXPECT_EQ(Spins(LargeCoin), 36);
}

TEST_F(EventConfigServiceTest, WithoutServerThresholdsTheKeysAreTheCallersOwn) {
    StartWithThresholds("[]");
    PlayBoardGame();
    // The same key gives 60 in the test above, where the server list is not empty.
    EXPECT_EQ(Spins("tournament"), std::nullopt);
    EXPECT_EQ(Spins(TlEventType::NewbieFestival), 9999);
    Stats().FirstPlayTime = ServerTime::Now().AddDays(-4);
    EXPECT_EQ(Spins(TlEventType::NewbieFestival), 9999) << "the three days do not shorten the board group's table";
}

} // namespace
