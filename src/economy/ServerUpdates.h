#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/system/DateTime.h"

#include <cstdint>
#include <vector>

class JsonMapper;

struct ServerCurrencyEdit {
    DateTime Time;
    CurrencyType Type = CurrencyType::None;
    int64_t Amount = 0;
    /// The type came in the old numbering.
    bool Legacy = false;

    void Map(JsonMapper& m);
};

/// What the server changed while the player was away.
struct ServerUpdates {
    struct UnitDamageInfo {
        int Index = 0;
        DateTime Time;

        void Map(JsonMapper& m);
    };

    std::vector<ServerCurrencyEdit> ReturningRewards;
    std::vector<UnitDamageInfo> DamagedUnits;
    std::vector<ServerCurrencyEdit> Currencies;

    void Map(JsonMapper& m);
};
