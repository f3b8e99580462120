/*
 * Checks that old player saves are brought up to version 14. SavedByVersion builds the same save
 * in the layout of a chosen version, Migrated runs the migration on a copy, and whole saves are
 * compared as text, so the order of keys counts too. Further tests cover unusual version numbers,
 * values of the wrong kind and a date that one step moves.
 */
#include "data/profile/ProfileDataMigrator.h"

#include "core/time/ServerTime.h"
#include "engine/json/Json.h"
#include "tests/support/DataFixture.h"

using ProfileDataMigratorTest = DataFixture;

namespace {

Json Migrated(Json profile) {
    ProfileDataMigrator::Migrate(profile);
    return profile;
}

/// One player's save as each version of the game wrote it.
Json SavedByVersion(int version) {
    // PuzzleMap is JSON inside a string up to version 5 and a plain object from 6; from 9 the list
    // lies under Cache.
    const char* collectibles = version <= 5   ? R"([{"PuzzleMap":"{\"A\":1}"}])"
                               : version <= 8 ? R"([{"PuzzleMap":{"A":1}}])"
                                              : R"({"Cache":[{"PuzzleMap":{"A":1}}]})";
    // The list of tasks becomes one array per field at 12. At 13 Address is split up and names
    // move: the old Task 2 becomes Location, Subtask becomes Task and Broken becomes Damaged.
    const char* tasks =
        version <= 11 ? R"([{"Address":{"Chapter":1,"Task":2,"Subtask":"sofa"},"Option":3,"Status":2,"Broken":true}])"
        : version == 12
            ? R"({"Address":[{"Chapter":1,"Task":2,"Subtask":"sofa"}],"Option":[3],"Status":[2],"Broken":[true]})"
            : R"({"Chapter":[1],"Location":[2],"Task":["sofa"],"Status":[2],"Option":[3],"Damaged":[true]})";
    Json save = Json::Object({{"Version", version}, {"Collectibles", Json::Parse(collectibles)}});
    save.Set("local-settings", Json::Parse(version <= 1 ? R"({"music-enabled":true,"x":1,"sfx-enabled":false})"
                                                        : R"({"music":true,"x":1,"sfx":false})"));
    // Set and Add return the new child, so this chain goes inward and Tasks ends up in the first
    // chapter of AltPlayerData.
    save.Set("AltPlayerData", {}).Set("Chapters", {}).Add({}).Set("Tasks", Json::Parse(tasks));
    save.Set("Currencies", Json::Parse(version <= 13 ? R"({"Coins":5})" : R"({"Coins":5,"Rolls":6})"));
    save.Set("EventInfo", Json::Parse(R"({"Type":3})"));
    // From version 8 the event stands in a list as well, beside the single entry.
    if (version >= 8)
        save.Set("EventInfos", Json::Parse(R"([{"Type":3}])"));
    return save;
}

} // namespace

TEST_F(ProfileDataMigratorTest, EveryVersionArrivesAtTheSameProfile) {
    // Version 14 is compared with itself, which shows that a current save is left as it is.
    for (int version = 0; version <= 14; ++version)
        EXPECT_EQ(Migrated(SavedByVersion(version)).ToText(), SavedByVersion(14).ToText()) << version;
}

TEST_F(ProfileDataMigratorTest, OddVersions) {
    // A version that is absent, fractional or far below zero costs the save its content, but
    // village-upgrades in a save without a version keeps it. Version 100 is left alone, and the
    // text "13" counts as 13.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Currencies":{}})", R"({"Version":14})"},
        {R"({"Version":14.5,"Currencies":{}})", R"({"Version":14})"},
        {R"({"Version":-2147483648,"Currencies":{}})", R"({"Version":14})"},
        {R"({"village-upgrades":1,"Currencies":{}})", R"({"village-upgrades":1,"Currencies":{},"Version":14})"},
        {R"({"Version":100,"Currencies":{}})", R"({"Version":100,"Currencies":{}})"},
        {R"({"Version":"13","Currencies":{"Rolls":0}})", R"({"Version":14,"Currencies":{"Rolls":0}})"},
        {R"({"Version":5})", R"({"Version":14,"Collectibles":{"Cache":null}})"},
    };
    for (const auto& [old, migrated] : cases)
        EXPECT_EQ(Migrated(Json::Parse(old)).ToText(), migrated);
}

TEST_F(ProfileDataMigratorTest, AValueThatAStepCannotWalkFailsTheRead) {
    for (const char* old :
         {R"({"Version":1,"local-settings":[]})", R"({"Version":5,"Collectibles":[{"PuzzleMap":"{"}]})",
          R"({"Version":11,"AltPlayerData":{"Chapters":[7]}})"})
        EXPECT_THROW(Migrated(Json::Parse(old)), std::runtime_error) << old;
}

TEST_F(ProfileDataMigratorTest, ASocialEventCompletedWithinAMonthEndsAMonthLater) {
    ServerTime::Update(DateTime(2026, 2, 10));
    // Now is 10 February. 31 January lies less than a month back and moves to 28 February, the
    // last day of the shorter month, at the same hour; 10 December is too old and 11 February is
    // still to come, so both stay.
    const std::pair<DateTime, DateTime> cases[] = {
        {{2026, 1, 31, 9}, {2026, 2, 28, 9}}, {{2025, 12, 10}, {2025, 12, 10}}, {{2026, 2, 11}, {2026, 2, 11}}};
    for (const auto& [old, migrated] : cases) {
        Json save = Json::Object({{"Version", 10}});
        save.Set("SocialEvent", {}).Set("CompletedAt", old.ToUnixTimestamp());
        EXPECT_EQ(Migrated(save)["SocialEvent"]["CompletedAt"].TryLong(), migrated.ToUnixTimestamp());
    }
}
