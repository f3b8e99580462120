#pragma once

#include "core/serialization/ColumnPattern.h"

/// Collects a row's numbered columns, such as "ProductCount_1", "ProductCount_2" and so on. In a record's `Map`:
///
///     static const RowCollectionCsvParser counts(R"(ProductCount_(\d+)$)");
///     if (m.IsReading())
///         Counts = counts.ParseAndConvert(m.Source(), ParseLong);
class RowCollectionCsvParser {
public:
    /// The pattern's first group captures a column's number.
    explicit RowCollectionCsvParser(const std::string& levelRegex) : _columns(levelRegex) {}

    /// The cells' texts in the order of the header, whatever their numbers.
    std::vector<std::string> Parse(const Json& row) const;

    /// The same through `convert`, which returns an optional. Empty cells and those that it refuses are left out.
    template <class Convert>
    auto ParseAndConvert(const Json& row, Convert convert) const {
        std::vector<typename std::invoke_result_t<Convert, std::string>::value_type> values;
        for (const std::string& text : Parse(row)) {
            if (auto value = text.empty() ? std::nullopt : convert(text))
                values.push_back(std::move(*value));
        }
        return values;
    }

    // These insert each cell at its column's number, so the numbers must count up from 0; a gap throws.
    /// Leaves out the cells that are no integer.
    std::vector<int> ParseIntList(const Json& row) const;
    std::vector<int64_t> ParseLongList(const Json& row) const;
    std::vector<float> ParseFloatList(const Json& row) const;

    // These have one element per column, at its number, and throw for a number beyond that.
    std::vector<int> ParseIntToArray(const Json& row) const;
    std::vector<int64_t> ParseLongToArray(const Json& row) const;
    std::vector<float> ParseFloatToArray(const Json& row) const;

private:
    ColumnPattern _columns;
};
