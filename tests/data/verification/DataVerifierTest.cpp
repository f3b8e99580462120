/*
 * Loads profiles through the fixture, one without any save text and one from partial JSON, and
 * checks which fields are filled with defaults and which keep what was saved.
 */
#include "core/time/ServerTime.h"
#include "data/DefaultSaveValues.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "tests/support/DataFixture.h"

using DataVerifierTest = DataFixture;

TEST_F(DataVerifierTest, ANewPlayerGetsAWalletAndAVillage) {
    const auto profile = LoadProfile();
    EXPECT_EQ(profile->Currencies->Energy, 5);
    EXPECT_EQ(profile->Currencies->Coins, Data().Get<DefaultSaveValues>()->Coins);
    EXPECT_EQ(profile->Currencies->LastUpdate, ServerTime::Now());
    EXPECT_EQ(profile->Upgrades->Units.size(), 5u);

    const auto second = Data().GetClamped<VillageConstData>(1);
    EXPECT_EQ(std::pair(second->TicketsRequiredToReach, second->TicketsRequiredToFinish), std::pair(25, 50));
}

TEST_F(DataVerifierTest, WhatAPlayerHasIsNeverReset) {
    // Units is missing from the saved Upgrades, and stays empty instead of getting the five units
    // of a new profile.
    const auto profile = LoadProfile(R"({"Version":14,"Currencies":{"Coins":3},"Upgrades":{"VillageLevel":2}})");
    EXPECT_EQ(profile->Currencies->Coins, 3);
    EXPECT_EQ(profile->Upgrades->ToString(), "Level: 2, Units: []");
}
