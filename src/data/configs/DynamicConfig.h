#pragma once

#include "data/configs/ConfigWrapper.h"
#include "data/configs/DynamicConfigKey.h"
#include "data/configs/TournamentConfigs.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

/// The tuning that comes with every full profile answer. `Library::Get<DynamicConfig>()` is null before the first.
/// The features' own blocks are registered by their keys, and are read and written after the fields below.
struct DynamicConfig {
    static constexpr int DefaultCoinReducerAmount = 1000;

    /// How a registered block is made, mapped under its key and repaired after a read.
    struct Block {
        std::function<std::any()> Make;
        std::function<void(JsonMapper&, std::string_view, std::any&)> Map;
        std::function<void(std::any&)> Repair;
    };
    static void Register(std::string_view key, Block block);
    /// A figure that the report of a loaded config gives about a feature's block, under its name.
    using Figure = std::function<int64_t(const DynamicConfig&)>;
    static void RegisterFigure(std::string_view name, Figure figure);
    /// By name.
    static const std::map<std::string, Figure, std::less<>>& Figures();

    /// Holds every registered block, with its defaults.
    DynamicConfig();

    template <class T>
    T& Get(const DynamicConfigKey<T>& key) {
        return *std::any_cast<T>(&BlockValue(key.Name, [] { return std::any(T()); }));
    }
    template <class T>
    const T& Get(const DynamicConfigKey<T>& key) const {
        static const T none{};
        const auto found = _blocks.find(key.Name);
        const T* value = found != _blocks.end() ? std::any_cast<T>(&found->second) : nullptr;
        return value ? *value : none;
    }

    bool EnableExtensiveLogging = false;
    /// Coin amounts from the server are divided by this.
    int CoinReducerAmount = DefaultCoinReducerAmount;
    /// From 1 on, the coins of a new profile.
    int64_t StartCoins = 0;
    std::vector<ConfigWrapper::EventUnlockConfig> EventUnlockConfig;

    void Map(JsonMapper& m);

private:
    void Repair();
    std::any& BlockValue(std::string_view key, const std::function<std::any()>& make);

    std::map<std::string, std::any, std::less<>> _blocks;
};
