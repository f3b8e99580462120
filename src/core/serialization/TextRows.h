#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Resources;

using TextRow = std::vector<std::string>;

/// The rows of a text resource that have at least `columns` parts. Parts are separated by '|' if the first row has
/// one, and otherwise by ','; there is no quoting. A missing file is logged, and has no rows.
std::vector<TextRow> ReadTextRows(const Resources& resources, std::string_view path, size_t columns);

/// The rows of a text as `ReadTextRows` finds them, as parts that point into `text`.
void ForEachTextRow(std::string_view text, size_t columns,
                    const std::function<void(std::span<const std::string_view> parts)>& row);
