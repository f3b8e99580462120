/*
 * Checks the weekly stock of the trade shop, from the configured rows and the recorded purchases
 * to the tab and the page that depend on them. SetUp replaces the rows and counts restock signals.
 * The tests then write purchases and their time straight into the player's stats. Asking for the
 * restock time is more than a reading: it also refills the stock when the last purchase belongs to
 * an earlier week.
 */
#include "commerce/shop/ShopService.h"
#include "commerce/shop/window/ShopGroupItem.h"
#include "commerce/trade/TradeShopService.h"
#include "commerce/trade/TradeShopSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/di/SignalBus.h"
#include "tests/support/GameTest.h"

namespace {

class TradeShopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Each row is an identifier, a stock, the goods and the price. This needs the started
        // game, so it follows the base SetUp. The negative stock of row 2 is there for the test of
        // the lower bound.
        Config().Get(DynamicConfigKeys::TradeItemsConfig) = {
            {1, 3, PlayerCurrency::Undo(1), PlayerCurrency::Coins(1000000)},
            {2, -2, PlayerCurrency::Undo(1), PlayerCurrency::Coins(1000000)},
            {3, 1, PlayerCurrency::SuperUndo(1), PlayerCurrency::Coins(1000000)}};
        Get<SignalBus>().Subscribe<TradeShopRestockSignal>(this, [this] { ++_restocks; });
    }

    DynamicConfig& Config() const { return *Get<Library>().Get<DynamicConfig>(); }
    GameStats& Stats() const { return *Get<Library>().Get<GameStats>(); }
    TradeShopService& Trade() const { return Get<TradeShopService>(); }
    static DateTime WeekStart() { return DateTimeExtensions::StartOfWeek(ServerTime::Now(), DayOfWeek::Monday); }

    int _restocks = 0;
};

TEST_F(TradeShopTest, APurchaseOfLastWeekRefillsTheStockOnceAtTheFirstReading) {
    // The recorded purchases are row identifiers, one entry for each purchase, so this is row 1
    // bought twice.
    Stats().TradeShopPurchasedStock = {1, 1};
    Stats().BucksShopPurchasedStock = {2};
    Stats().LastTradeShopPurchaseTime = WeekStart() - TimeSpan::FromMinutes(1);
    Stats().TradeShopNotification = false;

    const TimeSpan left = Trade().RestockTime();
    // Counted from Monday's start: ten hours into the week, the configured hours less ten remain.
    // The exact comparison works because the test's clock does not move between two statements.
    EXPECT_EQ(left, TimeSpan::FromHours(Get<GameSettingsSettings>().TradeShopRestockHours) -
                        (ServerTime::Now() - WeekStart()));
    EXPECT_GT(left, TimeSpan()) << "the countdown runs until the next restock";
    EXPECT_TRUE(Stats().TradeShopPurchasedStock.empty());
    EXPECT_TRUE(Stats().BucksShopPurchasedStock.empty());
    EXPECT_TRUE(Stats().TradeShopNotification);
    EXPECT_EQ(_restocks, 1);
    // The refill is done, so a second reading must not signal again.
    Trade().RestockTime();
    EXPECT_EQ(_restocks, 1);

    // Nothing bought since: a new week refills nothing.
    Stats().LastTradeShopPurchaseTime = DateTime::MinValue();
    Trade().RestockTime();
    EXPECT_EQ(_restocks, 1);
    // A purchase of this week keeps its count.
    Stats().TradeShopPurchasedStock = {1};
    // A minute after the week began, against a minute before it in the first part, so the boundary
    // is tested from both sides.
    Stats().LastTradeShopPurchaseTime = WeekStart() + TimeSpan::FromMinutes(1);
    Trade().RestockTime();
    EXPECT_EQ(Stats().TradeShopPurchasedStock.size(), 1u);
}

TEST_F(TradeShopTest, StockCountsThisWeeksPurchasesAndNeverGoesBelowZero) {
    struct Case {
        std::vector<int> Bought;
        int Item;
        int Expected;
    };
    // Row 1 has a stock of 3, so two purchases leave 1 and four leave 0 instead of -1. Row 2
    // returns its -2 untouched while no purchase is recorded, but 0 as soon as the list holds one,
    // even of another row. An unknown row gives -1.
    for (const auto& [bought, item, expected] :
         {Case{{1, 1}, 1, 1}, Case{{1, 1, 1, 1}, 1, 0}, Case{{}, 2, -2}, Case{{3}, 2, 0}, Case{{}, 9, -1}}) {
        Stats().TradeShopPurchasedStock = bought;
        EXPECT_EQ(Trade().GetAvailableStock(item, TradeShopType::Regular), expected) << item;
    }
    EXPECT_EQ(Trade().GetAvailableStock(9, TradeShopType::Bucks), -1);
}

TEST_F(TradeShopTest, ThePlayerShortOfToolboxesIsSentToTheShopTabOnlyWhileTheFirstToolboxRowHasStock) {
    // The tab comes wrapped in std::any, and the cast throws if it holds another type.
    auto tab = [&] { return std::any_cast<ShopTabType>(Trade().RegularToolboxTab()); };
    EXPECT_EQ(tab(), ShopTabType::Deals) << "no row sells a toolbox";
    Config()
        .Get(DynamicConfigKeys::TradeItemsConfig)
        .push_back({4, 1, PlayerCurrency::ToolBoxRegular(1), PlayerCurrency::Coins(1000)});
    Config()
        .Get(DynamicConfigKeys::TradeItemsConfig)
        .push_back({5, 5, PlayerCurrency::ToolBoxRegular(1), PlayerCurrency::Coins(1000)});
    Stats().TradeShopPurchasedStock = {};
    EXPECT_EQ(tab(), ShopTabType::Shop);
    // Row 4 had a stock of 1 and is now at 0. Row 5 still has 5, yet it is not consulted.
    Stats().TradeShopPurchasedStock = {4};
    EXPECT_EQ(tab(), ShopTabType::Deals) << "the first toolbox row is sold out, whatever the later ones hold";
}

TEST_F(TradeShopTest, ASecondBuyFromAPageThatWasNotRebuiltFindsTheStockGone) {
    // A hundred times the price, so the second refusal cannot be for lack of coins.
    Give(CurrencyType::Coins, 100000000);
    TradeShopViewData page;
    Get<ShopService>().CreateTradeCurrencyShop(page);
    ASSERT_EQ(page.CurrencyShop->CurrencyShopData.size(), 3u);
    // A copy, which goes on saying that one is available after the sale. The refusal must
    // therefore come from the recorded purchases and not from the page.
    const TradeCurrencyItemViewData last = *page.CurrencyShop->CurrencyShopData[2];
    ASSERT_EQ(last.TradeCurrency.Available, 1);
    const int64_t undos = Balance(CurrencyType::SuperUndo);

    EXPECT_TRUE(Get<ShopService>().OnBuyTradeCurrency(last));
    EXPECT_FALSE(Get<ShopService>().OnBuyTradeCurrency(last));
    EXPECT_EQ(Balance(CurrencyType::SuperUndo), undos + 1);
    // Each press leaves one event: the sale the first, the empty stock the second.
    EXPECT_EQ(Events("trade-shop-purchase").size(), 1u);
    EXPECT_EQ(Events("trade-shop-out-of-stock").size(), 1u);
    EXPECT_EQ(Stats().LastTradeShopPurchaseTime, ServerTime::Now());

    // The page built again shows what is left.
    Get<ShopService>().CreateTradeCurrencyShop(page);
    EXPECT_EQ(page.CurrencyShop->CurrencyShopData[2]->TradeCurrency.Available, 0);
}

} // namespace
