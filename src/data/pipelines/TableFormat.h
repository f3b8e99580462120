#pragma once

#include "data/repositories/Repository.h"

#include <string>
#include <string_view>
#include <vector>

class Json;
struct RecordCodec;

enum class TableFormat {
    /// A header line, and ';' between cells.
    Csv,
    /// An array, bare or under the key "entries".
    JsonList,
    /// An array under the key "Entries", or a single record.
    EngineJson,
};

namespace TableText {

/// Throws on malformed text, so a table is never half read.
std::vector<AnyRecord> Read(std::string_view text, TableFormat format, const RecordCodec& codec);
std::vector<AnyRecord> ReadRows(const Json& rows, const RecordCodec& codec);
std::string Write(Json rows, TableFormat format);

} // namespace TableText
