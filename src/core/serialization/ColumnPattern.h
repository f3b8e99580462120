#pragma once

#include "core/text/Regex.h"
#include "engine/json/Json.h"

#include <unordered_map>

/// Selects a row's columns by their names. Each name is matched only once, and rows may differ in their columns.
class ColumnPattern {
public:
    struct Column {
        /// What the pattern's first group captured of the name.
        std::string_view Capture;
        const Json& Cell;
    };

    explicit ColumnPattern(const std::string& pattern) : _regex(pattern) {}

    /// In the order of the header.
    std::vector<Column> Select(const Json& row) const;
    /// The capture, if the name matches.
    const std::optional<std::string>& Get(const std::string& name) const;

private:
    Regex _regex;
    mutable std::unordered_map<std::string, std::optional<std::string>> _captures;
};
