/*
 * Checks how prices are found, how an exchange moves money, which packs are offered for a
 * shortage, and how a row of flat text becomes a shop row. The service tests first put their own
 * rows and village level into the library and then ask the service, because its answers come from
 * that data. The last test runs without a game and passes CSV text straight through the
 * serializer.
 */
#include "commerce/shop/CommerceService.h"

#include "commerce/shop/ShopCommerceDataSerializer.h"
#include "core/serialization/Csv.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyConversionEntry.h"
#include "tests/support/GameTest.h"

namespace {

class CommerceServiceTest : public GameTest {
protected:
    CommerceService& Commerce() const { return Get<CommerceService>(); }
    void SetVillage(int level) const { Get<Library>().Get<Upgrades>()->VillageLevel = level; }
    void SetRows(std::vector<ShopCommerceData> rows) const {
        Get<Library>().GetStructRepository<ShopCommerceData, CommerceTarget>()->SetData(std::move(rows));
    }
};

TEST_F(CommerceServiceTest, AnExchangeCostsWhatTheRowOfThePlayersVillageSays) {
    Get<Library>().Clear<CurrencyConversionEntry>();
    // The rows go in unsorted, so the lookup cannot lean on their order. Each sells 100 to 200
    // coins for level to level + 10 gems.
    for (const int level : {9, 1, 5})
        Get<Library>().Add(std::make_shared<CurrencyConversionEntry>(level, level, CurrencyType::HardCurrency, level,
                                                                     level + 10, CurrencyType::Coins, 100, 200));
    // Village 0 is below the lowest row and still gets row 1, so 100 coins cost 1 gem. Village 6
    // falls back to row 5, where 150 coins are halfway and cost 10, between 5 and 15. Village 9
    // pays the top of its own row, 19.
    for (const auto [village, coins, gems] : {std::array{0, 100, 1}, {6, 150, 10}, {9, 200, 19}}) {
        SetVillage(village);
        EXPECT_EQ(Commerce().GetCost(CommerceTarget::Exchange(PlayerCurrency::Coins(coins))),
                  PlayerCurrency::HardCurrency(gems));
    }
    // One coin above the top of the row's range has no price at all.
    EXPECT_FALSE(Commerce().ConvertCurrency(PlayerCurrency::Coins(201)));

    Get<Library>().Get<Currencies>()->HardCurrency = 20;
    const int64_t coins = Balance(CurrencyType::Coins);
    const CommerceActionContext exchange{CommerceTarget::Exchange(PlayerCurrency::Coins(200))};
    EXPECT_TRUE(Commerce().ExchangeCurrency(exchange));
    // The first exchange took 19 of the 20 gems, so the second is refused and must leave both
    // balances as they are.
    EXPECT_FALSE(Commerce().ExchangeCurrency(exchange));
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 200);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), 1);
}

TEST_F(CommerceServiceTest, ChestsGoByVillageAndAShortageFindsTheFirstPacksThatCoverIt) {
    const auto pack = [](int index, int coins) {
        return ShopCommerceData{.Target = CommerceTarget::CoinPack(index), .Product = {PlayerCurrency::Coins(coins)}};
    };
    const auto chest = [](int level, int gems) {
        return ShopCommerceData{.Target = CommerceTarget::Chest(ChestType::GOLD, level),
                                .Price = PlayerCurrency::HardCurrency(gems)};
    };
    SetRows({pack(3, 900), pack(1, 100), chest(1, 10), chest(4, 20), chest(8, 30), pack(2, 400)});

    SetVillage(3);
    // Village 3 pays the price of the row for 4, not that of the row for 1 which the target itself
    // names.
    EXPECT_EQ(Commerce().GetCost(CommerceTarget::Chest(ChestType::GOLD, 1)), PlayerCurrency::HardCurrency(20));
    EXPECT_FALSE(Commerce().TryPurchase({CommerceTarget::Chest(ChestType::FREE_CHEST, 1)}));

    // Pack 2 covers the 400 exactly and counts. The 5 is only an upper bound, and the result runs
    // from the smallest pack up although the rows are mixed.
    EXPECT_EQ(Commerce().GetShopItems(PlayerCurrency::Coins(400), 5),
              (std::vector{CommerceTarget::CoinPack(2), CommerceTarget::CoinPack(3)}));
    // A count of 0 still gives one pack.
    EXPECT_EQ(Commerce().GetShopItems(PlayerCurrency::Coins(1), 0), std::vector{CommerceTarget::CoinPack(1)});
    EXPECT_FALSE(Commerce().GetShopItem(PlayerCurrency::Coins(901)));
}

TEST(ShopRowsTest, TheFlatFormPairsTheGoodsOfTheFirstRowsColumns) {
    const ShopCommerceData::Serializer serializer;
    std::vector<ShopCommerceData> rows;
    Csv::Read("ProductType;Target;SubTarget;Sku;PriceCurrency;PriceCount;ProductCurrency_1;ProductCount_1;"
              "ProductCurrency_2;ProductCount_2;Title\n"
              "CoinPack;2;7;coins2;HardCurrency;40;Coins;5000;Energy;30;CoinsTitle\n"
              "Chest;x;;;Gems;;Coins;500;;;\n"
              "Nothing;1;1;;;;Coins;many;Energy;5;\n",
              ';', [&](const Json& row) { rows.push_back(serializer.Deserialize(row)); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Target, (CommerceTarget{ProductType::CoinPack, 2, 7}));
    EXPECT_EQ(rows[0].Sku, "coins2");
    EXPECT_EQ(rows[0].Price, PlayerCurrency::HardCurrency(40));
    EXPECT_EQ(rows[0].Product, (std::vector{PlayerCurrency::Coins(5000), PlayerCurrency::Energy(30)}));
    EXPECT_EQ(rows[0].Title, "CoinsTitle");
    // Cells that read as nothing are left out, and goods that do not pair up are dropped whole.
    EXPECT_EQ(rows[1].Target, (CommerceTarget{ProductType::Chest}));
    EXPECT_EQ(rows[1].Price, PlayerCurrency());
    // The empty second pair of columns is no mismatch, so the 500 coins stay.
    EXPECT_EQ(rows[1].Product, std::vector{PlayerCurrency::Coins(500)});
    EXPECT_EQ(rows[2].Target.Type, ProductType::None);
    // "many" is not a number, which leaves two currencies and one count. The readable 5 is dropped
    // too, as it could end up with the wrong currency.
    EXPECT_TRUE(rows[2].Product.empty());

    Json written;
    // The flat form is only for reading.
    EXPECT_THROW(serializer.Serialize(rows[0], written), std::logic_error);
}

} // namespace
