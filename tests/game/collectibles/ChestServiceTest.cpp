/*
 * Runs ChestService inside a launched game, from the daily free chest and the queue of won chests
 * to buying and the claim window. The tests set up saved records directly (the queue, the moment
 * of the last free claim) and move the clock through ServerTime, then read the results from
 * balances, album copies, events and open windows. A chest is paid and leaves the queue when it is
 * opened, and the window merely shows what was paid, so restarting or closing it must not pay
 * again.
 */
#include "game/collectibles/chests/ChestService.h"
#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/actions/GameActionService.h"
#include "competition/tournament/TournamentService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/profile/CollectiblesCache.h"
#include "data/profile/UnclaimedChestCache.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/TournamentReward.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/SceneObject.h"
#include "game/collectibles/chests/ChestSignals.h"
#include "game/collectibles/chests/claim/ChestClaimController.h"
#include "game/collectibles/popups/PuzzlePopupControllers.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class ChestServiceTest : public GameTest {
protected:
    ChestService& Chests() { return Get<ChestService>(); }

    /// Every copy in the album, held or placed.
    int AlbumCopies() {
        // A missing album counts as no copies. The loop below runs over a copy of the data, which
        // lives until the loop ends.
        const auto album = Get<Library>().Get<CollectiblesCache>();
        int copies = 0;
        for (const auto& [key, map] : album ? album->Data : decltype(album->Data){})
            for (size_t piece = 0; piece < map.Inventory.size(); ++piece)
                copies += map.PiecesOwned(static_cast<int>(piece));
        return copies;
    }

    // Replaces the saved queue outright, past the filter on kinds that AddUnclaimedChest applies.
    void Queue(std::vector<ChestType> chests) { Get<Library>().Get<UnclaimedChestCache>()->Chests = std::move(chests); }
    std::vector<ChestType> Queued() { return Get<Library>().Get<UnclaimedChestCache>()->Chests; }

    // Sets the moment that the free chest's daily limit is measured from.
    void ClaimedFreeAt(DateTime moment) { Get<Library>().Get<GameStats>()->LastClaimedFreeChest = moment; }
};

TEST_F(ChestServiceTest, TheFreeChestOpensOncePerUtcDayAndCountsDownToTheReset) {
    struct Case {
        DateTime Claimed;
        DateTime Now;
        bool Claimable;
    };
    // Within one year the day number has to rise: the same day at 23:59 is too early, and midnight
    // is enough. A new year opens the chest although its day number is lower, as from day 365 to
    // day 1. MinValue serves as a player who has not claimed yet.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 8), DateTime(2024, 3, 5, 23, 59), false},
        {DateTime(2024, 3, 5, 8), DateTime(2024, 3, 6), true},
        {DateTime(2023, 12, 31, 22), DateTime(2024, 1, 1, 0, 5), true},
        // A clock set back within the year waits for the next year.
        {DateTime(2024, 1, 1).AddDays(199), DateTime(2024, 1, 1).AddDays(149), false},
        {DateTime::MinValue(), DateTime(2024, 3, 5, 8), true},
    };
    for (const Case& test : cases) {
        ClaimedFreeAt(test.Claimed);
        // The clock is set by hand, so no case depends on the real date.
        ServerTime::Update(test.Now);
        EXPECT_EQ(Chests().IsFreeClaimable(), test.Claimable) << test.Now.ToIsoString();
    }

    // On a device two hours ahead of UTC the countdown still ends when the chest opens: at midnight UTC.
    Device().Clock().SetUtcOffset(TimeSpan::FromHours(2));
    ClaimedFreeAt(DateTime(2024, 3, 5, 8));
    // The device already shows 00:30 of the next day at this moment, but the reset is 90 minutes
    // off, at midnight UTC.
    ServerTime::Update(DateTime(2024, 3, 5, 22, 30));
    EXPECT_EQ(Chests().TimeLeftOnFree(), TimeSpan::FromMinutes(90));
    ServerTime::Update(DateTime(2024, 3, 6));
    // At the reset itself nothing is left.
    EXPECT_EQ(Chests().TimeLeftOnFree(), TimeSpan());
}

TEST_F(ChestServiceTest, TheFreeChestPaysOnceADay) {
    const int64_t coins = Balance(CurrencyType::Coins);
    ClaimedFreeAt(DateTime::MinValue());
    Chests().ClaimFreeChest();
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim));
    // The second claim falls on the same day and must do nothing: one payment of 100 coins and one
    // event are all that show afterwards.
    Chests().ClaimFreeChest();
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 100);
    EXPECT_EQ(Events("chest-claimed").size(), 1u);
    EXPECT_EQ(Events("chest-claimed")[0].TryString(), "FREE_CHEST");
    EXPECT_EQ(Chests().ClaimingChestType, ChestType::FREE_CHEST);
}

TEST_F(ChestServiceTest, AWonChestPaysAndSavesBeforeItsWindowAndOnlyOnceAcrossAKill) {
    // The table's bronze chest holds 1000 coins and 3 Common pieces.
    Queue({ChestType::BRONZE});
    const int64_t coins = Balance(CurrencyType::Coins);
    const int copies = AlbumCopies();
    // The balance and the album are read while the window is still open, so the payment cannot
    // depend on its being closed.
    ASSERT_TRUE(Chests().ShowUnclaimedChests());
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(AlbumCopies(), copies + 3);
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim));

    // The game dies while the window shows what was already paid.
    Kill();
    Start();
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(AlbumCopies(), copies + 3);
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(Chests().ShowUnclaimedChests());
}

TEST_F(ChestServiceTest, AGoldChestsShieldMinutesAreUnlimitedLivesAndItsCardSaysSo) {
    // The table's gold chest holds 60 shield minutes: that many minutes of unlimited lives, from now while none run.
    ASSERT_FALSE(Get<Library>().Get<Currencies>()->UnlimitedLivesActive());
    Chests().ClaimChest(ChestType::GOLD, false);
    const DateTime expiry = Get<Library>().Get<Currencies>()->UnlimitedLivesExpire;
    // The tolerance of 0.1 minutes is six seconds, for the time that passes between the claim and
    // the check.
    EXPECT_NEAR((expiry - ServerTime::Now()).TotalMinutes(), 60, 0.1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim));

    // Its card shows the header's picture of unlimited lives and names them, in place of a shield.
    const ChestRewardItem card = Chests().ConvertToViewItem({.Type = RewardType::SHIELD, .Amount = 60});
    EXPECT_EQ(ChestClaimController::CreateCardTitle(card), "Unlimited lives, minutes 60");
    const auto unlimited = Get<SpriteSheetResourceLoader>().GetOrLoadSync({"currency", "unlimited"});
    // Without this check, two missing sprites would compare as equal below.
    ASSERT_TRUE(unlimited && unlimited->Sprite);
    EXPECT_EQ(card.Image, unlimited->Sprite);
}

TEST_F(ChestServiceTest, TheQueueOpensOneChestAtATimeOldestFirst) {
    // The front of the list is the oldest chest and opens first.
    Queue({ChestType::SILVER, ChestType::GOLD});
    ASSERT_TRUE(Chests().ShowUnclaimedChests());
    EXPECT_EQ(Chests().ClaimingChestType, ChestType::SILVER);
    // The opened chest has already left the queue while its window is up.
    EXPECT_EQ(Queued(), std::vector{ChestType::GOLD});
    // The first claim has to be closed, and given time to go, before the next chest is shown.
    Get<UiOrchestrator>().Close<ChestClaimController>();
    Seconds(0.5f);
    ASSERT_TRUE(Chests().ShowUnclaimedChests());
    EXPECT_EQ(Chests().ClaimingChestType, ChestType::GOLD);
    EXPECT_FALSE(Chests().ShowUnclaimedChests());

    // Only the bought kinds queue.
    Chests().AddUnclaimedChest(CurrencyOperationContext::TournamentReward(1), ChestType::FREE_CHEST);
    Chests().AddUnclaimedChest(CurrencyOperationContext::TournamentReward(1), ChestType::NONE);
    EXPECT_TRUE(Queued().empty());
    // A deposit of two gold chests becomes two entries in the queue, one for each chest to open.
    Get<PlayerCurrencyService>().TryDeposit(PlayerCurrency::GoldChest(2),
                                            CurrencyOperationContext::TournamentReward(1));
    EXPECT_EQ(Queued(), (std::vector{ChestType::GOLD, ChestType::GOLD}));
}

TEST_F(ChestServiceTest, BuyingWithdrawsThePriceOnceAndOpensTheChestAsBought) {
    // Gives enough to cover the price whatever the balance was before.
    Give(CurrencyType::Coins, 20000);
    const int64_t coins = Balance(CurrencyType::Coins);
    Chests().BuyChest(ChestType::SILVER);
    // 6000 for the chest, 2500 out of it.
    EXPECT_EQ(Balance(CurrencyType::Coins), coins - 6000 + 2500);
    // Buying reports both the purchase and the claim, as the chest opens at once.
    EXPECT_EQ(Events("chest-bought").size(), 1u);
    EXPECT_EQ(Events("chest-bought")[0].TryString(), "SILVER");
    EXPECT_EQ(Events("chest-claimed").size(), 1u);
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim));
}

TEST_F(ChestServiceTest, AChestGameActionBuysOnlyWhatIsAffordableAndATournamentChestQueues) {
    // Brings the balance to exactly 5000, whatever it was: the amount given is the difference.
    // That is 1000 short of the silver chest's price.
    Give(CurrencyType::Coins, 5000 - Balance(CurrencyType::Coins));
    const GameAction silver = GameAction::Chest::Purchase(static_cast<int>(ChestType::SILVER));
    const CurrencyOperation price = Chests().GetChestCurrencyOperation(ChestType::SILVER);
    EXPECT_EQ(price.Currency, PlayerCurrency::Coins(6000));
    EXPECT_EQ(price.Context, CurrencyOperationContext::PurchaseChest(ChestType::SILVER));
    // An action that cannot be paid is refused whole, with no coins taken and no purchase
    // reported.
    EXPECT_FALSE(Get<GameActionService>().TryExecute(silver));
    EXPECT_EQ(Balance(CurrencyType::Coins), 5000);
    EXPECT_TRUE(Events("chest-bought").empty());
    // The balance is now 6000, the exact price, and that is enough.
    Give(CurrencyType::Coins, 1000);
    EXPECT_TRUE(Get<GameActionService>().TryExecute(silver));
    EXPECT_EQ(Events("chest-bought").size(), 1u);
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim));
    Get<UiOrchestrator>().Close<ChestClaimController>();
    Seconds(0.5f);

    // The queue is emptied so that the tournament's chest is the one entry in it.
    Queue({});
    // Starts as true so that the reward with a chest is seen to set it to false.
    bool noChest = true;
    TournamentReward reward;
    reward.Chest = ChestType::GOLD;
    EXPECT_TRUE(Get<TournamentService>().GiveReward(reward, 2, noChest));
    EXPECT_FALSE(noChest);
    EXPECT_EQ(Queued(), std::vector{ChestType::GOLD});
    // An empty reward still counts as given. It sets the flag back to true and adds nothing to the
    // queue.
    EXPECT_TRUE(Get<TournamentService>().GiveReward(TournamentReward::Empty(), 2, noChest));
    EXPECT_TRUE(noChest);
    EXPECT_EQ(Queued(), std::vector{ChestType::GOLD});
}

TEST_F(ChestServiceTest, TheClaimWindowMergesLikeRewardsAndReportsThemAll) {
    // The pieces differ by address: A and B belong to the same map but are separate cards, while a
    // repeated A is one.
    const ChestRewardItem coins{.Amount = 500, .Text = "Coins", .RewardType = RewardType::COINS};
    const ChestRewardItem pieceA{.Address = {0, 1}, .Text = "Garden 2", .IsNew = true, .IsCollectible = true};
    const ChestRewardItem pieceB{
        .Address = {0, 4}, .Text = "Garden 5", .IsCollectible = true, .RarityType = CollectibleRarityType::Rare};
    const ChestRewardItem lives{.Amount = 5, .Text = "Lives", .RewardType = RewardType::ENERGY};
    int completed = 0;
    int closed = 0;
    // The counters show that closing the window sends each signal once, and not once per reward or
    // per card.
    Get<SignalBus>().Subscribe<ChestClaimCompletedSignal>(this, [&] { ++completed; });
    Get<SignalBus>().Subscribe<ClaimControllerClosedSignal>(
        this, [&](const ClaimControllerClosedSignal& signal) { closed += signal.Type == UiBlueprintType::ChestClaim; });

    Get<UiOrchestrator>().Open<ChestClaimController>(std::vector{coins, pieceA, pieceB, pieceA, lives, lives});
    Seconds(1);
    // Six rewards make four cards: the coins, piece A twice, piece B and the lives twice.
    int cards = 0;
    // The group may hold elements that are not in use, so only the active ones count as cards.
    for (const auto& card : Find<ChestRewardsGroup>("ChestClaim/Scroll").Elements())
        cards += card->Object().IsActiveSelf();
    EXPECT_EQ(cards, 4);
    // The title's form depends on the reward: lives get a plus and a line break, coins put the
    // amount after the name, and a piece shows its name alone.
    EXPECT_EQ(ChestClaimController::CreateCardTitle(lives), "+5<br>Lives");
    EXPECT_EQ(ChestClaimController::CreateCardTitle(coins), "Coins 500");
    EXPECT_EQ(ChestClaimController::CreateCardTitle(pieceA), "Garden 2");

    Tap("ChestClaim/Screen");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::ChestClaim));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 1);
    const auto reported = Events("chest-claimed-pieces");
    ASSERT_EQ(reported.size(), 1u);
    // The event carries its list as JSON text, which has to be parsed again. It holds all six
    // rewards, as merging concerns the cards and not the report.
    const Json items = Json::Parse(reported[0].TryString())["Items"];
    EXPECT_EQ(items.Size(), 6u);
}

TEST_F(ChestServiceTest, AClaimedChestStaysOverThePopupsUntilItIsTappedAway) {
    auto& windows = Get<UiOrchestrator>();
    // The windows are opened directly with a made-up reward, since the order they lie in is what
    // matters here and not the payment.
    const auto openClaim = [&] {
        windows.Open<ChestClaimController>(std::vector{ChestRewardItem{.Amount = 500, .Text = "Coins"}});
    };
    // A tap on the menu's entries reaches the claim, and only the claim closes.
    const auto tapAway = [&] {
        Seconds(0.5f);
        ASSERT_TRUE(IsOpen(UiBlueprintType::ChestClaim));
        ASSERT_TRUE(IsOpen(UiBlueprintType::MenuWindow));
        // The tap is aimed at the menu's settings entry. If the menu lay on top, the tap would
        // open Settings, which the last check rules out.
        const Vec2 entry = Find("MenuWindow/SettingsEntry").WorldRect().Center();
        // Asks which object would take a tap at that spot, so that a failure can name it.
        const SceneObject* hit = Get<InputRouter>().ObjectAt(entry);
        EXPECT_TRUE(hit && hit->IsInside(Find("ChestClaim"))) << (hit ? hit->Path() : "nothing") << " takes the tap";
        Tap(entry);
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen(UiBlueprintType::ChestClaim));
        EXPECT_TRUE(IsOpen(UiBlueprintType::MenuWindow));
        EXPECT_FALSE(IsOpen(UiBlueprintType::Settings));
    };

    // The window that the chest was claimed from gives way to another, which the queue opens a moment later.
    openClaim();
    windows.Open(UiBlueprintType::MenuWindow);
    tapAway();

    // A popup that opened after the first claim lies over its window, which the next claim brings up again.
    windows.CloseController(windows.FindController(UiBlueprintType::MenuWindow));
    Seconds(0.5f);
    windows.Open(UiBlueprintType::MenuWindow);
    Seconds(0.5f);
    openClaim();
    tapAway();
}

TEST_F(ChestServiceTest, AGiftOfPiecesShowsOnlyThePiecesThatItsNumbersName) {
    PuzzleReceiveData gift{.GiftFromName = "Ann"};
    // Two of the five can be shown: -1, -1 stands for a golden piece, and 0, 5 is an ordinary one.
    // Map 99 does not exist, piece 9 is past a map's last piece, 8, and a location of -1 with a
    // real piece number names neither kind.
    gift.Pieces = {{-1, -1}, {0, 5}, {99, 3}, {0, 9}, {-1, 4}};
    Get<UiOrchestrator>().Open<PuzzleClaimController>(gift);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PuzzleClaim); }, 3));
    int cards = 0;
    for (const auto& card : Find<SimplePieceEntryGroup>("PuzzleClaim/Pieces").Elements())
        cards += card->Object().IsActiveSelf();
    EXPECT_EQ(cards, 2);
    EXPECT_TRUE(Find("PuzzleClaim/Pieces").IsActiveInHierarchy());
}

} // namespace
