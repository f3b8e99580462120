/*
 * Turns table text into records and rows back into text, for the three formats. `Read` parses the
 * text, finds the rows and lets a `BlockReader` place them in one shared allocation, while the
 * heap is measured before and after. `ReadRows` takes rows that are already parsed, and gives each
 * record an allocation of its own without measuring.
 */
#include "data/pipelines/TableFormat.h"

#include "core/serialization/Csv.h"
#include "core/serialization/JsonCollectionDeserializer.h"
#include "data/pipelines/RecordCodec.h"
#include "engine/base/MemoryByKind.h"

#include <algorithm>
#include <atomic>
#include <malloc.h>

namespace {

constexpr char CellDelimiter = ';';

/// What the records of the tables took of the heap as they were read, for the figures of memory: the heap's growth
/// over each read, which another thread's work blurs a little.
std::atomic<std::ptrdiff_t> tableBytes{0};
const MemoryByKind::Source tableFigures{[](std::vector<MemoryByKind::Figure>& figures) {
    // The sum can fall below zero when other threads free memory during a read, and a negative
    // number cast to `size_t` would show as a huge one.
    figures.push_back({"tables as read", static_cast<size_t>(std::max<std::ptrdiff_t>(tableBytes.load(), 0))});
}};

size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out the chunks that malloc maps directly, as it does for large blocks, so
    // `hblkhd` is added.
    return heap.uordblks + heap.hblkhd;
}

/// Reads as many rows as are counted into one block of records, and any beyond them into records of their own.
class BlockReader {
public:
    BlockReader(const RecordCodec& codec, size_t count) : _codec(codec) {
        if (count > 0)
            _block = codec.NewBlock(count);
        _records.reserve(count);
    }

    void Add(const Json& row) {
        // With a count of 3, rows 0 to 2 fill the block and a fourth is read alone. With a count
        // of 0 there is no block, and its zero `Count` keeps `At` from being called.
        if (_records.size() < _block.Count) {
            AnyRecord record = _block.At(_records.size());
            _codec.ReadInto(row, record.get());
            _records.push_back(std::move(record));
        } else {
            _records.push_back(_codec.Read(row));
        }
    }

    std::vector<AnyRecord> Records() && { return std::move(_records); }

private:
    // Held by reference, so the codec must outlive the reader.
    const RecordCodec& _codec;
    RecordBlock _block;
    std::vector<AnyRecord> _records;
};

const Json& RowsOf(const Json& rows) {
    return rows.IsArray() ? rows : JsonEntries::Of(rows);
}

std::vector<AnyRecord> ReadAll(std::string_view text, TableFormat format, const RecordCodec& codec) {
    if (format == TableFormat::Csv) {
        // The text is gone through twice, first to size the block. The count needn't be exact: too
        // low costs extra allocations, too high leaves unused default records in the block.
        BlockReader reader(codec, Csv::CountRows(text));
        Csv::Read(text, CellDelimiter, [&](const Json& row) { reader.Add(row); });
        return std::move(reader).Records();
    }
    const Json file = Json::Parse(text);
    if (format == TableFormat::EngineJson && !file["Entries"].IsArray())
        throw JsonError("A table needs an array \"Entries\"");
    const Json& rows = RowsOf(format == TableFormat::JsonList ? file : file["Entries"]);
    BlockReader reader(codec, rows.Items().size());
    for (const Json& row : rows.Items())
        reader.Add(row);
    return std::move(reader).Records();
}

} // namespace

std::vector<AnyRecord> TableText::Read(std::string_view text, TableFormat format, const RecordCodec& codec) {
    const size_t before = HeapInUse();
    std::vector<AnyRecord> records = ReadAll(text, format, codec);
    // Both sides are made signed before subtracting, so 500 bytes before and 300 after give -200.
    // A read that throws adds nothing.
    tableBytes += static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before);
    return records;
}

std::vector<AnyRecord> TableText::ReadRows(const Json& rows, const RecordCodec& codec) {
    std::vector<AnyRecord> records;
    records.reserve(RowsOf(rows).Items().size());
    for (const Json& row : RowsOf(rows).Items())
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
