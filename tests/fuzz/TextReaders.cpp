/*
 * Throws arbitrary text at the JSON mapper, the CSV readers and the pattern formatter. The JSON
 * entry point also checks round trips, while the other two have no checks of their own and only
 * run the code over the input. Sample is the record that the JSON and CSV entry points share.
 */
#include "core/serialization/CsvCollectionSerializer.h"
#include "core/serialization/JsonDataExtensions.h"
#include "core/text/CompositeFormat.h"
#include "tests/fuzz/Fuzz.h"

namespace {

NAMED_ENUM(SampleKind, None, Small, Large = 4);

/// One field of each sort that the mapper reads.
struct Sample {
    std::string Name;
    int64_t Count = 0;
    float Chance = 0;
    std::optional<bool> Open;
    SampleKind Kind{};
    DateTime Ends;
    std::vector<int> Slots;
    // Sample holds itself here, so nested input takes the mapper through the same fields at each
    // depth.
    std::map<int, std::shared_ptr<Sample>> Inner;

    void Map(JsonMapper& m) {
        m("Name", Name);
        m("Count", Count);
        m("Chance", Chance);
        m("Open", Open);
        m.ByName("Kind", Kind);
        m.IsoDate("Ends", Ends);
        m("Slots", Slots);
        m("Inner", Inner);
    }
};

void FuzzJson(std::string_view input) {
    const Json json = Json::Parse(input);
    FuzzCheck(Json::TryParse(json.ToText()).has_value(), "Whatever is written parses");
    // The input itself may hold fields that Sample lacks, so the comparison starts from the text
    // of the first mapping, which a second mapping must reproduce.
    const std::string record = ToJson(FromJson<Sample>(json)).ToText();
    FuzzCheck(ToJson(FromJson<Sample>(Json::Parse(record))).ToText() == record, "A record reads back as written");
    JsonDataExtensions::TryDateTimeFromUnixTimestampList(json);
    JsonDataExtensions::RowsToColumns(JsonDataExtensions::ColumnsToRows(json));
}

void FuzzCsv(std::string_view input) {
    const CsvCollectionSerializer<Sample> table(';');
    table.Serialize(table.GetDataFromString(input));
    static const RowCollectionCsvParser fresh(R"(Bet_(\d+)$)");
    // The static parser is built once, at the first input; each input then works on its own copy.
    const RowCollectionCsvParser bets = fresh;
    Csv::Read(input, ';', [&](const Json& row) {
        bets.ParseIntList(row);
        bets.ParseFloatToArray(row);
    });
}

void FuzzPattern(std::string_view input) {
    CompositeFormat(input, 1, "two");
}

FUZZ_READER("json", FuzzJson);
FUZZ_READER("csv", FuzzCsv);
FUZZ_READER("pattern", FuzzPattern);

} // namespace
