#pragma once

#include "engine/json/Json.h"

#include <functional>

/// Tables of one header line and one line per row. There is no quoting, and nothing is trimmed.
namespace Csv {

/// Hands over each row as an object of strings, keyed by the header. Surplus cells are ignored.
/// Throws at a row with too few cells, after the rows before it have been handed over.
void Read(std::string_view text, char delimiter, const std::function<void(const Json& row)>& onRow);
/// How many rows `Read` hands over when it does not throw.
size_t CountRows(std::string_view text);

/// The first row's keys make the header. Throws when a later row lacks one of them, or when a cell holds the
/// delimiter or a line break and so would not read back.
std::string Write(std::span<const Json> rows, char delimiter);

} // namespace Csv
