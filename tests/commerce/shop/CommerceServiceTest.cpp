#include "commerce/shop/CommerceService.h"

#include "data/Library.h"
#include "game/economy/Currencies.h"
#include "game/economy/CurrencyConversionEntry.h"
#include "game/village/Upgrades.h"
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
    for (const int level : {9, 1, 5})
        Get<Library>().Add(std::make_shared<CurrencyConversionEntry>(level, level, CurrencyType::HardCurrency, level,
                                                                     level + 10, CurrencyType::Coins, 100, 200));
    for (const auto [village, coins, gems] : {std::array{0, 100, 1}, {6, 150, 10}, {9, 200, 19}}) {
        SetVillage(village);
        EXPECT_EQ(Commerce().GetCost(CommerceTarget::Exchange(PlayerCurrency::Coins(coins))),
                  PlayerCurrency::HardCurrency(gems));
    }
    EXPECT_FALSE(Commerce().ConvertCurrency(PlayerCurrency::Coins(201)));

    Get<Library>().Get<Currencies>()->HardCurrency = 20;
    const int64_t coins = Balance(CurrencyType::Coins);
    const CommerceActionContext exchange{CommerceTarget::Exchange(PlayerCurrency::Coins(200))};
    EXPECT_TRUE(Commerce().ExchangeCurrency(exchange));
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
    EXPECT_EQ(Commerce().GetCost(CommerceTarget::Chest(ChestType::GOLD, 1)), PlayerCurrency::HardCurrency(20));
    EXPECT_FALSE(Commerce().TryPurchase({CommerceTarget::Chest(ChestType::FREE_CHEST, 1)}));

    EXPECT_EQ(Commerce().GetShopItems(PlayerCurrency::Coins(400), 5),
              (std::vector{CommerceTarget::CoinPack(2), CommerceTarget::CoinPack(3)}));
    EXPECT_EQ(Commerce().GetShopItems(PlayerCurrency::Coins(1), 0), std::vector{CommerceTarget::CoinPack(1)});
    EXPECT_FALSE(Commerce().GetShopItem(PlayerCurrency::Coins(901)));
}

} // namespace
