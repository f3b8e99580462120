/*
 * Checks the ways in which tree goods and gold bars are turned into rewards: gold packs for coins,
 * rows of goods for chests, and orders paid from the number of collections. The tests put rows and
 * counters directly into the profile record, call the service, and compare currency counts from
 * before and after, so that a refused trade can be seen to move nothing. Pack uses are reset once
 * per local day, which is why tests that count them or open the window refresh first. The window
 * test also follows a slot's pictures through their animation while the controller refills the
 * slot.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/Upgrades.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/animation/Animator.h"
#include "engine/json/JsonMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/exchange/TolGoldExchangeService.h"
#include "treeoflife/orders/TolGoodsOrdersService.h"
#include "treeoflife/trade/TolTradeGoodsData.h"
#include "treeoflife/trade/TolTradeGoodsService.h"
#include "treeoflife/trade/window/TolGoodsExchangeController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <numeric>

namespace {

class TolTradeTest : public GameTest {
protected:
    TolTradeTest() {
        Give(CurrencyType::Tickets, 50);
        // With all four tasks marked as done the tutorial no longer counts as active. The
        // assignment replaces the whole tutorial record, so its other fields go back to their
        // defaults.
        Tree().Tutorial = {.AssignTask = true, .CollectRewardTask = true, .RefreshGoodsTask = true, .OutroTask = true};
    }

    TolCache& Tree() { return *Get<Library>().Get<TolCache>(); }
    int64_t Count(CurrencyType type) { return Get<PlayerCurrencyService>().GetCount(type); }
    int Level() { return Get<Library>().Get<Upgrades>()->VillageLevel; }
    // Jumps the clock in a single step and then runs one frame, so that the game has run at the
    // new time before the test asks anything. A wait of 95 hours costs no more than one of a
    // second.
    void PassTime(TimeSpan span) {
        Device().Clock().Advance(span);
        Frames(1);
    }

    // Waits for a label under the alerts whose text is exactly the one given, and returns false if
    // none turns up in time. Callers pass the localized text, not its key.
    bool Alerted(const std::string& text) {
        return RunUntil(
            [&] {
                // Searched again on every poll, so an alert that appears after the wait has begun
                // is found too.
                for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
                    if (label->Text() == text)
                        return true;
                return false;
            },
            2);
    }
};

TEST_F(TolTradeTest, APackLimitedToTwoRefusesAThirdTakeAndNothingMoves) {
    auto& exchange = Get<TolGoldExchangeService>();
    // Gets the day's reset out of the way, so that the uses counted below start from a fresh day.
    exchange.RefreshAmountsUsed();
    // Two takes at 50 leave at least 100 bars, so the third can only be refused for the limit and
    // not for a lack of gold.
    Give(CurrencyType::TolGoldBar, 200);
    const int64_t coins = Count(CurrencyType::Coins);
    // The third pack takes 50 gold bars, twice a day.
    exchange.ExchangeGoldForCoins(2, Level());
    exchange.ExchangeGoldForCoins(2, Level());
    // These are read after the two good takes, as the baseline that the refused one must not
    // change.
    const int64_t gold = Count(CurrencyType::TolGoldBar);
    const int64_t paid = Count(CurrencyType::Coins);
    EXPECT_GT(paid, coins);
    // The packs are addressed in two ways: the exchange takes a position that counts from zero,
    // while this call takes a number that counts from one. Position 2 and number 3 are the same
    // pack.
    EXPECT_EQ(exchange.GetExchangeAmountLeft(3), 0);

    exchange.ExchangeGoldForCoins(2, Level());
    EXPECT_TRUE(Alerted(Localize("AlertNotEnoughExchangePacks")));
    EXPECT_EQ(Count(CurrencyType::TolGoldBar), gold);
    EXPECT_EQ(Count(CurrencyType::Coins), paid);
    // The record holds how many takes were used, not how many are left, and the refused one is not
    // added.
    EXPECT_EQ(Tree().GoldExchange.Amounts[2], 2);
    EXPECT_EQ(Events("TolExchangeGold").size(), 2u);

    // The window says so too; the first pack has no limit.
    Get<UiOrchestrator>().Open<TolGoodsExchangeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolGoodsExchange); }, 2));
    const auto& packs = Get<TolGoodsExchangeController>().Shown().GoldExchangeViewData.GoldExchangeData;
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].AvailableAmount, Localize("Unlimited"));
    // The second pack was not touched, so this is its full limit.
    EXPECT_EQ(packs[1].AvailableAmount, "3") << "the number alone, beside its caption";
    EXPECT_EQ(packs[2].AvailableAmount, "0");
    EXPECT_FALSE(packs[2].CanExchange);
}

TEST_F(TolTradeTest, GoldBarsThatAreShortAlertAndPayNothing) {
    auto& exchange = Get<TolGoldExchangeService>();
    exchange.RefreshAmountsUsed();
    const int64_t gold = Count(CurrencyType::TolGoldBar);
    const int64_t coins = Count(CurrencyType::Coins);
    // The test only makes sense while the profile holds less than the pack's price. The uses were
    // just reset, so the shortage is the one thing that can stop the exchange.
    ASSERT_LT(gold, 50);
    exchange.ExchangeGoldForCoins(2, Level());
    EXPECT_TRUE(Alerted(Localize("AlertNotEnoughGold")));
    EXPECT_EQ(Count(CurrencyType::TolGoldBar), gold);
    EXPECT_EQ(Count(CurrencyType::Coins), coins);
}

TEST_F(TolTradeTest, TheExchangeRefreshesAndCountsDownByThePlayersOwnMidnight) {
    // Five hours behind UTC: the local day ends at five in the morning, UTC.
    Device().Clock().SetUtcOffset(TimeSpan::FromHours(-5));
    Frames(1);
    auto& exchange = Get<TolGoldExchangeService>();
    const DateTime local = ServerTime::Now().InZone(TimeSpan::FromHours(-5));
    // Midnight is taken on the local date. At 03:00 UTC it is 22:00 of the day before for this
    // player, so two hours remain, while the UTC day would still have 21 to go.
    const TimeSpan toMidnight = local.Date().AddDays(1) - local;
    EXPECT_NEAR(exchange.TimeLeftForRefresh().TotalSeconds(), toMidnight.TotalSeconds(), 1);

    exchange.RefreshAmountsUsed();
    // Nonzero uses make a reset visible, and the saved refresh time shows whether one took place.
    Tree().GoldExchange.Amounts = {1, 1, 1};
    const DateTime refreshed = Tree().GoldExchange.LastRefresh;
    exchange.RefreshAmountsUsed();
    EXPECT_EQ(Tree().GoldExchange.Amounts, (std::vector<int>{1, 1, 1})) << "not again on the same day";

    // A second before local midnight nothing is due, whatever the day in UTC; a second after it is.
    PassTime(toMidnight - TimeSpan::FromSeconds(1));
    exchange.RefreshAmountsUsed();
    EXPECT_EQ(Tree().GoldExchange.LastRefresh, refreshed);
    EXPECT_NEAR(exchange.TimeLeftForRefresh().TotalSeconds(), 1, 0.5);
    // Crosses midnight, from one second before it to one second after. The uses are then cleared
    // by the refresh call that follows.
    PassTime(TimeSpan::FromSeconds(2));
    exchange.RefreshAmountsUsed();
    EXPECT_EQ(Tree().GoldExchange.Amounts, (std::vector<int>{0, 0, 0}));
}

TEST_F(TolTradeTest, ATradeTakesTheGoodsOfTheRowItCheckedBeforeItPays) {
    auto& trade = Get<TolTradeGoodsService>();
    // Each number names one unit of a good, and a repeated number asks for another unit: the last
    // row wants two bananas and one pear.
    Tree().TradeGoods.RequirementType = {{5}, {1, 2}, {3, 3, 4}};
    const int64_t coins = Count(CurrencyType::Coins);
    // Without the pineapple nothing moves: no reward, no new row.
    EXPECT_FALSE(trade.CanExchangeGoods(0));
    EXPECT_FALSE(trade.ExchangeGoodsForChest(0, Level()));
    EXPECT_EQ(Count(CurrencyType::Coins), coins);
    EXPECT_EQ(Tree().TradeGoods.RequirementType[0], std::vector<int>{5});
    EXPECT_EQ(Tree().TradeAttempt, 0);

    Give(CurrencyType::TolBanana, 2);
    Give(CurrencyType::TolPear, 1);
    // Counts the rows that can be paid in full. The goods given here cover only the last one.
    EXPECT_EQ(trade.AvailableFullExchangeCount(), 1);
    ASSERT_TRUE(trade.ExchangeGoodsForChest(2, Level()));
    // Both bananas are gone, so a good listed twice is also taken twice.
    EXPECT_EQ(Count(CurrencyType::TolBanana), 0);
    EXPECT_EQ(Count(CurrencyType::TolPear), 0);
    EXPECT_GT(Count(CurrencyType::Coins), coins);
    // Only a trade that went through counts as an attempt; the refused one above left this at
    // zero.
    EXPECT_EQ(Tree().TradeAttempt, 1);
    EXPECT_EQ(Events("TolExchangeChest").size(), 1u);
    EXPECT_LE(Tree().TradeGoods.RequirementType[2].size(), 3u);
}

TEST_F(TolTradeTest, AShortRowIsDrawnAgainWhenItIsRead) {
    auto& trade = Get<TolTradeGoodsService>();
    // Slot 1 asks for more than one unit's worth; [1] and an empty row are placeholders.
    Tree().TradeGoods.RequirementType = {{}, {1}, {3, 4}};
    // Reading a slot can change the record: a row too short for its slot is replaced by a drawn
    // one, so this is not a plain getter.
    EXPECT_FALSE(trade.GetTradeGood(0).empty());
    const auto second = trade.GetTradeGood(1);
    // The placeholder adds up to 1, and a row of positive numbers with a larger sum cannot be that
    // placeholder.
    EXPECT_GT(std::accumulate(second.begin(), second.end(), 0), 1);
    EXPECT_EQ(trade.GetTradeGood(2), (std::vector<int>{3, 4}));
    // There is no fourth slot, and asking for one gives an empty row instead of drawing goods for
    // it.
    EXPECT_TRUE(trade.GetTradeGood(3).empty());
}

TEST_F(TolTradeTest, ARecordWithoutTradeRowsDrawsThemAndTradesNothingForFree) {
    auto& trade = Get<TolTradeGoodsService>();
    // An older record without the trade, and one that kept a single slot.
    for (const char* record : {R"({"Currencies": {"Cars": 5}})", R"({"TradeGoods": {"Requirements": [[1]]}})"}) {
        // Only the trade part is taken from the parsed record; the currencies and the rest of the
        // profile stay as they were.
        Tree().TradeGoods = FromJson<TolCache>(Json::Parse(record)).TradeGoods;
        // Loading yields three slots whatever the record held, so the loop below can ask for each
        // of them.
        ASSERT_EQ(Tree().TradeGoods.RequirementType.size(), 3u) << record;
        const int64_t coins = Count(CurrencyType::Coins);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FALSE(trade.GetTradeGood(slot).empty()) << record << " slot " << slot;
            // An empty row asks for nothing, and a player without goods could meet it. Drawing the
            // rows first is what keeps the chest from being free.
            EXPECT_FALSE(trade.CanExchangeGoods(slot)) << record << " slot " << slot;
            EXPECT_FALSE(trade.ExchangeGoodsForChest(slot, Level())) << record << " slot " << slot;
        }
        EXPECT_EQ(Count(CurrencyType::Coins), coins) << record;
        EXPECT_EQ(Tree().TradeAttempt, 0) << record;
    }
}

TEST_F(TolTradeTest, ASlotRefilledInPlaceShowsItsNewGoodsOnlyOnceTheyHaveHoppedIn) {
    // Today's refresh is behind us, so opening the window keeps these rows.
    Get<TolGoldExchangeService>().RefreshAmountsUsed();
    Tree().TradeGoods.RequirementType = {{1}, {2, 2}, {3, 3, 4}};
    Give(CurrencyType::TolPear, 1);
    Get<UiOrchestrator>().Open<TolGoodsExchangeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TolGoodsExchange); }, 2));
    auto& controller = Get<TolGoodsExchangeController>();
    // Keeps the pointer itself, so that the check after the refill can tell a slot changed in
    // place from a new object.
    const auto slot = controller.Shown().GoodsViewData.GoodsExchangeData.at(1);
    const auto picture = [&](TolResources good) { return Get<TolService>().ResourceImage(good, 1)->Name; };
    auto& first = Find<Image>("Slot1/Part0");
    auto& second = Find<Image>("Slot1/Part1");
    // This animator is enabled only while the picture is being swapped, which makes it the test's
    // sign that a hop is under way.
    auto& hop = Find<Animator>("Slot1/Part0");
    ASSERT_EQ(first.GetSprite()->Name, picture(TolResources::Apple));
    EXPECT_FALSE(hop.IsEnabled());

    // Two Pears, one of them held: the same slot object is refilled and announced.
    Tree().TradeGoods.RequirementType[1] = {4, 4};
    // Writing to the record alone does not reach the open window; this call carries the row into
    // the slot's view data.
    controller.UpdateGoodsExchangeData(1);
    ASSERT_EQ(controller.Shown().GoodsViewData.GoodsExchangeData.at(1), slot);
    EXPECT_TRUE(slot->Animate);
    ASSERT_EQ(slot->GoodsNeed.size(), 2u);
    // Held goods are dealt out unit by unit: the single pear covers the first entry and leaves the
    // second one short.
    EXPECT_TRUE(slot->GoodsNeed[0].HaveGoods);
    EXPECT_FALSE(slot->GoodsNeed[1].HaveGoods);

    // Halfway through the hop out the old good is still there.
    Seconds(0.1f);
    EXPECT_TRUE(hop.IsEnabled());
    EXPECT_TRUE(Find<Animator>("Slot1").IsEnabled());
    EXPECT_EQ(first.GetSprite()->Name, picture(TolResources::Apple));
    // Only the refilled slot moves; its neighbour stays still.
    EXPECT_FALSE(Find<Animator>("Slot0/Part0").IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return !hop.IsEnabled(); }, 2));
    EXPECT_EQ(first.GetSprite()->Name, picture(TolResources::Pear));
    EXPECT_EQ(second.GetSprite()->Name, picture(TolResources::Pear));
    // Grey marks a unit the player does not hold, matching the two entries checked above.
    EXPECT_FALSE(first.IsGrey());
    EXPECT_TRUE(second.IsGrey());
    // The hop has to leave the picture at its full size, or the new good would stay shrunken after
    // the animation.
    EXPECT_FLOAT_EQ(first.Object().Scale().X, 1);
    EXPECT_TRUE(RunUntil([&] { return !Find<Animator>("Slot1").IsEnabled(); }, 2));

    // A swap cut short by closing the window shows its good when the window comes back, and does not replay.
    Tree().TradeGoods.RequirementType[1] = {5, 5};
    controller.UpdateGoodsExchangeData(1);
    Seconds(0.1f);
    Get<UiOrchestrator>().Close<TolGoodsExchangeController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TolGoodsExchange); }, 2));
    // Checked while the window is still closed: the close itself puts the new good in place and
    // stops the animator. The picture and the animator are still read here, so they have to
    // outlive the close.
    EXPECT_EQ(first.GetSprite()->Name, picture(TolResources::Pineapple));
    EXPECT_FALSE(hop.IsEnabled());
}

TEST_F(TolTradeTest, OrdersAreClaimedOnceUntilTheirTimerClearsThem) {
    auto& orders = Get<TolGoodsOrdersService>();
    Tree().GoodsOrders.GoodsAccumulated = 7;
    // The first order asks for 3 collections.
    EXPECT_TRUE(orders.CollectReward(0));
    // The claim spends the collections it asked for: 7 - 3 = 4.
    EXPECT_EQ(orders.CurrentAmount(), 4);
    EXPECT_FALSE(orders.CollectReward(0)) << "claimed";
    EXPECT_FALSE(orders.CollectReward(2)) << "not reached";
    EXPECT_FALSE(orders.CollectReward(9));
    // A position past the last order counts as claimed and pays nothing, so callers get a refusal
    // and not an error.
    EXPECT_TRUE(orders.IsClaimed(9));

    const DateTime now = ServerTime::Now();
    orders.TryRefreshGoodsOrders();
    EXPECT_FALSE(orders.IsClaimed(0)) << "a new profile clears at once";
    // Despite its name this field holds a time in the future, 48 hours from now. The next clearing
    // comes 48 hours after that, so the claim still stands at hour 95 and is gone at hour 97.
    EXPECT_EQ(Tree().GoodsOrders.LastRefresh, now + TimeSpan::FromHours(48));
    // The 4 collections left over still pay for this claim, so clearing the claims does not clear
    // the collections.
    EXPECT_TRUE(orders.CollectReward(0));
    PassTime(TimeSpan::FromHours(95));
    orders.TryRefreshGoodsOrders();
    EXPECT_TRUE(orders.IsClaimed(0));
    PassTime(TimeSpan::FromHours(2));
    orders.TryRefreshGoodsOrders();
    EXPECT_FALSE(orders.IsClaimed(0));
}

TEST_F(TolTradeTest, TheTradeTablesLoadAndTheirMultiplierFollowsTheTradeCount) {
    auto& data = Get<Library>();
    const auto combination = data.GetAll<TolTradeGoodsData>().ToList();
    ASSERT_FALSE(combination.empty());
    EXPECT_TRUE(combination[0]->SameCombination({2, 0, 1}));
    EXPECT_FALSE(combination[0]->SameCombination({1, 2}));
    ASSERT_FALSE(data.GetAll<TolTradeRewardsData>().empty());
    EXPECT_EQ(data.GetAll<TolTradeRewardsData>().ToList()[0]->GoldCoins.size(), 3u);

    // The loaded rows are removed, so that only the three added below can answer. They go in
    // unsorted, and each carries its attempt as the spin multiplier, which tells the test which
    // row was chosen.
    data.Clear<TolTradeGoodsDataMultiplier>();
    for (const int attempt : {10, 0, 3})
        data.Add(std::make_shared<TolTradeGoodsDataMultiplier>(
            TolTradeGoodsDataMultiplier{.Attempt = attempt, .Multiplier = {float(attempt), 2}}));
    auto& trade = Get<TolTradeGoodsService>();
    // The row with the highest attempt not above the count is used: for 5 that is 3, not 10. A
    // count below all rows falls back to a multiplier of one.
    EXPECT_EQ(trade.GetTradeGoodsMultiplier(5).SpinMultiplier, 3);
    EXPECT_EQ(trade.GetTradeGoodsMultiplier(-1), (TradeChestMultiplier{1, 1}));
    // Halves are not rounded up: 3 * 1.5 = 4.5 gives 4, and 1001 * 0.5 = 500.5 gives 500.
    EXPECT_EQ((TolTradeReward{3, 1001} * TradeChestMultiplier{1.5f, 0.5f}), (TolTradeReward{4, 500}));
}

} // namespace
