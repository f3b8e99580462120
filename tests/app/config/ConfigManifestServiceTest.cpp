/*
 * Applies named groups of table replacements to the loaded library and checks that a group takes
 * effect whole or not at all. Each test edits the library that the running game shares, calls the
 * service, and reads the result back through the library or through the settings that depend on
 * it.
 */
#include "data/configs/ConfigManifestService.h"

#include "data/DefaultSaveValues.h"
#include "data/GameStats.h"
#include "data/configs/ConfigManifest.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "economy/settings/SettingsService.h"
#include "game/boardgame/BoardGameConfigs.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

namespace {

using ConfigManifestServiceTest = GameTest;

TEST_F(ConfigManifestServiceTest, AGroupReplacesAllOfItsTablesOrNone) {
    const ConfigSetting generous{"default_save_values", "AB_Tests/generous_start/default_save_values"};
    // Looks the row up anew on each call, because applying a group may put another object in its
    // place.
    const auto startingCoins = [&] { return Get<Library>().Get<DefaultSaveValues>()->Coins; };
    const int64_t shipped = startingCoins();
    // The group "missing" starts with a setting that can be applied and ends with one that cannot
    // be read. Coins that stay the same therefore prove that the good half was not applied either.
    Get<Library>().Get<ConfigManifest>()->Manifests = {
        {"missing", {generous, {"village_const_data", "nowhere"}}},
        {"malformed", {{"village_const_data", "iap_products"}}},
        {"odd", {{"no_such_table", "UpgradeCosts"}}},
        {"generous", {{"no_such_table", ""}, generous}},
        {"plain", {{"default_save_values", "default_save_values"}}},
    };
    auto& service = Get<ConfigManifestService>();

    // Names are matched by case, so "Generous" is not found although "generous" exists. One bad
    // group does not stop the others from being tried, and their reasons are joined without a
    // separator.
    EXPECT_EQ(service.ApplyManifest({"Generous", "missing", "malformed", "odd"}).GetReport(),
              "FAILURE Reason: In Group Generous  FailedToGetConfig"
              "In Group missing village_const_data:FailedToReadLoad"
              "In Group malformed village_const_data:FailedToReadLoad"
              "In Group odd no_such_table:UnknownType");
    EXPECT_EQ(startingCoins(), shipped);

    // Order matters: both groups write the same table and the later one wins, so "generous" has to
    // come last for the coins to rise.
    EXPECT_EQ(service.ApplyManifest({"plain", "generous"}).GetReport(), "SUCCESS");
    EXPECT_GT(startingCoins(), shipped);
}

TEST_F(ConfigManifestServiceTest, EveryGroupThatShipsOrThatTheServerDrawsCanBeApplied) {
    std::vector<std::string> groups;
    for (const ConfigCollection& collection : Get<Library>().Get<ConfigManifest>()->Manifests)
        groups.push_back(collection.Name);
    // An experiment is an object whose keys are the names of its groups.
    for (const Json& experiment : Device().Server().Handout("Service")["Experiments"].Items()) {
        for (const JsonMember& group : experiment.Members())
            groups.push_back(group.Key);
    }
    EXPECT_EQ(Get<ConfigManifestService>().ApplyManifest(groups).GetReport(), "SUCCESS");
}

TEST_F(ConfigManifestServiceTest, RollsFollowTheGroupAndThenTheServer) {
    DynamicConfig dynamic;
    // The negative time is not taken over, while the maximum of 8 is. The expected refill
    // therefore mixes 8 with the authored interval and amount of the alternative set, which the
    // test group selects.
    dynamic.Get(DynamicConfigKeys::BoardGameConfig) = {.RollRefillTime = -5, .RollRefillMax = 8};
    Get<Library>().GetBox<DynamicConfig>()->SetValue(std::make_shared<DynamicConfig>(dynamic));
    Get<Library>().Get<GameStats>()->TestGroups = {"board_game"};

    const auto& authored = Get<Currencies::Settings>();
    EXPECT_EQ(Get<SettingsService>().GetRollsSettings(),
              (SettingsService::Refill{8, authored.RollsAltUpdateIntervalMinutes, authored.RollsUpdateAltAmount}));
}

} // namespace
