/*
 * Checks gifts between friends from the gifts window down to the rows in a test server's database.
 * Friends and incoming gifts are written straight into that database, so a test has to run a
 * friend list update or a full sync before the game shows them. Claims and sends then go through
 * the window, the service or its queues, and the checks compare coins, the cache's waiting lists
 * and the server's rows. A forced 503, a lost answer or a killed game leaves entries waiting, and
 * simulated seconds must pass before they go out again.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "net/profile/DataLoader.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "social/friends/gifts/GiftQueue.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/gifts/GiftsService.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

// The lookups below are made afresh on each call, so they still fit after a test has killed and
// started the game.
class GiftsTest : public GameTest {
protected:
    TestServer& Server() { return Device().Server(); }
    GiftsService& Gifts() { return Get<GiftsService>(); }
    std::shared_ptr<GiftsCache> Cache() { return Get<Library>().Get<GiftsCache>(); }
    std::string OwnId() { return Get<Library>().Get<MeUserData>()->UserId(); }

    /// A friend who came after the player, whom the game knows.
    std::string Friend(const std::string& name) {
        // The link runs from the newcomer to the player and is already accepted, so no request has
        // to be answered. It must be stored before the update asks for the list, and the second
        // that follows lets the answer arrive.
        const std::string id = Server().Newcomer(name);
        Server().Change([&](server::Backend& backend) {
            backend.Store.Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, ?)",
                                {id, OwnId(), backend.Now});
        });
        Get<TlFriendProvider>().UpdateFriendsListFromServer();
        Seconds(1);
        return id;
    }
    // Writes the gift past the game, which does not show it until FullSync has run. The row takes
    // the server's current time as received_at, so two gifts with no clock move between them would
    // get equal rows.
    void GiftFrom(const std::string& peer, GiftType type) {
        Server().Change([&](server::Backend& backend) {
            backend.Store.Query(
                "INSERT INTO gifts (from_id, to_id, type, pieces, received_at) VALUES (?, ?, ?, '[]', ?)",
                {peer, OwnId(), static_cast<int>(type), backend.Now});
        });
    }
    void FullSync() {
        Get<DataLoader>().Sync(SyncType::Full, true);
        Seconds(2);
    }
    int64_t Coins() { return Get<PlayerCurrencyService>().GetCount(CurrencyType::Coins); }
    /// The friend's row of the coins tab, in the open gifts window.
    const GiftsItemView* CoinsRow(const std::string& name) {
        // Opened only when closed, because a test calls this several times in a row while the
        // window stays open.
        if (!IsOpen(UiBlueprintType::Gifts)) {
            Get<UiOrchestrator>().Open<GiftsController>();
            Seconds(1);
        }
        Tap("CoinsTab");
        Seconds(0.5f);
        // Rows of tabs that are not shown can exist too, and rows without a state or user, so both
        // are passed over before the name is compared. The pointer belongs to the scene and should
        // be used before the window changes.
        for (const GiftsItemView* row : Root().GetComponentsInChildren<GiftsItemView>())
            if (row->Object().IsActiveInHierarchy() && row->State && row->State->User &&
                row->State->User->GetName() == name)
                return row;
        return nullptr;
    }
    // False also when the friend has no row at all, so a false alone does not tell a taken gift
    // from a missing friend.
    bool CanClaimFrom(const std::string& name) {
        const GiftsItemView* row = CoinsRow(name);
        return row && row->State->CanClaim;
    }
    /// Taps the claim button of the friend's row, if it shows one.
    void ClaimFrom(const std::string& name) {
        const GiftsItemView* row = CoinsRow(name);
        const SceneObject* claim = row ? row->Object().FindDeep("Claim") : nullptr;
        // Without an active button this does nothing but wait, so a test may call it more often
        // than there are gifts.
        if (claim && claim->IsActiveInHierarchy())
            Tap(claim->WorldRect().Center());
        Seconds(0.5f);
    }
    int64_t GiftsOnServer(const std::string& from, const std::string& to) {
        int64_t count = 0;
        // Change serves here for a read. The count is filled through the captured reference, so it
        // is ready only once the callback has run.
        Server().Change([&](server::Backend& backend) {
            count = backend.Store
                        .QueryOne("SELECT count(*) AS n FROM gifts WHERE from_id = ? AND to_id = ?", {from, to})["n"]
                        .TryLong();
        });
        return count;
    }
};

TEST_F(GiftsTest, ThePanelStandsStillBetweenTabs) {
    Friend("Quinn");
    Get<UiOrchestrator>().Open<GiftsController>();
    Seconds(1);
    // The place before any change is the reference for all four mixes of hint and countdown.
    // Comparing neighbours with each other instead would let a slow drift pass.
    const Rect first = Find("Tabs").WorldRect();
    // Tabs differ in the lines of their hint, and in whether a countdown shows under the list.
    auto& hint = Find<Label>("Hint/Title");
    auto& countdown = Find("TimeTillRefresh");
    for (const bool shortHint : {true, false}) {
        for (const bool counting : {true, false}) {
            hint.SetText(shortHint ? "Share up to 5 puzzle pieces a day"
                                   : "Send 1 gift a day to each of 5 friends. Gifts renew at midnight UTC");
            countdown.SetActive(counting);
            // The layout needs frames to follow the new text and visibility before the place is
            // measured.
            Frames(2);
            EXPECT_EQ(Find("Tabs").WorldRect(), first) << "short hint " << shortHint << ", countdown " << counting;
        }
    }
}

TEST_F(GiftsTest, TheLimitsStartAgainByDateAndTheCountdownRunsToTheUtcMidnight) {
    Device().Clock().SetUtcOffset(TimeSpan::FromHours(-2));
    // The countdown is later compared with this moment exactly, so nothing that moves the clock
    // may come between. At 15:00 UTC the expected rest would be 9 hours.
    const DateTime now = ServerTime::Now();
    auto& settings = Get<GiftsServiceSettings>();
    // With a limit of one friend, a single send of each type uses up the allowance.
    settings.CoinsMaxFriends = 1;
    settings.SuperGiftMaxFriends = 1;
    Gifts().SendGift(GiftType::Coins, "AB00000001", "");
    Gifts().SendGift(GiftType::SuperGift, "AB00000001", "");
    EXPECT_FALSE(Gifts().CanSentGift(GiftType::Coins));
    EXPECT_TRUE(Gifts().WasGiftSent(GiftType::Coins, "AB00000001"));
    // The reset is at the UTC midnight, not at the device's, two hours later.
    EXPECT_EQ(Gifts().TimeTillNext(false), now.Date().AddDays(1) - now);

    // A period of a year that ends in the next one holds until then.
    settings.SupergiftSendIntervalMinutes = 365 * 24 * 60;
    // Goes back to 1 January of the current year: on day 40 that is 39 days. A period of 365 days
    // from there leaves more than 300 only while the test's clock stands in the first 65 days of a
    // year.
    Cache()->LastSuperTime = DateTime::FromUnixTimestamp(now.ToUnixTimestamp()).Date().AddDays(-now.DayOfYear() + 1);
    EXPECT_FALSE(Gifts().CanSentGift(GiftType::SuperGift));
    EXPECT_GT(Gifts().TimeTillNext(true), TimeSpan::FromDays(300));
    // A day later the regular gifts go again, and the super gift still waits.
    Cache()->LastTime = now.AddDays(-1);
    EXPECT_TRUE(Gifts().CanSentGift(GiftType::Coins));
    EXPECT_FALSE(Gifts().WasGiftSent(GiftType::Coins, "AB00000001"));
    EXPECT_FALSE(Gifts().CanSentGift(GiftType::SuperGift));
}

TEST_F(GiftsTest, TheFirstUntakenGiftIsClaimedAndAQueuedClaimStaysTakenThroughAFullSync) {
    const std::string rosa = Friend("Rosa");
    GiftFrom(rosa, GiftType::Coins);
    // Gives the two gifts different received_at values; they are alike in everything else the
    // insert writes.
    Server().MoveClock(TimeSpan::FromSeconds(10));
    GiftFrom(rosa, GiftType::Coins);
    FullSync();
    auto& gifts = Get<GiftsController>();
    EXPECT_EQ(gifts.GiftCountByType(GiftType::Coins), 2);

    std::vector<std::string> contexts;
    Get<SignalBus>().Subscribe<DepositedCurrency>(
        this, [&](const DepositedCurrency& deposit) { contexts.push_back(deposit.Operation.Context.Context); });
    // The claims cannot reach the server, so they wait.
    Server().Force(503, "/gifts/");
    const int64_t before = Coins();
    // Three taps for two gifts: the third finds no button to tap and must neither pay nor add a
    // claim, hence the two waiting claims and two events below.
    for (int claim = 0; claim < 3; ++claim)
        ClaimFrom("Rosa");
    const int64_t paid = Coins() - before;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(CanClaimFrom("Rosa"));
    EXPECT_EQ(gifts.GiftCountByType(GiftType::Coins), 0);
    EXPECT_EQ(Cache()->WaitingClaims.size(), 2u);

    // A full sync still lists both gifts, and pays neither again.
    FullSync();
    EXPECT_EQ(gifts.GiftCountByType(GiftType::Coins), 0);
    EXPECT_FALSE(CanClaimFrom("Rosa"));

    // Once the server takes the claims, its next answer lists neither.
    Server().Recover();
    // Time for the waiting claims to go out again. The last full sync comes after it, so that the
    // list no longer holds the gifts and the coins can be compared once more.
    Seconds(12);
    EXPECT_TRUE(Cache()->WaitingClaims.empty());
    EXPECT_EQ(GiftsOnServer(rosa, OwnId()), 0);
    FullSync();
    EXPECT_EQ(gifts.GiftCountByType(GiftType::Coins), 0);
    EXPECT_EQ(Coins() - before, paid);
    EXPECT_EQ(Events("GiftsCollect").size(), 2u);
    EXPECT_THAT(contexts, testing::ElementsAre("gift_received", "gift_received"));
}

TEST_F(GiftsTest, TheServiceConsumesAndPaysAClaimedGiftAndWritesItsClaimWithThePayment) {
    const std::string rosa = Friend("Rosa");
    GiftFrom(rosa, GiftType::Coins);
    FullSync();
    const auto rows = Get<Library>().GetAll<ReceivedGiftData>();
    ASSERT_EQ(rows.size(), 1u);
    const std::shared_ptr<ReceivedGiftData> gift = *rows.begin();
    // Keeps the claim from being delivered, so that it can still be found among the waiting ones
    // after the payment.
    Server().Force(503, "/gifts/");
    const int64_t before = Coins();
    // Called without the window, so the consumed mark, the coins and the waiting claim are all the
    // service's own work. No time passes before the checks: all three must be in place when the
    // call returns.
    const GiftsService::Payout paid = Gifts().Claim(*gift, GiftType::Coins);
    EXPECT_TRUE(gift->Consumed);
    EXPECT_EQ(paid.Coins, Gifts().AmountOf(GiftType::Coins));
    EXPECT_EQ(paid.Energy, 0);
    EXPECT_EQ(Coins() - before, paid.Coins);
    EXPECT_EQ(Cache()->WaitingClaims.size(), 1u);
    EXPECT_TRUE(Gifts().IsClaimWaiting(*gift));
}

TEST_F(GiftsTest, SendsThatWaitAreSavedAndGoOutAfterACrash) {
    const std::string quinn = Friend("Quinn");
    const std::string sami = Friend("Sami");
    Server().Force(503, "/gifts/");
    Gifts().SendGift(GiftType::Coins, quinn, "");
    Gifts().SendGift(GiftType::Energy, sami, "");
    Seconds(1);
    // Kill gives the game no orderly end, so the sends survive only through this save and the
    // second after it.
    Get<DataLoader>().SaveGame();
    Seconds(1);
    Kill();
    Server().Recover();
    Start();
    Seconds(8);
    // One request for two gifts: both rows below arrive from a single batch.
    EXPECT_EQ(Server().Requests("PUT", "/gifts/send/").size(), 1u);
    EXPECT_EQ(GiftsOnServer(OwnId(), quinn), 1);
    EXPECT_EQ(GiftsOnServer(OwnId(), sami), 1);
    EXPECT_TRUE(Cache()->WaitingSends.empty());
    // Only friends receive gifts, and the sender is the player of the request.
    Gifts().SendGift(GiftType::Coins, Server().Newcomer("Stranger"), "");
    Seconds(6);
    EXPECT_EQ(GiftsOnServer(OwnId(), Server().UserIdOf("Stranger")), 0);
}

TEST_F(GiftsTest, ASendOrAClaimWhoseAnswerWasLostIsTakenOnceWhenItGoesOutAgain) {
    const std::string quinn = Friend("Quinn");
    GiftFrom(quinn, GiftType::Coins);
    Server().MoveClock(TimeSpan::FromSeconds(10));
    GiftFrom(quinn, GiftType::Coins);
    FullSync();
    // The server takes both batches, but its answers never come, so the game sends them again.
    Server().DropAnswers("/gifts/");
    Gifts().SendGift(GiftType::Coins, quinn, "");
    const int64_t before = Coins();
    ClaimFrom("Quinn");
    const int64_t paid = Coins() - before;
    EXPECT_GT(paid, 0);
    Seconds(40);
    Server().Recover();
    Seconds(40);
    // At least two requests prove that a repeat took place; without one, the counts below would
    // say nothing about sending twice.
    EXPECT_GE(Server().Requests("PUT", "/gifts/send/").size(), 2u);
    EXPECT_GE(Server().Requests("PUT", "/gifts/claim/").size(), 2u);
    EXPECT_TRUE(Cache()->WaitingSends.empty());
    EXPECT_TRUE(Cache()->WaitingClaims.empty());
    EXPECT_EQ(GiftsOnServer(OwnId(), quinn), 1);
    // Two gifts minus one claim leaves one. A repeated claim that took the next gift of the same
    // friend would leave none.
    EXPECT_EQ(GiftsOnServer(quinn, OwnId()), 1) << "one claim took one gift";
    EXPECT_EQ(Coins() - before, paid);
}

// The largest batch that the game makes, after many days away or a long list of claims: many gifts, or large ones.
TEST_F(GiftsTest, ABacklogLargerThanTheServerTakesAtOnceGoesOutInBatchesThatItTakes) {
    const std::string quinn = Friend("Quinn");
    for (const GiftType type : {GiftType::Coins, GiftType::Puzzle}) {
        // Starts each type with a fresh log, so the batches of the coins round do not count for
        // the puzzle round.
        Server().ForgetRequests();
        for (int gift = 0; gift < 1200; ++gift) {
            auto item = std::make_shared<GiftPutRequestInfo>(GiftPutRequestInfo{.UserId = quinn, .Type = type});
            // Makes the entries large as well as many: 1200 gifts with 5 pieces each are 6000
            // pieces.
            if (type == GiftType::Puzzle)
                item->PuzzleDatas.Pieces.assign(5, {.Id = 1000 + gift, .Piece = 8});
            Gifts().Sends().Add(item);
            // A copy of its own, so that the two queues do not share one entry.
            Gifts().Claims().Add(std::make_shared<GiftPutRequestInfo>(*item));
        }
        Seconds(60);
        EXPECT_TRUE(Cache()->WaitingSends.empty()) << static_cast<int>(type);
        EXPECT_TRUE(Cache()->WaitingClaims.empty()) << static_cast<int>(type);
        size_t batches = 0;
        for (const TestServer::Exchange& exchange : Server().Exchanges()) {
            if (!exchange.Request.Path.starts_with("/api/gifts/"))
                continue;
            ++batches;
            // A batch that the server refuses fails here, even if a later, smaller one would have
            // emptied the queue.
            EXPECT_EQ(exchange.Status, 200) << exchange.Request.Path << " " << exchange.Request.Body.size();
        }
        // Each round queues 1200 sends and 1200 claims. Six batches for these 2400 entries would
        // hold 400 each on average.
        EXPECT_GE(batches, 6u);
    }
}

TEST_F(GiftsTest, AServerLoadGivesTheSenderOfAGiftTheRelationshipOfTheFriendList) {
    // The friend list is updated before the gift is loaded, so the relationship is known when the
    // gift's sender is filled in.
    const std::string rosa = Friend("Rosa");
    GiftFrom(rosa, GiftType::Coins);
    FullSync();
    const auto gifts = Get<Library>().GetAll<ReceivedGiftData>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ((*gifts.begin())->User->Relationship, UserRelationshipStatus::Friend);
}

} // namespace
