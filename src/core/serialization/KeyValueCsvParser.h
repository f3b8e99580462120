#pragma once

#include "core/serialization/ColumnPattern.h"

#include <functional>

/// Collects the columns whose names carry a key, such as "Price_Gold" and "Price_Silver".
class KeyValueCsvParser {
public:
    template <class TKey, class TValue>
    struct Request {
        std::function<std::optional<TKey>(std::string_view)> KeyParser;
        std::function<std::optional<TValue>(const Json&)> ValueParser;
        std::vector<TKey> Keys;
        std::vector<TValue> Values;
    };

    /// The pattern's first group captures a column's key.
    explicit KeyValueCsvParser(const std::string& regex) : _columns(regex) {}

    /// Appends each column whose key and cell both parse. False when the pattern selects no column at all.
    template <class TKey, class TValue>
    bool Parse(const Json& row, Request<TKey, TValue>& request) const {
        const auto columns = _columns.Select(row);
        for (const auto& column : columns) {
            auto key = request.KeyParser(column.Capture);
            if (auto value = key ? request.ValueParser(column.Cell) : std::nullopt) {
                request.Keys.push_back(std::move(*key));
                request.Values.push_back(std::move(*value));
            }
        }
        return !columns.empty();
    }

private:
    ColumnPattern _columns;
};
