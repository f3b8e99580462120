/*
 * Keeps the registry of feature blocks and figures, and reads, writes and repairs a config through
 * it. Features register at startup; each config then makes its blocks from the registry, and `Map`
 * visits them after the fixed fields.
 */
#include "data/configs/DynamicConfig.h"

#include "engine/json/JsonFields.h"

namespace {

std::map<std::string, DynamicConfig::Block, std::less<>>& Registered() {
    // Built on the first call, so registrations during static initialisation find it in whatever
    // order they run.
    static std::map<std::string, DynamicConfig::Block, std::less<>> blocks;
    return blocks;
}

std::map<std::string, DynamicConfig::Figure, std::less<>>& RegisteredFigures() {
    static std::map<std::string, DynamicConfig::Figure, std::less<>> figures;
    return figures;
}

} // namespace

void DynamicConfig::Register(std::string_view key, Block block) {
    // A second registration under the same key replaces the first.
    Registered().insert_or_assign(std::string(key), std::move(block));
}

void DynamicConfig::RegisterFigure(std::string_view name, Figure figure) {
    RegisteredFigures().insert_or_assign(std::string(name), std::move(figure));
}

const std::map<std::string, DynamicConfig::Figure, std::less<>>& DynamicConfig::Figures() {
    return RegisteredFigures();
}

DynamicConfig::DynamicConfig() {
    for (const auto& [key, block] : Registered())
        _blocks.emplace(key, block.Make());
}

std::any& DynamicConfig::BlockValue(std::string_view key, const std::function<std::any()>& make) {
    auto found = _blocks.find(key);
    // A block registered after this config was constructed is not in the map yet, so it is made
    // here.
    if (found == _blocks.end())
        found = _blocks.emplace(std::string(key), make()).first;
    return found->second;
}

void DynamicConfig::Map(JsonMapper& m) {
    MAP_FIELDS(m, EnableExtensiveLogging, CoinReducerAmount, StartCoins, EventUnlockConfig);
    for (const auto& [key, block] : Registered())
        block.Map(m, key, BlockValue(key, block.Make));
    // Repairs wait until every block has been read.
    if (m.IsReading())
        Repair();
}

void DynamicConfig::Repair() {
    // Server amounts are divided by this, so 0 becomes 1000.
    if (CoinReducerAmount == 0)
        CoinReducerAmount = DefaultCoinReducerAmount;
    for (const auto& [key, block] : Registered())
        block.Repair(BlockValue(key, block.Make));
}
