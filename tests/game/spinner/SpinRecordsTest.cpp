/*
 * Pins down the value types behind a spin: how results, spins and reward rows are compared,
 * counted, hashed, scaled and turned to and from JSON. The first tests work on SpinResult with its
 * three fixed reels, the next on SpinData, whose reels are a list of varying length, and the last
 * on table rows, saved state and telemetry. No game session is started, and the tests share no
 * values with one another. Many expectations rest on the enum's numbers, such as SmallCoins 1,
 * Raid 3 and Attack 4, which the JSON, the short text and the hash expose.
 */
#include "data/profile/PlayerSpinState.h"
#include "data/profile/SpinResultHistory.h"
#include "economy/records/SpinResultExtensions.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Random.h"
#include "game/spinner/SpinData.h"
#include "game/spinner/SpinEventData.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/generation/DynamicSpinState.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinRewardConstData.h"

#include <algorithm>
#include <unordered_set>

#include <gtest/gtest.h>

namespace {

using enum SpinResultType;

TEST(SpinResultTest, TheChecksumCountsEachSymbolWhateverTheOrder) {
    struct Case {
        SpinResult Result;
        int64_t CheckSum;
    };
    // A symbol weighs 4 to the power of its number less one, and None weighs nothing: Raid is 3
    // and gives 16, Attack is 4 and gives 64. Three reels hold at most three of a symbol, so one
    // symbol's count cannot carry into the next one's. Mummy weighs as much as SmallCoins and Cleo
    // as LargeCoins, hence 1 + 1 + 4 = 6 again. The Spades value equals 3 * 2^30 wrapped to a
    // signed 32-bit number, although the sum is held as int64_t.
    const Case cases[] = {{{SmallCoins, SmallCoins, LargeCoins}, 6},
                          {{}, 0},
                          {{Mummy, Mummy, Cleo}, 6},
                          {{Raid, None, Attack}, 16 + 64},
                          {SpinResult::Spades(), -1073741824},
                          {{BonusIcon, None, None}, 64}}; // as Attack
    for (const Case& c : cases)
        EXPECT_EQ(SpinResultExtensions::GetCheckSum(c.Result), c.CheckSum) << c.Result.ToString();

    // Similar takes Mummy for SmallCoins and ignores the order of the reels, while == compares
    // reel by reel.
    EXPECT_TRUE(SpinResult::Similar({Mummy, None, None}, {SmallCoins, None, None}));
    EXPECT_TRUE(SpinResult::Similar({Raid, Attack, Raid}, {Raid, Raid, Attack}));
    EXPECT_NE(SpinResult(Raid, Attack, Raid), SpinResult(Raid, Raid, Attack));
    // The comparer serves as both hash and equality, so the two have to agree. Both raid results
    // sum to 16 + 16 + 64 = 96 and both single coins to 1, which leaves two entries of the four.
    const std::unordered_set<SpinResult, SpinResultSimilarityComparer, SpinResultSimilarityComparer> similar = {
        {Raid, Attack, Raid}, {Attack, Raid, Raid}, {SmallCoins, None, None}, {Mummy, None, None}};
    EXPECT_EQ(similar.size(), 2u);
}

TEST(SpinResultTest, ReelsOutsideTheThreeAreNoneAndTheDefaultIsNoSpin) {
    SpinResult result{SmallCoins, None, Attack};
    // An index outside 0 to 2 is no error: reading gives None, and writing leaves the reels as
    // they were.
    EXPECT_EQ(result.GetByIndex(3), None);
    EXPECT_EQ(result.GetByIndex(-1), None);
    result.SetByIndex(5, Attack);
    EXPECT_EQ(result, SpinResult(SmallCoins, None, Attack));
    result.SetByIndex(1, Raid);
    EXPECT_EQ(result.Second, Raid);
    EXPECT_EQ(SpinResult(SmallCoins, None, Attack).ToString(), "SmallCoins None Attack");
    // ToShortString appends to the text it is given, so the prefix has to survive.
    std::string text = "#";
    SpinResult(SmallCoins, None, Attack).ToShortString(text);
    EXPECT_EQ(text, "#1-0-4");

    const SpinResult none;
    EXPECT_TRUE(none.AllEqual());
    EXPECT_EQ(none.GetEmptyCount(), 3);
    EXPECT_EQ(none.ToString(), "None None None");
    // Only the named symbol is counted: two raids on each side match, wherever they stand.
    EXPECT_TRUE(SpinResult::SameAmount({Raid, Raid, None}, {None, Raid, Raid}, Raid));
    // Since * binds tighter than ^, this reads (((3 * 397) ^ 4) * 397) ^ 3, which makes the hash
    // depend on the order of the reels.
    EXPECT_EQ(SpinResult(Raid, Attack, Raid).GetHashCode(), ((3 * 397) ^ 4) * 397 ^ 3);
}

TEST(SpinResultTest, TriplesAreNamedOnlyWhenAllThreeReelsAgree) {
    EXPECT_TRUE(SpinResultExtensions::IsSphinx(SpinResult::Mummy3()));
    EXPECT_TRUE(SpinResultExtensions::IsTripleMummy(SpinResult::Mummy3()));
    EXPECT_FALSE(SpinResultExtensions::IsTripleMummy(SpinResult::Mummy2()));
    EXPECT_TRUE(SpinResultExtensions::IsAnyRaid(SpinResult::Raid()));
    EXPECT_TRUE(SpinResultExtensions::IsAnyRaid(SpinResult::DoubleRaid()));
    // Raid and DoubleRaid each need a triple of their own; a mix of the two is no raid.
    EXPECT_FALSE(SpinResultExtensions::IsAnyRaid({Raid, Raid, DoubleRaid}));
    EXPECT_TRUE(SpinResultExtensions::IsBonusWheel(SpinResult::BonusWheel()));
    EXPECT_TRUE(SpinResultExtensions::IsCleo(SpinResult::Cleos()));
    // Pins the position of an entry in All, so that inserting a symbol before it is noticed.
    EXPECT_EQ(SpinResults::All[11], Festival);
}

TEST(SpinResultTest, AShuffleKeepsTheReelsAndCanPutAnyFirst) {
    // The fixed seed makes the hundred shuffles repeatable, so the check that each symbol came
    // first at least once cannot fail by chance.
    Random random(3);
    const SpinResult result{SmallCoins, Raid, Energy};
    std::unordered_set<SpinResultType> first;
    for (int shuffle = 0; shuffle < 100; ++shuffle) {
        const SpinResult shuffled = SpinResultExtensions::Shuffle(result, random);
        EXPECT_TRUE(SpinResult::Similar(shuffled, result));
        first.insert(shuffled.First);
    }
    EXPECT_EQ(first.size(), 3u);

    // Draws 3, one past the last reel index. Shuffle must then return the result as it was, and
    // not carry the None that lies outside the reels into it.
    struct FixedRand final : IRand {
        int Next(int minVal, int maxVal) override { return 3; }
        int Next(int maxVal) override { return 0; }
        double Next(double minVal, double maxVal) override { return 0; }
        double Next() override { return 0; }
    } outside;
    EXPECT_EQ(SpinResultExtensions::Shuffle(result, outside), result);
}

TEST(SpinResultTest, RewardTablesScaleEachAmount) {
    const SpinRewardSettings settings{.S1 = 3, .L3 = -5, .Raid = 7, .IsShielded = true};
    // Scaling by a fraction cuts towards zero: 1.5 becomes 1, -2.5 becomes -2 and 3.5 becomes 3.
    // The flag is no amount and is carried over.
    const SpinRewardSettings half = settings * 0.5;
    EXPECT_EQ(half.S1, 1);
    EXPECT_EQ(half.L3, -2);
    EXPECT_EQ(half.Raid, 3);
    EXPECT_TRUE(half.IsShielded);
    EXPECT_EQ((settings * 3).Raid, 21);
    // Overflow wraps around in two's complement: twice INT64_MAX is 2^64 - 2, which reads as -2.
    EXPECT_EQ((SpinRewardSettings{.S1 = INT64_MAX} * 2).S1, -2);
}

TEST(SpinDataTest, AnEmptySpinIsNoSpinAtAll) {
    const SpinData none;
    EXPECT_EQ(std::tuple(none.SmallCoins(), none.LargeCoins(), none.EnergyReward(), none.ShieldReward()),
              std::tuple(0, 0, 0, 0));
    // A plain "all of" over no reels would be true, so AreAll has to refuse an empty list by
    // itself.
    for (const SpinResultType type : SpinResults::All)
        EXPECT_FALSE(none.AreAll(type));
    // Two spins without reels are equal even though their IDs differ.
    EXPECT_EQ(none, SpinData{.ID = 5});

    // Energy and shields count only as a full triple, while coins count per reel, as the mixed
    // spin shows.
    const SpinData energy{.Reels = {Energy, Energy, Energy}};
    EXPECT_EQ(energy.EnergyReward(), 1);
    const SpinData mixed{.Reels = {Energy, Energy, SmallCoins}};
    EXPECT_EQ(mixed.EnergyReward(), 0);
    EXPECT_EQ(mixed.SmallCoins(), 1);
    const SpinData shields{.Reels = {Shields, Shields, Shields}};
    EXPECT_EQ(shields.ShieldReward(), 1);
    EXPECT_NE(energy, none);
    EXPECT_EQ(static_cast<SpinResult>(mixed), SpinResult(Energy, Energy, SmallCoins));
    // Reels missing from the list become None in the fixed three.
    EXPECT_EQ(static_cast<SpinResult>(SpinData{.Reels = {Raid}}), SpinResult(Raid, None, None));
}

TEST(SpinDataTest, TheReelsTheAnimationAndTheIdTellSpinsApart) {
    const SpinData spin{.ID = 3, .Reels = {Raid, Raid, Raid}, .AnimationType = 2, .CoinsEarned = 100};
    SpinData other = spin;
    // What a spin earned and where the wheel stopped take no part in equality, nor in the hash,
    // which must agree with it.
    other.CoinsEarned = 5;
    other.BonusWheelIndex = 2;
    EXPECT_EQ(spin, other);
    EXPECT_EQ(spin.GetHashCode(), other.GetHashCode());
    other.AnimationType = 3;
    EXPECT_NE(spin, other);
    other = spin;
    // Four raids are neither equal to three nor a triple: AreAll wants exactly three reels.
    other.Reels.push_back(Raid);
    EXPECT_NE(spin, other);
    EXPECT_FALSE(other.AreAll(Raid));
}

TEST(SpinDataTest, TheSpinTelemetryNamesTheOffensiveAndTheBet) {
    SpinEventData attack{.Coins = 5, .Attack = true, .SpinBet = 3};
    EXPECT_EQ(ToJson(attack), Json::Parse(R"({"c":5,"e":0,"sh":0,"at":true,"rd":false,"bet":3})"));
    // The bet is written as "bet" but not read back, so it returns as 0.
    EXPECT_EQ(FromJson<SpinEventData>(ToJson(attack)).SpinBet, 0);

    SpinRequest request{
        .RequestState = SpinRequest::State::Ready, .ID = 4, .Type = SpinRequest::RequestType::Paid, .Retries = 2};
    // Reset clears only the state and the ID; the type and the retry count stay for the next
    // attempt.
    request.Reset();
    EXPECT_EQ(request.RequestState, SpinRequest::State::None);
    EXPECT_EQ(request.ID, 0);
    EXPECT_EQ(request.Type, SpinRequest::RequestType::Paid);
    EXPECT_EQ(request.Retries, 2);
}

TEST(SpinTablesTest, ListedSpinsReadTheirReelsFromNumbersOrText) {
    // Reels may come as an array of numbers or as text parted by commas. Spaces are skipped and a
    // part that is no number becomes None, so "1, 2,x" gives SmallCoins, LargeCoins, None. A
    // missing list reads as empty.
    const auto list = FromJson<SpinListData>(Json::Parse(R"({"LID": 3, "SL": [
        {"ID": 1, "R": [4, 4, 4], "AT": 6}, {"ID": 2, "R": "1, 2,x"}, {"R": []}]})"));
    EXPECT_EQ(list.ID, 3);
    ASSERT_EQ(list.SpinDatas.size(), 3u);
    EXPECT_EQ(list.SpinDatas[0].Reels, (std::vector{Attack, Attack, Attack}));
    EXPECT_EQ(list.SpinDatas[0].AnimationType, 6);
    EXPECT_EQ(list.SpinDatas[1].Reels, (std::vector{SmallCoins, LargeCoins, None}));
    EXPECT_TRUE(list.SpinDatas[2].IsEmpty());
    EXPECT_TRUE(FromJson<SpinListData>(Json::Parse(R"({"LID": 1})")).SpinDatas.empty());
}

TEST(SpinTablesTest, ACoinRowReadsItsColumnsByTheirEndings) {
    // The columns are gathered by their SC or LC ending and ordered by the number before it,
    // whatever order they come in. Numbers may be text, and an unknown column such as "Name" is
    // dropped when the row is written back.
    const auto row = FromJson<SpinRewardConstData>(
        Json::Parse(R"({"Level": "4", "2SC": "20", "1SC": "10", "1LC": "30", "Name": "x", "3SC": "35"})"));
    EXPECT_EQ(row.ID, 4);
    EXPECT_EQ(row.SCs, (std::vector{10, 20, 35}));
    EXPECT_EQ(row.LCs, std::vector{30});
    EXPECT_EQ(ToJson(row), Json::Parse(R"({"Level": 4, "1SC": 10, "2SC": 20, "3SC": 35, "1LC": 30})"));
}

TEST(SpinTablesTest, AFestivalRowReadsItsBaseInAnyCase) {
    const auto row = [](std::string_view base, std::string_view extra) {
        return FromJson<IconFestSpin>(Json::Object({{"Type", "Icon"}, {"BaseResult", base}, {"ExtraResult", extra}}));
    };
    EXPECT_EQ(row("F2", "").Base, IconFestSpinType::F2);
    EXPECT_EQ(row("Offense", "").Base, IconFestSpinType::Offense);
    // A base that is not known reads as None, just as an empty one does.
    EXPECT_EQ(row("f4", "").Base, IconFestSpinType::None);
    EXPECT_EQ(row("", "").Base, IconFestSpinType::None);
    // Here a filled ExtraResult sets the flag and an empty one leaves it unset.
    EXPECT_TRUE(row("f1", "yes").CanPointsOverride);
    EXPECT_FALSE(row("f1", "").CanPointsOverride);
    EXPECT_EQ(row("f1", "").Type, IconFestSpin::Icon);
}

TEST(SpinStateTest, TheShieldWindowStaysWithinItsBounds) {
    SpinResultHistory history{.EnergySinceLastShield = 300};
    // 300 + 400 = 700 is capped at the second argument, 500. ClearEnergy below goes the other way:
    // 300 - 500 = -200 stops at 0.
    history.EnergySpent(400, 500);
    EXPECT_EQ(history.EnergySinceLastShield, 500);
    history.EnergySinceLastShield = 300;
    history.ClearEnergy(500, 500);
    EXPECT_EQ(history.EnergySinceLastShield, 0);
    // Fields missing from a save keep their defaults, 200 and 15, instead of becoming 0.
    const auto loaded = FromJson<SpinResultHistory>(Json::Object());
    EXPECT_EQ(loaded.EnergySinceLastShield, 200);
    EXPECT_EQ(loaded.SpinsSinceTripleEvent, 15);
}

TEST(SpinStateTest, ThePointTargetIsSavedAndTheSmallBatchIsNot) {
    const EventStageSlice slice{{TlEventType::SunnyDays, 2}, 0.25, 0.5};
    PlayerSpinState state;
    state.EventPoint = {{.Config = {.RecommendedBatchSize = 4, .SpinsBetweenTriplePoints = 3}}, slice};
    state.EventSmallBatch = {slice};
    state.Free.CoinsLeftToEarn = 900;
    state.Free.LastTimeGaveEnergy = 12;
    // A round trip through JSON shows which fields are saved: the point target and
    // LastTimeGaveEnergy come back, while the small batch and CoinsLeftToEarn are left at their
    // defaults.
    const auto loaded = FromJson<PlayerSpinState>(ToJson(state));
    ASSERT_TRUE(loaded.EventPoint);
    EXPECT_EQ(loaded.EventPoint->Config.Config.SpinsBetweenTriplePoints, 3);
    EXPECT_EQ(loaded.EventPoint->Address, slice);
    EXPECT_FALSE(loaded.EventSmallBatch);
    EXPECT_FALSE(loaded.Paid);
    EXPECT_EQ(loaded.Free.CoinsLeftToEarn, 0);
    EXPECT_EQ(loaded.Free.LastTimeGaveEnergy, 12);
}

TEST(SpinStateTest, TheTelemetryOfABatchCarriesItsRequestAndItsSpins) {
    SpinCalcResult calc{.GenerationRequest = {SpinGeneratorType::DefinedSize, SpinGenerationData::DefinedSize{2}},
                        .NextSpins = {{SmallCoins, None, Raid}}};
    FreeDynamicSpinState report{.TotalEarnedCoins = 900, .EnergySpent = 4, .Spins = calc, .Strategy = "CoinsFree"};
    const Json json = ToJson(report);
    // 900 coins over 4 energy give 225 when the report is written.
    EXPECT_EQ(json["RealCoinsPerEnergy"].TryLong(), 225);
    EXPECT_EQ(json["Spins"]["GenerationRequest"]["Type"].TryInt(), 5);
    EXPECT_EQ(json["Spins"]["NextSpins"][0], Json::Parse(R"({"First":1,"Second":0,"Third":3})"));
    report.EnergySpent = 0;
    // No energy spent gives 0 instead of a division by zero. The fallback of -1 tells a written 0
    // from a missing field.
    EXPECT_EQ(ToJson(report)["RealCoinsPerEnergy"].TryLong(-1), 0);

    calc.GenerationRequest = {SpinGeneratorType::RandomSize,
                              SpinGenerationData::SimpleRandom{.Config = {2, 5}, .SpinBetValue = 3}};
    const Json request = ToJson(calc)["GenerationRequest"];
    // The parameters are JSON stored as text inside the JSON, so they have to be parsed a second
    // time.
    EXPECT_EQ(Json::Parse(request["ParamSerialized"].TryString())["Config"]["MaxBatchSize"].TryInt(), 5);
}

} // namespace
