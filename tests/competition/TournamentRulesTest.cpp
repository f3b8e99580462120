/*
 * Exercises the tournament rules on hand-built data, without starting a game: points for actions,
 * standings, opponents, saved records, bonus gifts and trophies. Most of the tests call a rule
 * directly and compare its result with a table or a short list. Several of the functions answer
 * twice, by their return value and through a reference argument, and the tests check both because
 * callers get both. Some also change the list they are given, so the order of the calls inside a
 * test matters.
 */
#include "competition/tournament/TournamentAdjuster.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/trophies/TrophyService.h"
#include "engine/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace {

using enum TournamentActionType;
using testing::ElementsAre;

// Changes the first entry of a default TournamentSettings, so a fresh one must hold at least one
// entry for front() to be valid. The point values are replaced, not added to, and an empty list
// therefore means that no action has a value of its own.
TournamentSettings WithModule(TournamentType type, std::vector<TournamentPointValue> values) {
    TournamentSettings settings;
    settings.Settings.front().DataSettings.TournamentType = type;
    settings.Settings.front().DataSettings.PointValues = std::move(values);
    return settings;
}

TEST(TournamentRulesTest, AnActionEarnsByItsModuleAndItsPointValue) {
    struct Case {
        TournamentType Type;
        std::vector<TournamentPointValue> Values;
        TournamentActionType Action;
        bool MagicItems;
        int64_t Coins;
        int SpinBet;
        int64_t Expected;
    };
    // Coin points are whole multiples of the point value: 2999 coins at 1000 give 2, and a value
    // of 0 gives 0 instead of a division by zero. In the Default module the bet multiplies the
    // value, 4 x 5 = 20, or 3 x 5 = 15 with magic items. With an empty list built-in points apply,
    // as in the row that expects 20 at a bet of 50. The Realtime row expects 5 although its list
    // says 4.
    const std::vector<Case> cases = {
        {TournamentType::Coin, {{GainedCoins, 1000, 0}}, GainedCoins, false, 2999, 1, 2},
        {TournamentType::Coin, {{GainedCoins, 0, 0}}, GainedCoins, false, 2999, 1, 0},
        {TournamentType::Coin, {{GainedCoins, 1000, 0}}, UnitUpgrade, false, 0, 1, 0},
        {TournamentType::Coin, {}, UnitUpgrade, false, 70, 1, 70},
        {TournamentType::Default, {{Attack, 4, 3}}, Attack, false, 0, 5, 20},
        {TournamentType::Default, {{Attack, 4, 3}}, Attack, true, 0, 5, 15},
        {TournamentType::Default, {{GainedCoins, 9, 9}}, GainedCoins, false, 500, 1, 0},
        {TournamentType::Default, {}, VillageLevelUp, true, 0, 50, 20},
        {TournamentType::Default, {}, GainedCoins, false, 500, 1, 5},
        {TournamentType::Realtime, {{Attack, 4, 3}}, Attack, false, 0, 1, 5},
    };
    for (const Case& c : cases) {
        const TournamentSettings settings = WithModule(c.Type, c.Values);
        EXPECT_EQ(settings.GetPoints(1, c.Action, c.MagicItems, c.Coins, c.SpinBet), c.Expected)
            << ToString(c.Type) << " " << ToString(c.Action);
    }
}

TEST(TournamentRulesTest, StandingsPutTheOpponentFirstAtEqualPointsAndNumberWithoutGaps) {
    TournamentUserListData list;
    // The ids follow the order of insertion, so the expected order can be read back as input rows.
    // Ids 1, 2 and 4 share 30 points: the two opponents keep their order, the player comes after
    // them, and the three still get the separate ranks 1, 2 and 3.
    for (const auto& [points, me] : {std::pair{10, false}, {30, true}, {30, false}, {5, false}, {30, false}})
        list.Users.push_back({.Id = static_cast<int>(list.Users.size()), .Points = points, .Me = me});
    list.UpdateRank();
    std::vector<int> order, ranks;
    for (const TournamentUserData& user : list.Users) {
        order.push_back(user.Id);
        ranks.push_back(user.Rank);
    }
    EXPECT_THAT(order, ElementsAre(2, 4, 1, 0, 3));
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.GetMyData()->Id, 1);
}

TEST(TournamentRulesTest, TimeoutsHoldAtBothEndsAndEndTargetsNeedAMeasurableTime) {
    OpponentTierClass tier;
    // The first entry's time, half a millionth, is too small to count as an end target, while two
    // millionths is enough. Indexes 2 and 5 lie past the two entries and are answered with false.
    // After the refused call for index 2 the out value reads 0.
    tier.UserTimeouts = {{0.0000005, {{0.2, 0.4}}}, {0.000002, {}}};
    double end = 0;
    EXPECT_FALSE(tier.GetEndTargetTime(0, end));
    EXPECT_TRUE(tier.GetEndTargetTime(1, end));
    EXPECT_FALSE(tier.GetEndTargetTime(2, end));
    EXPECT_EQ(end, 0);
    EXPECT_TRUE(tier.HasTimeout(0, 0.2));
    EXPECT_TRUE(tier.HasTimeout(0, 0.4));
    EXPECT_FALSE(tier.HasTimeout(0, 0.41));
    EXPECT_FALSE(tier.HasTimeout(5, 0.3));
}

TEST(TournamentRulesTest, NeighboursLookEqualByTheStepOfTheirSize) {
    int64_t step = 0;
    // With a step of 10,000 both numbers hold 150 whole steps and so count as equal. With the flag
    // false the step is 1 and they differ. The smaller pair gets a step of 10, and 2,001 and 2,009
    // both hold 200 of those.
    EXPECT_TRUE(TournamentAdjuster::CheckHowMuchPointsToAdd(1'500'123, 1'505'000, true, step));
    EXPECT_EQ(step, 10'000);
    EXPECT_FALSE(TournamentAdjuster::CheckHowMuchPointsToAdd(1'500'123, 1'505'000, false, step));
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(TournamentAdjuster::CheckHowMuchPointsToAdd(2'001, 2'009, true, step));
    EXPECT_EQ(step, 10);

    EXPECT_EQ(TournamentAdjuster::GetVipLevelRange(4), (TournamentAdjuster::VipLevelRange{-2, 9}));
    EXPECT_EQ(TournamentAdjuster::GetVipLevelRange(5), (TournamentAdjuster::VipLevelRange{-7, 6}));
    EXPECT_EQ(TournamentAdjuster::GetVipLevelRange(40), (TournamentAdjuster::VipLevelRange{-15, 0}));
    EXPECT_EQ(TournamentAdjuster::GetVipLevelRange(100), (TournamentAdjuster::VipLevelRange{0, 0}));
}

TEST(TournamentRulesTest, TheFirstPlaceTakesTheFirstRangeAboveThePlayer) {
    // The result is the range's number counted from 1, and the points are that range's upper end.
    // The lower end must be above the player's points: 99 takes the range from 100, but 100 itself
    // moves on to the one from 500. Past the last range the last one is used, and without ranges
    // both answers are 0.
    const FirstPlaceSettings first{.PointRanges = {{100, 400}, {500, 1200}}};
    int points = 0;
    EXPECT_EQ(TournamentDataSettings::GetFirstPlacePoints(first, 99, points), 1);
    EXPECT_EQ(points, 400);
    EXPECT_EQ(TournamentDataSettings::GetFirstPlacePoints(first, 100, points), 2);
    EXPECT_EQ(TournamentDataSettings::GetFirstPlacePoints(first, 9000, points), 2);
    EXPECT_EQ(points, 1200);
    EXPECT_EQ(TournamentDataSettings::GetFirstPlacePoints({}, 9000, points), 0);
    EXPECT_EQ(points, 0);
}

TEST(TournamentRulesTest, TheManipulatorTagsOpponentsByTheKindsInTurn) {
    TournamentDataSettings settings;
    settings.OpponentTiers = {{.OpponentCount = 1, .UserType = TournamentUserType::FirstPlace},
                              {.OpponentCount = 2, .UserType = TournamentUserType::TopUpper},
                              {.OpponentCount = 1, .UserType = TournamentUserType::BottomLower}};
    // Five users meet tiers with room for 1 + 2 + 1 = 4. The fifth is not left untagged but stays
    // in the last tier with the next TierId, which counts from 0 within a tier, while Id runs
    // through the whole list.
    std::vector<TournamentUserData> users(5);
    TournamentManipulator::AddOpponentExtraData(users, settings);
    std::vector<std::string> tags;
    for (const TournamentUserData& user : users)
        tags.push_back(ToString(user.OpponentTier) + std::to_string(user.TierId) + "@" + std::to_string(user.Id));
    EXPECT_THAT(tags, ElementsAre("FirstPlace0@0", "TopUpper0@1", "TopUpper1@2", "BottomLower0@3", "BottomLower1@4"));
}

TEST(TournamentRulesTest, RecordsReadTheServersFormsWithTheirDefaults) {
    TournamentInfo row;
    ASSERT_TRUE(ReadJson(Json::Parse(R"({"Identifier": 4, "Type": 7, "RewardListConfig": {"RewardList": 1,
        "Rewards": []}, "Cost": {"Type": 16, "Amount": 30}})"),
                         row));
    EXPECT_EQ(row.Setup, 2);
    EXPECT_EQ(row.Type, TournamentSimpleType::Classic);
    EXPECT_FALSE(row.RewardListConfig) << "an empty list is no configuration";
    EXPECT_EQ(row.Cost, PlayerCurrency(CurrencyType::HardCurrency, 30));

    TournamentUserData user;
    ASSERT_TRUE(ReadJson(Json::Parse(R"({"UserId": "ab12", "Name": "Posy", "Points": 7})"), user));
    EXPECT_EQ(user.OpponentTier, TournamentUserType::FirstPlace);
    EXPECT_EQ(user.NextUpdate, DateTime::MinValue());
    TournamentUserData back;
    ASSERT_TRUE(ReadJson(ToJson(user), back));
    EXPECT_EQ(back.UserData.Name(), "Posy");
    EXPECT_EQ(back.NextUpdate, DateTime::MinValue());

    // BonusPointsDisplay is not set here, yet it loads as 40: after loading, the bar starts at the
    // points already earned. JustFinished does not survive saving, so it holds for the running
    // session.
    TournamentProgress progress{.BonusPoints = 40, .Identifier = 3, .JustFinished = true};
    TournamentProgress loaded;
    ASSERT_TRUE(ReadJson(ToJson(progress), loaded));
    EXPECT_EQ(loaded.BonusPointsDisplay, 40);
    EXPECT_FALSE(loaded.JustFinished);
    TournamentBonusRewardData row2;
    ASSERT_TRUE(ReadJson(Json::Parse(R"({"Tier": 2, "Chest2": 1, "Chest3": 1, "Rolls": 5})"), row2));
    EXPECT_THAT(row2.Rewards,
                ElementsAre(PlayerCurrency(CurrencyType::Rolls, 5), PlayerCurrency(CurrencyType::ChestSilver, 1)));

    OldTournamentData legacy;
    ASSERT_TRUE(ReadJson(Json::Parse(R"([{"EndsIn": 9, "Items": 4, "RewardList": 2}])"), legacy));
    ASSERT_EQ(legacy.Tournaments.size(), 1u);
    EXPECT_EQ(legacy.Tournaments[0].MagicItems, 4);
    EXPECT_EQ(legacy.Tournaments[0].Setup, 2);
}

TEST(TournamentRulesTest, RewardsNeedFiveKindsForTheAlternativeScaling) {
    TournamentReward four{.Coins = 1, .Energy = 1, .Experience = 1, .Chest = ChestType::GOLD};
    EXPECT_FALSE(TournamentService::UseAlternativeRewardScaling(four));
    four.Rolls = 1;
    EXPECT_TRUE(TournamentService::UseAlternativeRewardScaling(four));
}

TEST(TournamentRulesTest, BonusGiftsAreNumberedUpToTenAndGroupedByTier) {
    std::vector<ConfigWrapper::TournamentBonusData> all;
    // Points fall from 120 to 10 as the index rises, so tier 1 has the higher ones, 70 to 120. The
    // first GetCurrentTierGifts call sorts this list in place and numbers it, and the checks on
    // back() and all[8] rely on that. The twelfth gift gets number 10, not 12.
    for (int index = 0; index < 12; ++index)
        all.push_back({.Tier = index < 6 ? 1 : 2, .Points = 10 * (12 - index)});
    std::vector<ConfigWrapper::TournamentBonusData> gifts;
    EXPECT_EQ(TournamentService::GetCurrentTierGifts(11, all, gifts), 1) << "ordered by points, the last is tier 1";
    EXPECT_EQ(all.back().PrizeId, 10);
    EXPECT_EQ(all[8].PrizeId, 9);
    EXPECT_EQ(gifts.size(), 6u);
    EXPECT_EQ(TournamentService::GetCurrentTierGifts(40, all, gifts), 0);
    EXPECT_EQ(TournamentService::GetTierMaxPoints(2, all), 60);
    EXPECT_EQ(TournamentService::GetTierMaxPoints(3, all), 0);
}

TEST(TournamentRulesTest, ATrophyFollowsTheFinalTierAndRank) {
    struct Case {
        int Tier;
        int64_t Rank;
        TrophyType Expected;
        bool Awarded;
    };
    using enum TrophyType;
    for (const Case& c : std::vector<Case>{{0, 1, Top1, true},
                                           {0, 3, Top3, true},
                                           {0, 4, Top10, true},
                                           {0, 10, Top10, true},
                                           {0, 0, Top10, true},
                                           {0, 11, Top25, true},
                                           {3, 1, Gold, true},
                                           {6, 40, Wood, true},
                                           {7, 1, None, false},
                                           {12, 1, None, true}}) {
        // Starts as Wood so that an expected None proves that the call wrote it. The return value
        // has to be checked separately, since tiers 7 and 12 both give None but differ in it.
        TrophyType trophy = Wood;
        EXPECT_EQ(TrophyService::GetTrophyType(c.Tier, c.Rank, trophy), c.Awarded) << c.Tier << " " << c.Rank;
        EXPECT_EQ(trophy, c.Expected) << c.Tier << " " << c.Rank;
    }
}

} // namespace
