/*
 * Checks the mapping between JSON and structs, where one Map method lists the fields for both
 * reading and writing. Coffer gathers fields of many kinds; Rewritten parses a text, reads it into
 * a Coffer and writes that back, so a comparison of texts shows what was kept, converted or
 * refused.
 */
#include "engine/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace {

// The gap before Gold leaves numbers such as 4 that belong to no declared value.
NAMED_ENUM(Metal, None, Bronze, Gold = 5);

struct Prize {
    int64_t Count = 10;
    void Map(JsonMapper& m) { m("Count", Count); }
};

struct Coffer {
    std::string Name = "Chest";
    bool Damaged = false;
    float Chance = 0.5f;
    Metal Kind = Metal::Bronze;
    Metal Lock = Metal::Bronze;
    DateTime OpensAt;
    std::vector<int> Slots;
    std::vector<bool> Seen;
    // Differs from the 10 a Prize starts with, which shows that an empty object keeps the value
    // set here.
    Prize Main{.Count = 20};
    std::vector<std::shared_ptr<Prize>> Extras;
    std::map<int, Prize> ByLevel;
    std::optional<int> Limit;
    Json Raw;

    void Map(JsonMapper& m) {
        m("Name", Name);
        m("Broken", Damaged);
        m("Chance", Chance);
        // This kind is written as its name, "Gold", while the declared one below is written as its
        // number, 5, and reads an undeclared number as None.
        m.ByName("Kind", Kind);
        m.Declared("Lock", Lock);
        m("OpensAt", OpensAt);
        m("Slots", Slots);
        m("Seen", Seen);
        m("Main", Main);
        m("Extras", Extras);
        m("ByLevel", ByLevel);
        // The key is left out only when there is no value; a limit of 0 is still written.
        m.OmitIfNull("Limit", Limit);
        m("Raw", Raw);
    }
};

std::string Rewritten(std::string_view text) {
    return ToJson(FromJson<Coffer>(Json::Parse(text))).ToText();
}

} // namespace

TEST(JsonMapper, EveryKindOfFieldSurvivesARoundTrip) {
    const std::string text = R"({"Name":"Big","Broken":true,"Chance":0.100000001490116,"Kind":"Gold","Lock":5,)"
                             R"("OpensAt":1700000000,"Slots":[1,2],"Seen":[true],"Main":{"Count":5000000000},)"
                             R"("Extras":[{"Count":1}],"ByLevel":{"3":{"Count":2}},"Limit":0,"Raw":{"x":[null]}})";
    EXPECT_EQ(Rewritten(text), text);
}

TEST(JsonMapper, WhatIsMissingOrUnreadableKeepsItsInitialiser) {
    const std::string defaults = ToJson(Coffer()).ToText();
    EXPECT_EQ(Rewritten(defaults), defaults);
    for (const char* text : {"{}", "7", "[]",
                             R"({"Name":" ","Broken":1,"Chance":"x","Kind":"gold","Lock":1.0,"Slots":{},"Main":3,)"
                             R"("OpensAt":1700000000000,"Extras":[null,4],"ByLevel":{"x":{}},"Limit":7.0})"})
        EXPECT_EQ(Rewritten(text), defaults) << text;

    const auto coffer = FromJson<Coffer>(Json::Parse(R"({"Lock":4,"Slots":[1,"x",3],"Main":{}})"));
    EXPECT_EQ(coffer.Lock, Metal::None);
    // An unreadable item in a JSON list becomes 0 and keeps its place, unlike in a list given as
    // text, where "1,,x,3" yields just 1 and 3.
    EXPECT_THAT(coffer.Slots, testing::ElementsAre(1, 0, 3));
    EXPECT_EQ(coffer.Main.Count, 20);
}

TEST(JsonMapper, ReadsARowOfStrings) {
    EXPECT_EQ(Rewritten(R"({"Broken":"True","Chance":" 2.5","Kind":"5","Lock":"\"Gold\" ","Slots":"1,,x,3",)"
                        R"("OpensAt":"1970-01-02","Limit":"4"})"),
              Rewritten(R"({"Broken":true,"Chance":2.5,"Kind":"Gold","Lock":5,"Slots":[1,3],)"
                        R"("OpensAt":86400,"Limit":4})"));
}

TEST(JsonMapper, ListsAreReadIntoNoMoreRoomThanTheirItems) {
    const auto coffer =
        FromJson<Coffer>(Json::Parse(R"({"Slots":[1,2,3,4,5],"Seen":"true,false,true","Extras":[{},null,{}]})"));
    // Storage that doubled as it grew would have room for 8 here.
    EXPECT_EQ(coffer.Slots.capacity(), 5u);
    EXPECT_THAT(coffer.Extras, testing::SizeIs(2));
    // Three are allowed although two are kept: the null takes no place, but room may have been
    // made for it.
    EXPECT_LE(coffer.Extras.capacity(), 3u);
    const auto row = FromJson<Coffer>(Json::Parse(R"({"Slots":"7,8,9"})"));
    EXPECT_THAT(row.Slots, testing::ElementsAre(7, 8, 9));
    EXPECT_EQ(row.Slots.capacity(), 3u);
}
