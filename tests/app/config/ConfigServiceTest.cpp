/*
 * Fetches the server configuration, keeps it between runs, and lets parts of it replace rows of
 * the game's own tables. The tests either go through the test server with Fetch, or skip the
 * network by writing into the held configuration with Hold and calling the getters or patches
 * directly. Tables are swapped in the shared library, so results are read back from there and not
 * from the service.
 */
#include "net/config/ConfigService.h"

#include "commerce/shop/ShopCommerceData.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/RewardData.h"
#include "economy/settings/GameSettings.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventConfig.h"
#include "events/core/EventStageData.h"
#include "events/core/EventTablePatches.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

namespace {

class ConfigServiceTest : public GameTest {
protected:
    ConfigService& Config() const { return Get<ConfigService>(); }
    GameStats& Stats() const { return *Get<Library>().Get<GameStats>(); }

    // Sends the identifier of the configuration that the player already has, which lets the server
    // answer that nothing changed. Half a second of play then gives the answer time to arrive and
    // be applied.
    void Fetch() {
        Config().FetchFromServer({"default"}, Stats().ConfigDataIdentifier);
        Seconds(0.5f);
    }
    // Replaces the whole held configuration. A block that the text leaves out falls back to its
    // default and does not keep its earlier value.
    void Hold(std::string_view blocks) {
        Config().GetConfig()->Config = FromJson<ConfigWrapper::Config>(Json::Parse(blocks));
    }

    template <class Row>
    void SetTable(std::vector<Row> rows) {
        // Rows are keyed by their own Target member, so two rows with the same target would
        // compete for one key.
        const auto table = std::make_shared<StructReadOnlyRepository<Row, decltype(Row::Target)>>(&Row::Target);
        table->SetData(std::move(rows));
        Get<Library>().Patch(table);
    }
    /// What a row of the reward table pays; nothing without such a row.
    std::vector<PlayerCurrency> Reward(RewardSourceType source, auto subType, int target = 0) const {
        // Both enum values and plain numbers are accepted as the subtype, since the key stores an
        // int.
        const RewardTarget key{source, static_cast<int>(subType), target};
        return Get<Library>().GetValue<RewardData, RewardTarget>(key).value_or(RewardData()).Product;
    }
};

TEST_F(ConfigServiceTest, AChangedConfigurationIsKeptThroughUnchangedAnswersAndRestarts) {
    int loads = 0;
    // The listener is added after a second of play, so the count of 2 below stands for the two
    // fetches of this test. The unchanged answer raises the signal as well.
    Seconds(1);
    Get<SignalBus>().Subscribe<ConfigLoadedSignal>(this, [&] { ++loads; });
    Device().Server().Handout("Config").Set("TeamsConfig", Json::Object({{"DonationEnergyGain", 9}}));
    Fetch();
    EXPECT_EQ(Events("config_setup_success").back()["status"], "Changed");
    Fetch();
    EXPECT_EQ(Events("config_setup_success").back()["status"], "Unchanged");
    EXPECT_EQ(loads, 2);

    // With the answer held back, the restarted game can have the value 9 only from the copy that
    // it kept.
    Device().Server().Delay(20, "/config/");
    Restart();
    EXPECT_EQ(Config().GetTeamsConfig().value().DonationEnergyGain, 9);
}

TEST_F(ConfigServiceTest, ARefusalIsReportedAsAnErrorAndChangesNothing) {
    Fetch();
    // Earlier fetches have already logged successes, so the test compares with their number
    // instead of expecting none.
    const size_t successes = Events("config_setup_success").size();
    Device().Server().Force(200, "/config/");
    Fetch();
    EXPECT_EQ(Events("config_setup_success").size(), successes);
    EXPECT_EQ(Events("config_setup_error").size(), 1u);
    EXPECT_TRUE(Config().GetTeamsConfig());
}

TEST_F(ConfigServiceTest, GettersChooseTheirRowAndWaitForProgress) {
    // An empty configuration still yields bonus spins, whereas the other three getters answer
    // nothing until their block has content.
    Hold("{}");
    EXPECT_TRUE(Config().GetBonusSpinsConfig());
    EXPECT_FALSE(Config().GetAdsConfig() || Config().GetUpgradeCostsConfig() || Config().GetCurrencyConfig());

    Hold(R"({"Modifiers": {"Multipliers": {"Raid": 2}},
             "SpinListConfig": {"Configs": [], "EnergyConfigs": [{"MinPurchases": 0, "Configs": [{}]},
                 {"MinPurchases": 5, "Configs": [{}]}, {"MinPurchases": 10, "Configs": [{}]}]},
             "AdsExtendedConfig": {"AdsData": [{"Type": "spin", "Rewards": [{"VillageLevel": 1}]},
                 {"Type": "spin", "Rewards": [{"VillageLevel": 2, "Currencies": [{"Type": 1, "Count": 7}]}]}]}})");
    // The row with the highest threshold that is not above the purchases is chosen: of 0, 5 and
    // 10, seven purchases reach 5.
    EXPECT_EQ(Config().GetDynamicListEnergyConfig(7).value().MinPurchases, 5);
    // Level 1 does have a row, but one without currencies, and that counts as no answer. Level 2
    // finds its row behind it, in a second entry of the same type.
    EXPECT_FALSE(Config().GetAdsConfigNew("spin", 1));
    EXPECT_EQ(Config().GetAdsConfigNew("spin", 2).value().Currencies, std::vector{PlayerCurrency::Coins(7)});

    // The multipliers are in the held block the whole time; the seventh finished task is what
    // makes the getter hand them out.
    Stats().AltBuildingTasksCompleted = 6;
    EXPECT_FALSE(Config().GetMultiplierConfig());
    Stats().AltBuildingTasksCompleted = 7;
    EXPECT_TRUE(Config().GetMultiplierConfig());
}

TEST_F(ConfigServiceTest, CoinPacksReplaceTheirShopRowsAllOrNone) {
    // Pack 5 is sold by two rows that differ in the last part of their target, so the table starts
    // with three rows for two packs.
    SetTable<ShopCommerceData>({{.Sku = "five", .Target = {ProductType::CoinPack, 5, 0}},
                                {.Sku = "five", .Target = {ProductType::CoinPack, 5, 1}},
                                {.Sku = "six", .Target = {ProductType::CoinPack, 6, 0}}});
    // Offers pack 5 at 900 coins together with a second pack, and returns the shop rows as they
    // stand afterwards. Three rows mean that the offer was refused, two that it was taken.
    const auto apply = [&](int secondProduct, int count) {
        const auto pack = [](int id, int coins) {
            return ConfigWrapper::CurrencyPack{id, 0, ProductType::CoinPack, {PlayerCurrency::Coins(coins)}};
        };
        Config().GetConfig()->Config.CurrencyConfig.CurrencyPacks = {{pack(5, 900), pack(secondProduct, count)}};
        Config().TryApplyShopDataConfig();
        return Get<Library>().GetStructRepository<ShopCommerceData, CommerceTarget>()->Entries();
    };
    EXPECT_EQ(apply(7, 100).size(), 3u) << "the shop does not sell pack 7";
    // A pack that pays nothing spoils the offer just as an unknown one does, even though pack 5 is
    // in order both times.
    EXPECT_EQ(apply(6, 0).size(), 3u);

    const std::vector<ShopCommerceData> rows = apply(6, 100);
    // One row per offered pack remains, so the second row of pack 5 is gone. The size is asserted
    // because the next lines index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Sku, "five");
    // The surviving row combines the shop's own Sku with the content that the configuration
    // brought.
    EXPECT_EQ(rows[0].Product, std::vector{PlayerCurrency::Coins(900)});
}

TEST_F(ConfigServiceTest, EventsReplaceOnlyTheKindsOfRowsThatTheyBring) {
    using enum RewardSourceType;
    const std::vector shipped{PlayerCurrency::Energy(1)};
    const int raid = static_cast<int>(TlEventType::Raid);
    // One row for each of three reward sources. The add-on at target 4 and the pyramid at 9 are
    // not named by the patch below, so they show whether old rows are removed or merely
    // overwritten.
    SetTable<RewardData>({{{Event, raid}, shipped}, {{EventAddOn, raid, 4}, shipped}, {{Pyramid, 9}, shipped}});
    const auto stages = std::make_shared<ComponentRepository<EventStageData, TlEventType>>(&EventStageData::Type);
    stages->Add(std::make_shared<EventStageData>(EventStageData{.Type = TlEventType::Raid, .Amounts = {3}}));
    Get<Library>().Patch(stages);

    // Raid brings add-ons but no main rows, and Pyramid brings main rows but no add-ons.
    Get<EventTablePatches>().Apply({{.Type = TlEventType::Raid, .AddOnDatas = {{.ID = 1, .Chest = 2, .Coins = {5}}}},
                                    {.Type = TlEventType::Pyramid, .Datas = {{.ID = 1, .Points = 40, .Rolls = 2}}}});

    // Without main rows in the patch, the raid keeps the reward that it shipped with.
    EXPECT_EQ(Reward(Event, raid), shipped);
    // The add-on with ID 1 is found at target 0. Coins come first in the product, and chest 2
    // turns into one silver chest.
    EXPECT_EQ(Reward(EventAddOn, raid), (std::vector{PlayerCurrency::Coins(5), PlayerCurrency::SilverChest(1)}));
    // Bringing one row of a kind drops the old rows of that kind, also those with other targets.
    EXPECT_TRUE(Reward(EventAddOn, raid, 4).empty() && Reward(Pyramid, 9).empty());
    EXPECT_EQ(Reward(Pyramid, 1), std::vector{PlayerCurrency::Rolls(2)});
    // A pyramid row is stored twice, under its own source and as an event reward of type Pyramid,
    // and both must pay the same two rolls.
    EXPECT_EQ(Reward(Event, TlEventType::Pyramid), Reward(Pyramid, 1));
    const auto amounts = [&](TlEventType type) {
        return Get<Library>().Get<EventStageData, TlEventType>(type)->Amounts;
    };
    // The amounts follow the same rule as the rewards: the raid brought no main rows and keeps 3,
    // while the pyramid takes its 40 points as its amount.
    EXPECT_EQ(amounts(TlEventType::Raid), std::vector{3});
    EXPECT_EQ(amounts(TlEventType::Pyramid), std::vector{40});

    // With the override set to this event type, fixed amounts replace the 3 even though the patch
    // brings no rows for the raid.
    Get<GameSettings::Settings>().Override = TlEventType::Raid;
    Get<EventTablePatches>().Apply({{.Type = TlEventType::Raid}});
    EXPECT_EQ(amounts(TlEventType::Raid), (std::vector{5, 10, 20}));
}

} // namespace
