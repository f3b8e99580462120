/*
 * Covers the tolerant readers of loosely typed values: numbers packed into delimited text, Unix
 * timestamps, enumerations, and columns numbered by their names. They are lenient in different
 * ways: one drops a bad value, another puts a zero in its place, a third throws, so swapping one
 * for another changes results. The column parsers take a pattern whose captured group gives the
 * number or key of a column.
 */
#include "core/serialization/JsonDataExtensions.h"
#include "core/serialization/KeyValueCsvParser.h"
#include "engine/base/Parse.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace JsonDataExtensions {

// The values are bits, declared out of numeric order; GetValues below returns them by number.
NAMED_ENUM(Topping, Nuts = 4, None = 0, Cream = 1, Jam = 2);

TEST(DelimitedText, ArraysKeepTheirPositionsAndListsDoNot) {
    // The array holds 0 for the empty and the unreadable item, while the list leaves both out. A
    // list read from a JSON array does keep the place, with 0 for x.
    EXPECT_THAT(TryLongArray("1,,x,3"), ElementsAre(1, 0, 0, 3));
    EXPECT_THAT(TryIntList("1,,x,3"), ElementsAre(1, 3));
    EXPECT_THAT(TryIntList(Json::Array({1, "x", 3})), ElementsAre(1, 0, 3));
    EXPECT_THAT(TryIntList(7), ElementsAre(7));
    // 4294967297 is 2^32 + 1, so its low 32 bits leave 1.
    EXPECT_THAT(TryIntArray("4294967297"), ElementsAre(1));
    EXPECT_THAT(TryStringList(""), ElementsAre(""));
    EXPECT_THAT(TryFloatArray({}), ElementsAre());
    EXPECT_EQ(TryVector2("1.5;2"), (Vec2{1.5f, 2}));
    EXPECT_EQ(TryVector2("1;2;3"), Vec2{});
    EXPECT_EQ(TryProductString("-7", "pack", -3, 9, "none"), "pack-03");
    EXPECT_EQ(TryProductString(7, "pack", 0, 9, "none"), "none");
}

TEST(UnixTimestamps, EachKindOfValueHasItsOwnAnswer) {
    const DateTime fallback(2000, 1, 1);
    const std::pair<Json, DateTime> cases[] = {
        {{}, fallback}, {"86400", DateTime(1970, 1, 2)}, {"abc", DateTime::UnixEpoch()}, {-5, {}}, {1.5, {}}};
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(TryDateTimeFromUnixTimestamp(json, fallback), expected) << json.ToText();
    EXPECT_THROW(TryDateTimeFromUnixTimestamp(1'700'000'000'000), JsonError);
}

TEST(Enumerations, AreReadByNameNumberOrFlags) {
    using enum Topping;
    EXPECT_EQ(ToEnum<Topping>("\"Ja m\""), Jam);
    EXPECT_EQ(ToEnum<Topping>(""), None);
    EXPECT_ANY_THROW(ToEnum<Topping>("jam"));
    EXPECT_THAT(EnumTools::GetValues(ToEnum<Topping>("Nuts, Cream")), ElementsAre(None, Cream, Nuts));
    EXPECT_EQ(TryIntToEnum<Topping>(3, 1), None);
    EXPECT_THAT(StringToEnums<Topping>(Json::Array({"Jam", 1, ""})), ElementsAre(Jam));

    const Json row = Json::Object({{"T1", "Jam"}, {"T2", ""}, {"T3", "Nuts"}});
    // Jam 2 and Nuts 4 join the Cream 1 passed in, which gives 7; the empty cell adds nothing.
    EXPECT_EQ(FillFlags(row, RowCollectionCsvParser(R"(T(\d+)$)"), Cream), Topping{7});

    Random random(1);
    std::set<Topping> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(EnumParser::GetRandomEnumElement(random, Jam));
    EXPECT_THAT(drawn, ElementsAre(None, Cream, Nuts));
}

TEST(NumberedColumns, OneParserServesTablesOfDifferentWidth) {
    const RowCollectionCsvParser bets(R"(Bet_(\d+)$)");
    const Json wide = Json::Object({{"Id", "9"}, {"Bet_0", "5"}, {"Bet_2", ""}, {"Bet_1", "7"}});
    // A narrow row goes first, then a wide one: the parser must not hold on to the columns of the
    // first table.
    EXPECT_THAT(bets.ParseIntList(Json::Object({{"Bet_0", "1"}})), ElementsAre(1));
    EXPECT_THAT(bets.ParseAndConvert(wide, ParseLong), ElementsAre(5, 7));
    // Places follow the number in the name, not the order in the row: Bet_1 comes second, and the
    // empty Bet_2 becomes 0 where the list above drops it.
    EXPECT_THAT(bets.ParseIntToArray(wide), ElementsAre(5, 7, 0));
    EXPECT_ANY_THROW(bets.ParseFloatList(wide));
    EXPECT_ANY_THROW(bets.ParseIntToArray(Json::Object({{"Bet_1", "1"}})));

    KeyValueCsvParser::Request<int, float> request{ParseInt, &Json::AsFloat};
    EXPECT_TRUE(KeyValueCsvParser("Bet_(.+)").Parse(wide, request));
    EXPECT_THAT(request.Keys, ElementsAre(0, 1));
    EXPECT_THAT(request.Values, ElementsAre(5, 7));
}

} // namespace JsonDataExtensions
