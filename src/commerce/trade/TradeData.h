#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"

#include <cstdint>

class JsonMapper;

/// An offer of currency in the trade shop.
struct TradeItemData {
    int Identifier = 0;
    int Available = 0;
    PlayerCurrency Purchase;
    PlayerCurrency Cost;

    void Map(JsonMapper& m);
};

NAMED_ENUM(CustomPurchaseType, None = 0, Currency = 1, Avatar = 2);

struct CustomPurchase {
    CustomPurchaseType Type = CustomPurchaseType::None;
    int64_t Target = 0;
    int64_t SubTarget = 0;

    void Map(JsonMapper& m);
};

/// An offer of an avatar badge in the trade shop.
struct TradeData {
    int Identifier = 0;
    int OverrideID = 0;
    CustomPurchase Purchase;
    PlayerCurrency Cost;
    int Available = 0;
    int ID = 0;

    void Map(JsonMapper& m);
};

/// The trades' blocks of the dynamic settings.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<TradeItemData>> TradeItemsConfig{"TradeItemsConfig"};
inline constexpr DynamicConfigKey<std::vector<TradeItemData>> BucksItemsConfig{"BucksItemsConfig"};
/// Without the rows that buy nothing.
inline constexpr DynamicConfigKey<std::vector<TradeData>> TradeDataConfig{"TradeDataConfig"};
} // namespace DynamicConfigKeys
