#pragma once

#include "data/currency/CurrencyType.h"

#include <cstdint>

class JsonMapper;

/// What a range of amounts of one currency is worth in another, at one village level.
struct CurrencyConversionEntry {
    int ID = 0;
    int VillageLevel = 0;
    CurrencyType Base = CurrencyType::None;
    int64_t BaseFrom = 0;
    int64_t BaseTo = 0;
    CurrencyType Target = CurrencyType::None;
    int64_t TargetFrom = 0;
    int64_t TargetTo = 0;

    void Map(JsonMapper& m);
};
