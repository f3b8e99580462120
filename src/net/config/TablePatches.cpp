/*
 * Keeps a single coin-pack patch in a function-local static, ready at the first call even during
 * startup; registering again replaces it.
 */
#include "net/config/TablePatches.h"

namespace {

TablePatches::CoinPackPatch& CoinPacks() {
    static TablePatches::CoinPackPatch patch = nullptr;
    return patch;
}

} // namespace

void TablePatches::RegisterCoinPacks(CoinPackPatch patch) {
    CoinPacks() = patch;
}

bool TablePatches::TryApplyCoinPacks(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs) {
    return CoinPacks() && CoinPacks()(library, packs);
}
