/*
 * Checks how event records, saved event states and add-on data are read from JSON and written
 * back, mostly by what happens to missing, zero or unreadable values. A record's type number
 * selects the class of its add-on and of its progress data, and EventStates then keeps one state
 * per type. The later tests cover the default values of the add-ons, the currencies that reward
 * rows turn into, the board game's saved progress, bundle names and prize icons. The tests work on
 * values in memory and need no running game.
 */
#include "events/core/EventRecords.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/records/BingoEventRecords.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"
#include "events/buildingevent/BuildingEventAddOnData.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventData.h"
#include "events/core/EventReward.h"
#include "events/core/EventState.h"
#include "events/core/EventTranslator.h"
#include "events/core/ShopEventAddOns.h"
#include "events/core/TeamChestEventRecords.h"
#include "events/other/TravelEventData.h"
#include "events/playroom/BoardGameAddOns.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fields that the text leaves out take their defaults, so a test names just the ones it is about.
EventData Record(std::string_view text) {
    return FromJson<EventData>(Json::Parse(text));
}

TEST(EventRecordsTest, EachTypeReadsItsOwnAddOn) {
    struct Case {
        int Type;
        std::string AddOn;
        TypeId Class;
    };
    // A null add-on is not handled alike everywhere: type 6 still gets an EventAddOnData, while
    // type 3 gets nothing. Types 35, 45 and 10 leave the add-on empty even when an object is sent.
    const Case cases[] = {
        {6, "null", TypeId::Of<EventAddOnData>()},
        {17, R"({"Multiplier": 3})", TypeId::Of<GemEventData>()},
        {18, "{}", TypeId::Of<PurchaseEventAddOnData>()},
        {21, "{}", TypeId::Of<PiggyBankAddOnData>()},
        {44, R"({"Tickets": 5})", TypeId::Of<BuildingEventAddOnData>()},
        {46, "{}", TypeId::Of<SpecialGiftAddOnData>()},
        {60, "{}", TypeId::Of<BoardGameGiftEventAddOnData>()},
        {3, R"({"Datas": []})", TypeId::Of<TravelEventAddOnData>()},
        {3, "null", TypeId()},
        {35, "{}", TypeId()},
        {45, "{}", TypeId()},
        {10, "{}", TypeId()},
    };
    for (const Case& entry : cases) {
        // The doubled braces are Format's escape for literal ones. The add-on text goes in without
        // quotes, so "null" becomes a JSON null and not a string.
        const EventData record = Record(Format(R"({{"Type": {}, "AdditionalData": {}}})", entry.Type, entry.AddOn));
        EXPECT_EQ(record.AdditionalData.Type(), entry.Class) << entry.Type << " " << entry.AddOn;
    }
    EXPECT_FLOAT_EQ(
        Record(R"({"Type": 17, "AdditionalData": {"Multiplier": 3}})").AdditionalData.As<GemEventData>()->Multiplier,
        3);
    // Team events carry their progress in the record itself.
    const EventData bingo =
        Record(R"({"Type": 45, "CurrentPoints": 70, "Contributors": [{"UserId": 7, "Points": 4}]})");
    // Is is asserted before As is dereferenced, so a wrong class ends the test here instead of
    // crashing it in the next line.
    ASSERT_TRUE(bingo.EventProgressData.Is<BingoEventProgressData>());
    EXPECT_EQ(bingo.EventProgressData.As<BingoEventProgressData>()->PointsAtStartup, 70);
    // The sent array of contributors becomes a map whose key is the user's number as text: UserId
    // 7 is found under "7".
    EXPECT_EQ(bingo.EventProgressData.As<BingoEventProgressData>()->Contributors.at("7"), 4);
    EXPECT_TRUE(Record(R"({"Type": 35})").EventProgressData.Is<TeamChestEventProgressData>());
}

TEST(EventRecordsTest, DatesAndTheDevicesCopy) {
    // Four kinds of input have three results: a negative or missing date is MinValue, a number in
    // quotes is read as a timestamp, and text that is no number gives the Unix epoch.
    EXPECT_EQ(Record(R"({"ValidUntil": -5})").ValidUntil, DateTime::MinValue());
    EXPECT_EQ(Record(R"({"ValidUntil": "1000"})").ValidUntil, DateTime::FromUnixTimestamp(1000));
    EXPECT_EQ(Record(R"({"ValidUntil": "soon"})").ValidUntil, DateTime::UnixEpoch());
    EXPECT_EQ(Record(R"({"Identifier": 9})").StartedAt, DateTime::MinValue());

    const Json sent =
        Json::Parse(R"({"Type": 6, "Identifier": 9, "ValidUntil": 1000, "AdditionalData": {"Datas": [{"ID": 1}]}})");
    // StartedAt was not sent and reads as MinValue, so the two sides match only if writing leaves
    // such a field out again.
    EXPECT_EQ(ToJson(FromJson<EventData>(sent)), sent);
}

TEST(EventRecordsTest, SavedStatesReadWhatTheyCanAndKeepOneOfEachType) {
    // A part that is no number is skipped and the rest is kept: "5,x,7" gives 5 and 7, so later
    // values move up one place.
    const auto state = FromJson<EventState>(Json::Parse(R"({"Type": 6, "SegmentedProgress": "5,x,7"})"));
    EXPECT_EQ(state.AddonIndex, -1);
    EXPECT_THAT(state.SegmentedProgress, ElementsAre(5, 7));
    EXPECT_THAT(FromJson<EventState>(Json::Parse(R"({"Type": 6})")).SegmentedProgress, IsEmpty());

    // A single object in place of the array gives an empty list, not an exception and not a list
    // of one.
    EXPECT_TRUE(FromJson<EventStates>(Json::Parse(R"({"Type": 6})")).Events.empty());
    const auto states = FromJson<EventStates>(
        Json::Parse(R"([{"Type": 0}, {"Type": 6, "Stage": 1}, {"Type": 6, "Stage": 2}, {"Type": 7, "Progress": 3}])"));
    // Four entries leave two: type 0 is dropped, and of the two entries of type 6 the first stays,
    // hence Stage 1 below.
    ASSERT_EQ(states.Events.size(), 2u);
    EXPECT_EQ(states.GetEvent(TlEventType::SunnyDays)->Stage, 1);

    EventState saved{.Type = TlEventType::MusicNights,
                     .EndsIn = DateTime::FromUnixTimestamp(5000),
                     .Stage = 3,
                     .SegmentedProgress = {4, 9},
                     .SubData = 2,
                     .Identifier = 77,
                     .AnimateFull = true,
                     .MaxProgress = 50};
    const EventState copy = FromJson<EventState>(ToJson(saved));
    EXPECT_EQ(copy.EndsIn, saved.EndsIn);
    EXPECT_EQ(copy.ActivatedEndsIn, DateTime::MinValue());
    EXPECT_THAT(copy.SegmentedProgress, ElementsAre(4, 9));
    EXPECT_EQ(copy.MaxProgress, 50);
    // AnimateFull was true in the saved state and comes back false, so it lives only as long as
    // the state in memory.
    EXPECT_FALSE(copy.AnimateFull);
}

TEST(EventRecordsTest, AStateForARecordIsMadeOnceAndTakenInOccurrencesAreKnown) {
    EventStates states;
    const auto first = states.AddEvent(Record(R"({"Type": 6, "Identifier": 1, "ValidUntil": 100})"));
    const auto again = states.AddEvent(Record(R"({"Type": 6, "Identifier": 2, "ValidUntil": 200})"));
    // The second record has the same type, so AddEvent hands back the state already there and
    // takes over nothing from the record: Identifier stays 1, not 2.
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->Identifier, 1);

    LimitedEventCache cache;
    cache.AddLimitedEvent(TlEventType::SunnyDays, 1);
    const auto read = FromJson<LimitedEventCache>(ToJson(cache));
    // The text is compared literally, so renaming or reordering a field breaks this line as well
    // as caches already saved on devices.
    EXPECT_EQ(ToJson(cache).ToText(), R"({"Events":[{"Type":6,"Identifier":1}]})");
    EXPECT_TRUE(read.ContainsEvent(TlEventType::SunnyDays, 1));
    // An occurrence is known by its type and identifier together; a new run of the same event with
    // identifier 2 counts as unseen.
    EXPECT_FALSE(read.ContainsEvent(TlEventType::SunnyDays, 2));
    // The identifier is written as "ID" here, unlike "Identifier" in the cache above. The reward
    // window's test expects this same shape in the claim sent to the server.
    EXPECT_EQ(ToJson(EventClaimData{6, 0, 1234}).ToText(), R"({"Type":6,"Stage":0,"ID":1234})");
}

TEST(EventRecordsTest, AddOnsFallBackOnTheirDefaults) {
    const auto general = EventAddOnData::Deserialize(Json::Parse(R"({"AddOn": [{"Delay": 5, "Duration": 0},
        {"Delay": 1, "Duration": -3}], "Datas": [{"ID": 1, "Coins": "100,200", "Chest": 4}],
        "EventSmallBatch": [{"Config": {}}], "EventPointConfigs": [{"Config": {}}], "SpinConfigsSized": [{}]})"));
    // The default depends on the path: an object built in code has AlternativeEvent true, while
    // deserializing a text without that field gives false.
    EXPECT_FALSE(general.AlternativeEvent);
    EXPECT_TRUE(EventAddOnData().AlternativeEvent);
    // Just a duration of 0 discards an entry: {5, 0} is gone, but {1, -3} stays in spite of its
    // negative duration.
    EXPECT_THAT(general.AddOnTimes, ElementsAre(AddonTime{1, -3}));
    ASSERT_EQ(general.Configs.Datas.size(), 1u);
    // The coins come as one text with commas and turn into one reward per number, so "100,200"
    // makes two. The row's Chest of 4 adds no third entry.
    EXPECT_THAT(general.Configs.Datas[0].ToPlayerCurrency(),
                ElementsAre(PlayerCurrency::Coins(100), PlayerCurrency::Coins(200)));
    // An empty Config object still yields usable numbers, here 3 and 5, rather than zeros.
    EXPECT_EQ(general.Configs.EventSmallBatch[0].Config, (EventSpinConfig::ConfigData{3, 5}));
    EXPECT_EQ(general.Configs.EventPointConfigs[0].Config.RecommendedBatchSize, 6);
    EXPECT_EQ(general.Configs.EventPointConfigs[0].Config.SpinsBetweenTriplePoints, 10);
    // The configs were sent under the key "SpinConfigsSized" but end up in SpinConfigs, and an
    // empty entry gets its nested requirements filled with defaults.
    EXPECT_DOUBLE_EQ(general.Configs.SpinConfigs[0].Requirement.EventRequirement.RelativeProgressEnd, 1);
    EXPECT_TRUE(general.Configs.SpinConfigs[0].Requirement.EventStartRequirement.IsPaid);

    // A prize with an amount of 0 does not count, and with no prize left the default rewards step
    // in. One prize with an amount, as in the next check, replaces the defaults altogether.
    EXPECT_EQ(SpecialGiftAddOnData::Deserialize(Json::Parse(R"({"Prizes": [{"Type": 1, "Amount": 0}]})")).Rewards,
              SpecialGiftAddOnData::DefaultRewards());
    EXPECT_THAT(SpecialGiftAddOnData::Deserialize(Json::Parse(R"({"Prizes": [{"Type": 3, "Amount": 4}]})")).Rewards,
                ElementsAre(PlayerCurrency::Energy(4)));
    // An energy reward of 0 is treated like a missing one and becomes 10.
    EXPECT_EQ(SpecialEnergyAddOnData::Deserialize(Json::Parse(R"({"EnergyReward": 0})")).Energy, 10);
    const auto extra = FestivalExtraAddOnData::Deserialize(Json::Parse(R"({"EventExtras": [{"EventType": 0},
        {"EventType": 6, "Duration": 60, "Rewards": [{"ID": 1, "Items": [{"Type": 0, "Amount": 5}]}]}]})"));
    ASSERT_EQ(extra.EventExtras.size(), 1u);
    ASSERT_EQ(extra.EventExtras[0].TierData.size(), 1u);
    // The extra with event type 0 is dropped as a whole. In the other one the tier survives
    // although its only item, of type 0, yields no reward, so callers must expect tiers with an
    // empty reward list.
    EXPECT_TRUE(extra.EventExtras[0].TierData[0].Rewards.empty());

    // A product id of nothing but a blank counts as missing.
    EXPECT_EQ(PiggyBankAddOnData::Deserialize(Json::Parse(R"({"ProductId": " "})")).ProductId, "offer01");
    EXPECT_EQ(BoardGameChestEventAddOnData::Deserialize(Json::Parse(R"({"Chests": [{}]})")).Chests[0].ImageId, 1);
    EXPECT_TRUE(BoardGameGiftEventAddOnData::Deserialize(Json::Object()).Gifts.empty());
    EXPECT_TRUE(BuildingEventAddOnData::Deserialize(Json::Parse(R"({"Tickets": 0})")).ValidTickets);
    // Items of type 0 are left out and type 1 is coins, so of the two items just the 2 coins
    // remain.
    EXPECT_EQ(TieredTravelEventAddOnData::Deserialize(Json::Parse(R"({"Duration": 3600, "Rewards": [{"ID": 1,
        "Goal": 5, "Items": [{"Type": 0, "Amount": 1}, {"Type": 1, "Amount": 2}]}]})"))
                  .TieredDatas[0]
                  .Rewards,
              std::vector{PlayerCurrency::Coins(2)});
}

TEST(EventRecordsTest, AFestivalsAddOnRowPaysItsCoinsEnergyExperienceAndChestAlone) {
    const auto addOn = EventAddOnData::Deserialize(Json::Parse(R"({"AddOnDatas": [{"ID": 2, "Coins": [50, 0],
        "Energy": 3, "Experience": 7, "Chest": 2, "ToolboxRegular": 4, "TeamToken": 5, "Bucks": 6, "SpinToken": 8,
        "MysteryBox": [{"Type": 1, "Count": 9}]}]})"));
    ASSERT_EQ(addOn.Configs.AddOnDatas.size(), 1u);
    const FestivalAddOnData& row = addOn.Configs.AddOnDatas[0];
    EXPECT_EQ(row.ID, 2);
    // The row was sent with 4, 5, 6 and 8 for these fields, so reading even one of them would make
    // the sum differ from 0.
    EXPECT_EQ(row.ToolboxRegular + row.TeamToken + row.Bucks + row.SpinToken, 0);
    EXPECT_THAT(row.MysteryBox, IsEmpty());
    // The order is part of the check: coins, energy, experience, chest. The second coin value of 0
    // keeps its place in the list, unlike the zero amounts that other add-ons drop. Coins are an
    // array here, whereas the test above sends them as text.
    EXPECT_THAT(row.ToPlayerCurrency(),
                ElementsAre(PlayerCurrency::Coins(50), PlayerCurrency::Coins(0), PlayerCurrency::Energy(3),
                            PlayerCurrency::VipExperience(7), PlayerCurrency::SilverChest(true)));
}

TEST(EventRecordsTest, TheBoardGamesProgressKeepsItsFields) {
    BoardGameEventCache cache{.Identifier = 3, .Level = 4, .Progress = {4, {{1, 7, 2}}}, .ChestAppearTime = {0, 99}};
    const Json saved = ToJson(cache);
    // The level exists twice, as the cache's Level and as CurrentLevel inside Progress; both are
    // set to 4 here and are saved separately.
    EXPECT_EQ(saved["Progress"].ToText(), R"({"CurrentLevel":4,"Items":[{"Id":1,"CollectibleId":7,"Amount":2}]})");
    const auto copy = FromJson<BoardGameEventCache>(saved);
    EXPECT_EQ(copy.Level, 4);
    EXPECT_THAT(copy.ChestAppearTime, ElementsAre(0, 99));
    // A cache read from an empty object begins at level 1, not 0.
    EXPECT_EQ(FromJson<BoardGameEventCache>(Json::Object()).Level, 1);
}

TEST(EventRecordsTest, BundleNamesAndPrizeIcons) {
    auto& translator = EventTranslator::Instance();
    // The name is built from the type's number, so GemsMultiplier, which is 17, gives "event_17".
    // Type None has no name, and the result is empty.
    EXPECT_EQ(translator.Translate(TlEventType::GemsMultiplier)->Value(), "event_17");
    EXPECT_FALSE(translator.Translate(TlEventType::None));
    EXPECT_EQ(translator.ReverseTranslate("event_17"), TlEventType::GemsMultiplier);
    // The number is taken from the last "event_" part. The earlier "event_x" in the same name must
    // not stop the search, although alone it gives no type.
    EXPECT_EQ(translator.ReverseTranslate("big_event_x_event_28"), TlEventType::SuperRaid);
    EXPECT_FALSE(translator.ReverseTranslate("event_x"));
    EXPECT_FALSE(translator.ReverseTranslate("offer_17"));
    // This number does not fit into 32 bits; it has to give no type rather than wrap round to some
    // other event.
    EXPECT_FALSE(translator.ReverseTranslate("event_99999999999"));

    using Icon = EventRewardImages::IconType;
    // A reward with several parts shows one icon. These cases fix the precedence: energy goes
    // before coins, a mystery box before energy, and a gold chest before rolls.
    EXPECT_EQ((EventReward{.Coins = 5, .Energy = 2}.GetPrizeIcon()), Icon::Energy);
    EXPECT_EQ((EventReward{.Energy = 2, .MysteryBox = {PlayerCurrency::Coins(1)}}.GetPrizeIcon()), Icon::MysteryBox);
    EXPECT_EQ((EventReward{.Rolls = 3, .Chest = ChestType::GOLD}.GetPrizeIcon()), Icon::Gold);
    // A free chest has no icon of its own and falls back to the coin.
    EXPECT_EQ((EventReward{.Chest = ChestType::FREE_CHEST}.GetPrizeIcon()), Icon::Coin);
    EXPECT_EQ(EventRewardImages::ToRewardIcon(Icon::Silver).Target, CurrencyType::ChestSilver);
    // An icon without a matching currency maps to None, so code that uses Target must be ready for
    // that.
    EXPECT_EQ(EventRewardImages::ToRewardIcon(Icon::UnlimitedLives).Target, CurrencyType::None);
}

} // namespace
