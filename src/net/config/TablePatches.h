#pragma once

#include "data/Library.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace ConfigWrapper {
struct CurrencyPack;
}

/// How the server's data replaces rows of the shipped tables, for the rest of the run. The feature that owns a table
/// registers its patch. Each starts from the table that is in the library now, and tells whether it has replaced it.
namespace TablePatches {

using CoinPackPatch = bool (*)(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs);

/// The shop's, which the configuration's coin packs replace.
void RegisterCoinPacks(CoinPackPatch patch);
/// False while no feature has registered the patch.
bool TryApplyCoinPacks(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs);

/// Replaces a table that is keyed by `Target` with its rows but the outdated ones, followed by `added`.
template <class Row, class Predicate>
bool ReplaceRows(Library& library, Predicate isOutdated, const std::vector<Row>& added) {
    using Key = decltype(Row::Target);
    const auto current = library.GetStructRepository<Row, Key>();
    if (!current)
        return false;

    std::vector<Row> rows = current->Entries();
    std::erase_if(rows, [&](const Row& row) { return isOutdated(row.Target); });
    rows.insert(rows.end(), added.begin(), added.end());
    const auto table = std::make_shared<StructReadOnlyRepository<Row, Key>>(&Row::Target);
    table->SetData(std::move(rows));
    library.Patch(table);
    return true;
}

} // namespace TablePatches
