/*
 * Reads reward edits from JSON and checks that old currency numbers become today's types and are
 * marked as legacy.
 */
#include "economy/ServerUpdates.h"

#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

TEST(ServerUpdatesTest, OldCurrencyNumbersAreTranslated) {
    using enum CurrencyType;
    // Both 0 and 1 mean coins in the old numbering. Energy is reached by 2 as a legacy number and
    // by 3 as a current one.
    const std::tuple<int, CurrencyType, bool> cases[] = {
        {-1, None, true}, {0, Coins, true}, {1, Coins, true}, {2, Energy, true}, {3, Energy, false}};
    for (const auto& [number, type, legacy] : cases) {
        const Json edit = Json::Object({{"Type", number}, {"Amount", 5}});
        const auto updates = FromJson<ServerUpdates>(Json::Object({{"ReturningReward", Json::Array({edit})}}));
        const ServerCurrencyEdit& read = updates.ReturningRewards.at(0);
        EXPECT_EQ(std::tuple(read.Type, read.Legacy, read.Amount), std::tuple(type, legacy, 5)) << number;
    }
}
