#pragma once

#include "data/configs/DynamicConfigKey.h"

#include <optional>

class JsonMapper;

struct BoardGameBets {
    int Unlock = 0;
    int Select = 0;

    void Map(JsonMapper& m);
};

struct BoardGameConfig {
    /// In minutes.
    int RollRefillTime = 0;
    int RollRefillMax = 0;
    BoardGameBets BetSettings;

    void Map(JsonMapper& m);
};

/// The board game's block of the dynamic settings.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::optional<::BoardGameConfig>> BoardGameConfig{"BoardGameConfig"};
} // namespace DynamicConfigKeys
