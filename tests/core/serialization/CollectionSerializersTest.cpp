/*
 * Pins down how the CSV and JSON serializers turn text into records and back, largely with the two
 * rows of TwoRows, whose Map gives the names used as CSV headings and JSON keys alike. Tables and
 * collections are read into vectors, the rotated form keeps one array per field, and the Try
 * helpers work on embedded values. They differ in their answer to bad input: some throw, others
 * fall back to a default or to the value passed in.
 */
#include "core/serialization/CsvCollectionSerializer.h"
#include "core/serialization/JsonCollectionDeserializer.h"
#include "core/serialization/JsonDataExtensions.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Row {
    int A = 0;
    std::string B;

    bool operator==(const Row&) const = default;
    void Map(JsonMapper& m) {
        m("A", A);
        m("B", B);
    }
};

const std::vector<Row> TwoRows{{1, "x"}, {2, "y"}};

} // namespace

TEST(CsvTable, ReadsEveryLineEndingAndWritesOne) {
    const CsvCollectionSerializer<Row> table(';');
    // Line endings may be mixed and the last may be absent; a byte order mark, blanks around a
    // number and an extra cell do no harm. In the last text A is headed twice and the later column
    // wins, so 9;x;1 gives A = 1.
    for (const char* text : {"A;B\n1;x\n2;y\n", "A;B\r\n1;x\r2;y",
                             "\xEF\xBB\xBF"
                             "A;B\n 1 ;x;extra\n2;y\r\n",
                             "A;B;A\n9;x;1\n9;y;2"}) {
        EXPECT_EQ(table.GetDataFromString(text), TwoRows) << text;
        EXPECT_EQ(Csv::CountRows(text), 2) << text;
    }
    EXPECT_THAT(table.GetDataFromString(""), ElementsAre());
    EXPECT_THAT(table.GetDataFromString("A;B\n"), ElementsAre());
    EXPECT_EQ(Csv::CountRows(""), 0);
    EXPECT_EQ(Csv::CountRows("A;B\n"), 0);

    EXPECT_EQ(table.Serialize(TwoRows), "A;B\n1;x\n2;y\n");
    EXPECT_EQ(table.Serialize({}), "");
    EXPECT_EQ(Csv::Write(Json::Parse(R"([{"a":true,"b":2.0,"c":null}])").Items(), ','), "a,b,c\nTrue,2,\n");
    EXPECT_ANY_THROW(table.Serialize({{1, "x;y"}}));
}

TEST(CsvTable, AShortRowStopsTheReadAndKeepsWhatCameBefore) {
    std::vector<Row> rows;
    EXPECT_THAT([&] { CsvCollectionSerializer<Row>(';').Deserialize(rows, "A;B\n1;x\n\n2;y"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Line 3")));
    EXPECT_THAT(rows, ElementsAre(TwoRows[0]));
}

TEST(JsonCollection, ReadsEntriesOrABareArrayAndNothingElse) {
    const JsonCollectionDeserializer<Row> file;
    EXPECT_EQ(file.Serialize({}), R"({"entries":[]})");
    EXPECT_EQ(file.GetDataFromString(file.Serialize(TwoRows)), TwoRows);
    EXPECT_EQ(file.GetDataFromString(ToJson(TwoRows).ToText()), TwoRows);
    for (const char* text : {"{}", R"({"entries":3})", R"({"entries":[)", "null"})
        EXPECT_THROW(file.GetDataFromString(text), JsonError) << text;
}

TEST(JsonCollection, ASmartSerializerMakesSeveralRecordsOfOneEntry) {
    struct : ISmartSerializer<int> {
        void Serialize(const int& value, Json& json) const override { json = value; }
        bool Deserialize(const Json& json, std::vector<int>& buffer) const override {
            // Inserts as many copies as the number says: 2 gives 2, 2, then 0 gives nothing and 1
            // gives a single 1.
            buffer.insert(buffer.end(), json.TryInt(), json.TryInt());
            return true;
        }
    } repeating;
    const JsonCollectionSmartDeserializer<int> file(repeating);
    EXPECT_THAT(file.GetDataFromString(file.Serialize({2, 0, 1})), ElementsAre(2, 2, 1));
    EXPECT_THROW(file.GetDataFromString("[1]"), JsonError);
}

TEST(Serializers, TolerateTheWrongShapeAndKeepForeignKeys) {
    const SingleItemArrayJsonDeserializer<Row> single;
    EXPECT_EQ(single.Deserialize(ToJson(TwoRows)), TwoRows[0]);
    EXPECT_EQ(single.Deserialize(Json::Array()), Row());
    EXPECT_EQ(StringDictionarySerializer().Deserialize(Json::Object({{"n", 5}})).at("n"), "");

    Json json = Json::Object({{"B", 0}, {"Z", 0}});
    // Writes into the object that is there: B is replaced in its place, Z stays and A is added at
    // the end.
    KilnJsonSerializer<Row>().Serialize(TwoRows[0], json);
    EXPECT_EQ(json.ToText(), R"({"B":"x","Z":0,"A":1})");
}

TEST(RotatedCollection, StoresColumnsAndFillsShortOnesWithDefaults) {
    using namespace JsonDataExtensions;
    EXPECT_EQ(SerializeCollectionRotated(TwoRows).ToText(), R"({"A":[1,2],"B":["x","y"]})");
    // B has one value for two rows, so the second row keeps its default.
    EXPECT_THAT(DeserializeRotatedCollection<Row>(Json::Parse(R"({"B":["x"],"Z":0,"A":[1,2]})")),
                ElementsAre(Row{1, "x"}, Row{2, ""}));
    EXPECT_THAT(DeserializeRotatedCollection<Row>(SerializeCollectionRotated<Row>({})), ElementsAre());
    EXPECT_THROW(RowsToColumns(Json::Parse(R"([{"A":1},{"B":2}])")), JsonError);
}

TEST(EmbeddedJson, FallsBackWhereItCannotBeRead) {
    using namespace JsonDataExtensions;
    // The text lacks B, so this result has an empty one, while TryOverwriteDefault below starts
    // from the given row and keeps its x.
    EXPECT_EQ(TryJsonUtility(R"({"A":7})", TwoRows[0]), Row{7});
    EXPECT_EQ(TryJsonUtility("{", TwoRows[0]), TwoRows[0]);
    EXPECT_EQ(TryJsonUtilityArray(Json::Array(), TwoRows), TwoRows);
    EXPECT_EQ(TryOverwriteDefault(R"({"A":7})", TwoRows[0]), (Row{7, "x"}));
}
