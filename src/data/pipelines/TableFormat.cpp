#include "data/pipelines/TableFormat.h"

#include "core/serialization/Csv.h"
#include "core/serialization/JsonCollectionDeserializer.h"
#include "data/pipelines/RecordCodec.h"

namespace {

constexpr char CellDelimiter = ';';

} // namespace

std::vector<AnyRecord> TableText::Read(std::string_view text, TableFormat format, const RecordCodec& codec) {
    if (format == TableFormat::Csv) {
        std::vector<AnyRecord> records;
        Csv::Read(text, CellDelimiter, [&](const Json& row) { records.push_back(codec.Read(row)); });
        return records;
    }
    const Json file = Json::Parse(text);
    if (format == TableFormat::JsonList)
        return ReadRows(file, codec);
    if (!file["Entries"].IsArray())
        throw JsonError("A table needs an array \"Entries\"");
    return ReadRows(file["Entries"], codec);
}

std::vector<AnyRecord> TableText::ReadRows(const Json& rows, const RecordCodec& codec) {
    std::vector<AnyRecord> records;
    for (const Json& row : (rows.IsArray() ? rows : JsonEntries::Of(rows)).Items())
        records.push_back(codec.Read(row));
    return records;
}

std::string TableText::Write(Json rows, TableFormat format) {
    switch (format) {
    case TableFormat::Csv: return Csv::Write(rows.Items(), CellDelimiter);
    case TableFormat::JsonList: return JsonEntries::ToText(std::move(rows));
    case TableFormat::EngineJson: return Json::Object({{"Entries", std::move(rows)}}).ToText();
    }
}
