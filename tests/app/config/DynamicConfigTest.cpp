/*
 * Reads the server's dynamic configuration from JSON and checks the repairs made on the way in,
 * then compares the keys of the authored server files with those that the game's own types write.
 * No game is started, so both tests work on plain values and resources.
 */
#include "data/configs/DynamicConfig.h"
#include "commerce/trade/TradeData.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/playroom/BoardGameIncome.h"

#include "engine/json/JsonMapper.h"
#include "engine/system/Resources.h"

#include <gtest/gtest.h>

TEST(DynamicConfig, IsRepairedAfterReading) {
    // Each block holds a value that reading has to change, drop or complete, often beside one that
    // it must leave as it is.
    const auto config = FromJson<DynamicConfig>(Json::Parse(R"({
        "CoinReducerAmount": 0,
        "AltTaskCosts": [{"Cost": {"Type": 1, "Count": 500}}, {"Cost": {"Type": 45, "Count": 2}}],
        "TradeDataConfig": [{"OverrideID": 10, "Purchase": {"Type": 0}}, {"OverrideID": 11, "Purchase": {"Type": 2}}],
        "BoardGameIncome": {"ItemPackDatas": [{"OverrideID": 4}]},
        "EventUnlockConfig": [{"Type": "Bingo", "Spins": 30}]})"));

    EXPECT_EQ(config.CoinReducerAmount, 1000);
    // A cost in another currency becomes a single build token, whatever its count was: 500 of type
    // 1 turn into 1. A cost already in build tokens keeps its count of 2.
    EXPECT_EQ(config.Get(DynamicConfigKeys::AltTaskCosts).at(0).Cost, PlayerCurrency::BuildToken(1));
    EXPECT_EQ(config.Get(DynamicConfigKeys::AltTaskCosts).at(1).Cost, PlayerCurrency::BuildToken(2));
    // The trade whose purchase has type 0 is dropped, so the one with ID 11 moves to the front.
    // OverrideID is the JSON name of what the code reads as ID.
    ASSERT_EQ(config.Get(DynamicConfigKeys::TradeDataConfig).size(), 1u);
    EXPECT_EQ(config.Get(DynamicConfigKeys::TradeDataConfig)[0].ID, 11);
    EXPECT_EQ(config.Get(DynamicConfigKeys::BoardGameIncome).value().ItemPackDatas.at(0).ID, 4);
    // The hash is not part of the JSON; it is derived from the type's name during reading.
    EXPECT_EQ(config.EventUnlockConfig.at(0).TypeStringHash, StringHash("Bingo"));
    EXPECT_EQ(DynamicConfig().CoinReducerAmount, 1000) << "an answer without the record must not divide by 0";
}

TEST(DynamicConfig, TheGameKnowsEveryKeyThatTheServerHandsOut) {
    const Resources resources;
    // Writing a default object lists the keys that the type knows, so it serves as the reference.
    // A key has to be written even when its value is the default, or it would be reported here as
    // unknown. Only the top level is compared.
    const std::pair<const char*, Json> files[] = {{"server/DynamicConfig", ToJson(DynamicConfig())},
                                                  {"server/Config", ToJson(ConfigWrapper::Config())}};
    for (const auto& [file, known] : files) {
        const Json authored = Json::Parse(resources.Load(file));
        for (const JsonMember& member : authored.Members())
            EXPECT_TRUE(known.Has(member.Key)) << file << ": " << member.Key;
    }
}
