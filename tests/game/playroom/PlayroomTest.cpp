/*
 * Checks the daily free gift from its saved form to its payment, and the list of rooms that offers
 * it. The playroom tests start in the playroom section, shape the player's tickets, energy or last
 * claim time, and press the collect button as a player would. The tile's list of prizes is renewed
 * at a rebuild, so the order of claim, rebuild and read decides what a test sees.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/profile/FreeGiftData.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "game/playroom/PlayroomController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

TEST(FreeGiftDataTest, ReadsItsUnixSecondsTolerantly) {
    const DateTime claimed = DateTime::FromUnixTimestamp(1'700'000'000);
    // A missing field reads as the Unix epoch, while a negative number or a value of the wrong
    // type reads as the smallest date.
    const struct {
        const char* Json;
        DateTime Expected;
    } cases[] = {
        {R"({"DailyCollect":1700000000})", claimed},
        {R"({})", DateTime::UnixEpoch()},
        {R"({"DailyCollect":-5})", DateTime::MinValue()},
        {R"({"DailyCollect":true})", DateTime::MinValue()},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(FromJson<FreeGiftData>(Json::Parse(json)).DailyCollectTime, expected) << json;

    // A player who never claimed stays so through a save.
    EXPECT_TRUE(FromJson<FreeGiftData>(ToJson(FreeGiftData{})).NeverClaimed());
    EXPECT_EQ(FromJson<FreeGiftData>(ToJson(FreeGiftData{claimed})).DailyCollectTime, claimed);
}

class PlayroomTest : public GameTest {
protected:
    PlayroomTest() { GoToPlayroom(); }

    void GoToPlayroom() {
        Get<UiOrchestrator>().GoToSection(SectionIndex::Playroom);
        Seconds(0.6f);
    }

    PlayroomController& Playroom() { return Get<PlayroomController>(); }
    // Looks the profile up on each call, so the tests still reach live data after a restart.
    FreeGiftData& Gift() { return *Get<ProfileDataService>().GetProfileData()->FreeGiftData; }

    std::vector<PlayroomRoom> Rooms() {
        std::vector<PlayroomRoom> rooms;
        for (const PlayroomItemViewData& room : Playroom().State().Playrooms)
            rooms.push_back(room.ClickableData.Room);
        return rooms;
    }

    std::shared_ptr<PlayroomGiftViewData> GiftTile() {
        for (const PlayroomItemViewData& room : Playroom().State().Playrooms)
            if (room.GiftData->GiftType == FreeGiftType::Daily)
                return room.GiftData;
        return nullptr;
    }

    /// Through the button, which the list recycles among its rows.
    void Claim() {
        // Rebuilds the tiles, gives the list time to take them over, then taps the visible collect
        // buttons. With no visible button nothing is pressed, so the refusal tests can call this
        // too.
        Playroom().SetStates(true);
        Seconds(0.2f);
        for (const PlayroomGiftView* tile : Find("Rooms").GetComponentsInChildren<PlayroomGiftView>())
            if (const SceneObject* button = tile->Object().Find("Collect");
                tile->Object().IsActiveInHierarchy() && button->IsActiveInHierarchy())
                Tap(button->WorldRect().Center());
    }
};

TEST_F(PlayroomTest, ListsItsNineRoomsWhileNoEventRuns) {
    using enum PlayroomRoom;
    EXPECT_EQ(Rooms(), (std::vector{TokenWheel, DailyMissions, DailyGift, Puzzle, TreeOfLife, DailySpin, MarketPlace,
                                    Achievements, TournamentHistory}));
    // Indices start at 0, so DailySpin as the sixth room has 5. A room that is not listed gives 0,
    // the same as the first room, so 0 alone does not prove that a room is there.
    EXPECT_EQ(Playroom().GetPlayroomIndexByType(DailySpin), 5);
    EXPECT_EQ(Playroom().GetPlayroomIndexByType(BoardGame), 0);
}

TEST_F(PlayroomTest, TheFirstClaimPaysTheLivesThatTheTileLeftOut) {
    // The tickets unlock the gift. The two lives taken away here are matched by the two that the
    // claim pays below.
    Give(CurrencyType::Tickets, 40);
    Give(CurrencyType::Energy, -2);
    Playroom().SetStates(true);
    ASSERT_TRUE(Gift().NeverClaimed());
    EXPECT_EQ(GiftTile()->GiftItems.size(), 2u) << "coins and shield minutes, without the lives";

    const int64_t coins = Balance(CurrencyType::Coins), lives = Balance(CurrencyType::Energy);
    std::vector<std::string> contexts;
    // Filters for deposits, so that one entry per prize remains: coins, lives and shield minutes
    // give the same context three times.
    Get<SignalBus>().Subscribe<CurrencyChanged>(this, [&](const CurrencyChanged& change) {
        if (change.OperationType == CurrencyChanged::Type::Deposit)
            contexts.push_back(change.Operation.Context.Context + "/" + change.Operation.Context.SubContext);
    });
    Claim();
    EXPECT_EQ(contexts, std::vector<std::string>(3, "free_gift/daily"));
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 250);
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 2);
    ASSERT_EQ(Events("daily_gift_claimed").size(), 1u);
    EXPECT_EQ(Events("daily_gift_claimed")[0]["prizes"].TryString(), "n=3 Coins: 250; Energy: 2; ShieldMinutes: 15; ");
    EXPECT_FALSE(GiftTile()->Available);
    EXPECT_EQ(GiftTile()->GiftItems.size(), 2u) << "the list waits for the next rebuild";

    Claim();
    EXPECT_EQ(Events("daily_gift_claimed").size(), 1u) << "a second press pays nothing";
    Playroom().SetStates(true);
    EXPECT_EQ(GiftTile()->GiftItems.size(), 3u);
}

TEST_F(PlayroomTest, TheGiftIsReadyTwelveHoursAfterTheClaimToTheTick) {
    Give(CurrencyType::Tickets, 40);
    // One second is missing from the twelve hours. Claim lets 0.2 s pass before it taps, which
    // leaves about 0.8 s to wait, so the press is still too early.
    Gift().DailyCollectTime = ServerTime::Now() - TimeSpan::FromHours(12) + TimeSpan::FromSeconds(1);
    EXPECT_FALSE(Playroom().CanCollectDailyGift());
    EXPECT_EQ(Playroom().GetDailyTimeLeft(), "Next in 00:00:01");
    Claim();
    EXPECT_TRUE(Events("daily_gift_claimed").empty()) << "refused at 11:59:59";

    Gift().DailyCollectTime = ServerTime::Now() - TimeSpan::FromHours(12);
    EXPECT_TRUE(Playroom().CanCollectDailyGift());
    EXPECT_EQ(Playroom().GetDailyTimeLeft(), "");
    Claim();
    EXPECT_EQ(Events("daily_gift_claimed").size(), 1u) << "ready at 12:00:00";
}

TEST_F(PlayroomTest, TheCountdownStandsClearOfEveryReward) {
    Give(CurrencyType::Tickets, 40);
    // The claim starts the countdown, and the rebuild after it brings the third reward into the
    // tile, so both stand there together.
    Claim();
    GoToPlayroom();
    Playroom().SetStates(true);
    Seconds(0.2f);
    ASSERT_EQ(GiftTile()->GiftItems.size(), 3u);
    // The counters prove that the loops met one tile and its three rewards; an empty loop would
    // pass without comparing anything.
    int tiles = 0;
    for (const PlayroomGiftView* tile : Find("Rooms").GetComponentsInChildren<PlayroomGiftView>()) {
        if (!tile->Object().IsActiveInHierarchy())
            continue;
        ++tiles;
        const SceneObject* countdown = tile->Object().Find("TimeLeftPill");
        ASSERT_TRUE(countdown && countdown->IsActiveInHierarchy());
        int rewards = 0;
        for (const SceneObject* reward : tile->Object().Find("Gifts")->Children()) {
            if (!reward->IsActiveInHierarchy())
                continue;
            ++rewards;
            EXPECT_FALSE(countdown->WorldRect().Overlaps(reward->WorldRect())) << "reward " << rewards;
        }
        EXPECT_EQ(rewards, 3);
    }
    EXPECT_EQ(tiles, 1);
}

TEST_F(PlayroomTest, ALockedGiftStaysQuietAndPaysNothing) {
    // No tickets are given here, so the gift stays locked. Available and Unlocked are separate: a
    // gift whose wait is over can still be locked, and then it sends no notification but keeps its
    // info bubble.
    Playroom().SetStates(true);
    const auto tile = GiftTile();
    EXPECT_TRUE(tile->Available);
    EXPECT_FALSE(tile->Unlocked);
    EXPECT_TRUE(tile->NotificationData.Disabled);
    EXPECT_FALSE(tile->InfoBubbleData.Disabled);
    EXPECT_EQ(tile->TimeLeft, "");
    Claim();
    EXPECT_TRUE(Events("daily_gift_claimed").empty());
    EXPECT_TRUE(Gift().NeverClaimed());
}

TEST_F(PlayroomTest, TheClaimOutlivesARestartAfterTheNextSave) {
    Give(CurrencyType::Tickets, 40);
    Claim();
    const DateTime claimed = Gift().DailyCollectTime;
    // Leaves time for the next save before Kill; a claim not yet saved would be gone after Start.
    Seconds(21);
    Kill();
    Start();
    GoToPlayroom();
    // Saved times are whole seconds, so both sides are compared without their fractions.
    EXPECT_EQ(Gift().DailyCollectTime.ToUnixTimestamp(), claimed.ToUnixTimestamp());
    EXPECT_FALSE(Playroom().CanCollectDailyGift());
}

} // namespace
