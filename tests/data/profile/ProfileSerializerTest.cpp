/*
 * Saves and loads player profiles through ProfileSerializer and compares the JSON that comes out
 * with what went in. The round-trip tests go through Resaved, which deserializes and serializes
 * again, so a field lost on either side shows up as a difference in the text. Other tests pin down
 * the order and number of keys, and what absent, null, wrongly typed or uneven records turn into.
 * LoadProfile comes from the fixture and yields a profile with its records in place, while Resaved
 * uses the serializer alone, so the two differ on records the input leaves out.
 */
#include "data/profile/ProfileSerializer.h"

#include "data/GameStats.h"
#include "data/currency/Currencies.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/MeUserData.h"
#include "data/profile/ProfileParts.h"
#include "data/profile/Upgrades.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DataFixture.h"

#include <fstream>
#include <sstream>

#include <set>
#include <tuple>
#include <vector>

using ProfileSerializerTest = DataFixture;

namespace {

// One load followed by one save. The loaded profile is dereferenced at once, which relies on
// Deserialize throwing JsonError for anything that is no object, as the test of wrong types
// checks.
Json Resaved(const Json& json) {
    return ProfileSerializer::Serialize(*ProfileSerializer::Deserialize(json));
}

/// Gives every number, flag and text another value, so that a field that is written but not read shows.
void Disturb(Json& json, int& counter) {
    // The shared counter gives each changed integer and text a number of its own, so two fields
    // swapped between writing and reading also show, not just a lost one.
    if (json.IsInt() || json.IsLong())
        json = ++counter;
    else if (json.IsBool())
        json = !json.TryBool();
    else if (json.IsString())
        json = "text" + std::to_string(++counter);
    for (Json& item : json.Items())
        Disturb(item, counter);
    for (JsonMember& member : json.Members()) {
        // These keys are left alone together with everything below them, at whatever depth they
        // occur. Identifier and Info, for example, are written by the serializer itself, so a
        // changed value would not come back.
        const bool keep = std::set<std::string>{"Version",   "Identifier", "Info",      "SystemLanguage",
                                                "ImageType", "AdjustId",   "LastDialog"}
                              .contains(member.Key);
        if (!keep)
            Disturb(member.Value, counter);
    }
}

} // namespace

TEST_F(ProfileSerializerTest, AFullProfileSurvivesByteForByte) {
    const auto profile = LoadProfile();
    // The next lines fill lists and optional states, so that the code writing and reading their
    // elements runs too; an empty list would survive even if its elements were not handled.
    profile->UserData->FbId = "7";
    profile->GameStats->TestGroups = {"a", "b"};
    profile->GameStats->EventViewStats.resize(2);
    auto& spins = profile->GameStats->PlayerSpinState;
    spins.EventHard = {{.Start = 0.25, .End = 0.5}};
    spins.Paid = PlayerSpinState::PaidState();
    spins.EventPoint = PlayerSpinState::EventPointState();
    spins.FestivalState = PlayerSpinState::FestivalEventState();
    const auto task = std::make_shared<AltTaskData>(TaskAddress{{1, 2}, "sofa"});
    profile->AltBuildingData->Chapters.Add(
        std::make_shared<Chapter>(Chapter{.Tasks = {task}, .ClaimedBonusRewards = {{0, 2}}}));
    profile->SentGifts->Gifts.push_back(std::make_shared<SentGiftList::SentGift>(
        SentGiftList::SentGift{"fb", "AB00000001", GiftType::Coins, DateTime::FromUnixTimestamp(5)}));
    profile->GiftsCache->WaitingClaims.push_back(std::make_shared<GiftPutRequestInfo>(
        GiftPutRequestInfo{"AB00000002", "fb", GiftType::Energy, {}, DateTime::FromUnixTimestamp(6)}));

    // The order matters: Disturb works on the serialized form, and the raw records are set after
    // it so that their chosen text stays exact. That text holds a number beyond 32 bits, a
    // fraction, a null, an escaped letter and an empty object.
    Json json = ProfileSerializer::Serialize(*profile);
    int counter = 0;
    Disturb(json, counter);
    for (const auto& [key, raw] : profile->RawRecords)
        json.Set(key, Json::Parse(R"({"Z":[1,2.5,5000000000,null],"A":"\u00e9","Empty":{}})"));
    // The text is parsed anew before it is resaved, so the comparison covers the written form and
    // not only the Json held in memory.
    const std::string text = json.ToText();
    EXPECT_EQ(Resaved(Json::Parse(text)).ToText(), text);
}

// A player's profile as the game saved it, after some hours of play: every key holds a record. Read and written
// again, it must come back as it was, whichever part of the game owns each record. Only the device's report is
// written afresh.
TEST_F(ProfileSerializerTest, ASavedProfileIsWrittenBackAsItWasSaved) {
    std::ifstream file(ChildProcess::Sources() / "tests/data/profile/saved-profile.json");
    ASSERT_TRUE(file) << "the saved profile is missing";
    std::stringstream text;
    text << file.rdbuf();
    Json saved = Json::Parse(text.str());
    // Parsing and printing alone must reproduce the file. Once that holds, a difference further
    // down comes from the serializer and not from spacing or number format.
    ASSERT_EQ(saved.ToText(), text.str()) << "the saved profile is kept as the game writes it";
    // A null record would pass the comparison without its reader having handled any content.
    for (const JsonMember& member : saved.Members())
        EXPECT_FALSE(member.Value.IsNull()) << member.Key;

    // The fresh device report replaces the saved one before comparing. The text comparison also
    // needs Set to leave an existing key at its place.
    const Json resaved = Resaved(saved);
    saved.Set("Info", resaved["Info"]);
    EXPECT_EQ(resaved.ToText(), saved.ToText());
}

// The input is chosen to be overruled: the stray key is dropped, the foreign identifier is
// replaced, and the fractional SerializedAt comes out as -62135596800, the seconds from 1970 back
// to DateTime::MinValue.
TEST_F(ProfileSerializerTest, WritesItsOwnKeysInOrderAndNoOthers) {
    Device().Clock().SetUtcOffset(TimeSpan::FromHours(-2));
    const Json json = Resaved(Json::Parse(R"({"Stray":1,"Identifier":"other","Version":15,"SerializedAt":1.5})"));
    // The count has to change together with the set of registered keys. With it, the checked
    // beginning and the last key, an extra or lost key is noticed.
    ASSERT_EQ(json.Size(), 58u);
    EXPECT_TRUE(
        json.ToText().starts_with(R"({"Version":15,"Identifier":"scenova","SerializedAt":-62135596800,"TolCache":)"));
    EXPECT_EQ(json.Members().back().Key, "Pairtile");
    // Two hours behind UTC are -2 * 3600 * 1000 = -7200000 milliseconds.
    EXPECT_EQ(json["Info"]["UtcOffsetMillis"].TryInt(), -7'200'000);
    // A raw record absent from the input still gets its key, with null as the value. Has is asked
    // first to tell a null value from an absent key.
    for (const auto& [key, raw] : LoadProfile()->RawRecords)
        EXPECT_TRUE(json.Has(key) && json[key].IsNull()) << key;
    EXPECT_TRUE(json["Currencies"].IsNull());
}

// The features register their keys apart: two that took one place or one key would make the saved text vary.
TEST_F(ProfileSerializerTest, EveryKeyHasAPlaceOfItsOwn) {
    std::set<std::string> keys;
    // Places have to rise strictly from above zero, so comparing neighbours is enough to rule out
    // two equal places. Equal keys could lie far apart and therefore need the set.
    int place = 0;
    for (const ProfilePart& part : ProfileParts::All()) {
        EXPECT_GT(part.Place, place) << part.Key;
        EXPECT_TRUE(keys.insert(part.Key).second) << part.Key;
        place = part.Place;
    }
}

TEST_F(ProfileSerializerTest, AMissingRecordDiffersFromOneWithMissingKeys) {
    // A null record and an absent one both get the values of a new player: GameStats is null here,
    // UserData and Currencies are not there at all.
    const auto fresh = LoadProfile(R"({"Version":14,"GameStats":null})");
    EXPECT_EQ(fresh->GameStats->FirstPlayTime, ServerTime::Now());
    EXPECT_TRUE(fresh->GameStats->RaidNotificationsEnabled);
    EXPECT_EQ(fresh->UserData->CustomName, "Player");
    EXPECT_EQ(fresh->Currencies->Rolls, 6);

    // Records that are present but lack keys get per-field values instead, so Rolls is 0 and not
    // 6. An empty array counts as such a record for UserData.
    const auto bare = LoadProfile(R"({"Version":14,"GameStats":{"TotalSpins":40},"UserData":[],"Currencies":{}})");
    const GameStats& stats = *bare->GameStats;
    EXPECT_EQ(stats.DayOfPlay(), 0);
    EXPECT_FALSE(stats.RaidNotificationsEnabled);
    EXPECT_TRUE(stats.SupportAdvertisement);
    // RegularSpinIndex is not in the input and takes over TotalSpins, here 40; the other two have
    // fallbacks of their own.
    EXPECT_EQ(std::tuple(stats.RegularSpinIndex, stats.TotalFriends, stats.SpinResultHistory.SpinsSinceTripleEvent),
              std::tuple(40, -1, 15));
    EXPECT_EQ(bare->UserData->CustomName, "");
    EXPECT_EQ(bare->Currencies->Rolls, 0);
}

TEST_F(ProfileSerializerTest, WronglyTypedRecordsGiveDefaultsAndOnlyAnObjectIsAProfile) {
    for (const char* wrong : {"7", "\"x\"", "[[]]", "true", "1e300"}) {
        Json json = ProfileSerializer::Serialize(*LoadProfile());
        // The first member is Version and stays valid, so that the profile is still accepted and
        // each record behind it meets the wrong value.
        for (JsonMember& member : json.Members().subspan(1))
            member.Value = Json::Parse(wrong);
        // The fallback of -1 separates a written zero from a coin value that is absent or not a
        // number.
        EXPECT_EQ(Resaved(json)["Currencies"]["Coins"].TryInt(-1), 0);
        EXPECT_THROW(Resaved(Json::Parse(wrong)), JsonError);
    }
}

TEST_F(ProfileSerializerTest, ChaptersSurviveUnevenColumnsAndRepeatedIds) {
    // Tasks are stored as columns, one array per field. In chapter 1 the short Option column
    // leaves the second task without an option, and its null name reads as empty text. The second
    // entry with ID 1 is dropped, and the empty Location column leaves chapter 2 without tasks.
    const auto data = LoadProfile(R"({"Version":14,"AltPlayerData":{"Chapters":[
        {"Chapter":1,"Tasks":{"Chapter":[1,1],"Location":[2,3],"Task":["a",null],"Status":[2,1],"Option":[4]}},
        {"Chapter":1},
        {"Chapter":2,"Tasks":{"Chapter":[2],"Location":[],"Task":["a"],"Status":[2]},"BonusRewards":"0,2"}]}})")
                          ->AltBuildingData;
    ASSERT_EQ(data->Chapters.Count(), 2);
    const AltTaskList& tasks = data->Chapters.GetByKey(1)->Tasks;
    EXPECT_EQ(tasks.at(0)->ToString(), "Address (1|2|a) Option: 4");
    EXPECT_EQ(AltTaskExtensionMethods::GetByKey(tasks, {{1, 3}, ""}), tasks.at(1));
    EXPECT_TRUE(data->Chapters.GetByKey(2)->Tasks.empty());
    EXPECT_EQ(data->Chapters.GetByKey(2)->ClaimedBonusRewards, (std::vector{0, 2}));
}

TEST_F(ProfileSerializerTest, AUnitsLastUpdateReadsAsSecondsAfter1970OrAsNoDate) {
    const DateTime none = DateTime::MinValue();
    const DateTime epoch = DateTime::FromUnixTimestamp(0);
    // Whole numbers from zero up count as seconds, also as text, and text that is no number counts
    // as 0. Negative values, fractions and other types give no date.
    const std::vector<std::tuple<const char*, DateTime>> cases = {
        {"1767000000", DateTime::FromUnixTimestamp(1767000000)},
        {"\"1767000000\"", DateTime::FromUnixTimestamp(1767000000)},
        {"0", epoch},
        {"\"soon\"", epoch},
        {"\"\"", epoch},
        {"-5", none},
        {"\"-5\"", none},
        {"-62135596800", none},
        {"12.5", none},
        {"true", none},
        {"[]", none},
        {"null", none},
    };
    for (const auto& [value, expected] : cases) {
        const auto profile = LoadProfile(
            Format(R"({{"Version":14,"Upgrades":{{"Units":[{{"Level":1,"LastUpdated":{}}},{{"Level":2}}]}}}})", value));
        const auto& units = profile->Upgrades->Units;
        ASSERT_EQ(units.size(), 2u) << value;
        EXPECT_EQ(units[0].LastUpdated, expected) << value;
        EXPECT_EQ(units[1].LastUpdated, none) << value;
        const Json saved = ProfileSerializer::Serialize(*profile)["Upgrades"]["Units"];
        // The fallback of 1 equals no expected value, so an unwritten key fails. A value such as
        // -5 is not kept: it is saved as -62135596800.
        EXPECT_EQ(saved[0]["LastUpdated"].TryLong(1), expected.ToUnixTimestamp()) << value;
        EXPECT_EQ(saved[1]["LastUpdated"].TryLong(1), -62135596800) << value;
    }
}
