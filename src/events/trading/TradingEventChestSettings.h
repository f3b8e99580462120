#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/ChestType.h"

#include <vector>

struct TradingEventChestImages {
    SpriteSheetAddress TopPath;
    SpriteSheetAddress BottomPath;
};

/// A chest on offer, and its price in trade value.
struct TradingEventChestData {
    int Price = 0;
    ChestType ChestType = ChestType::NONE;
    TradingEventChestImages ChestImages;
};

/// The exchange window's button pictures. Empty ones keep the template's pictures, which the window dims while the
/// button can do nothing.
struct TradingEventPuzzleExchangeSprites {
    SpriteSheetAddress DisabledPath{"", "disabled"};
    SpriteSheetAddress AddPath;
    SpriteSheetAddress DecreasePath;
    SpriteSheetAddress ButtonOnPath;
    SpriteSheetAddress ButtonOffPath{"", "off"};
    SpriteSheetAddress TradeableBackgroundPath;
    SpriteSheetAddress UntradeableBackgroundPath;
};

/// The chests of the trading event, in the order of the trading window's row and of the saved claims.
struct TradingEventChestSettings {
    std::vector<TradingEventChestData> ChestDatas{
        {.Price = 10,
         .ChestType = ChestType::BRONZE,
         .ChestImages = {{"chests", "lid_bronze"}, {"chests", "body_bronze"}}},
        {.Price = 25,
         .ChestType = ChestType::SILVER,
         .ChestImages = {{"chests", "lid_silver"}, {"chests", "body_silver"}}},
        {.Price = 50, .ChestType = ChestType::GOLD, .ChestImages = {{"chests", "lid_gold"}, {"chests", "body_gold"}}},
    };
    TradingEventPuzzleExchangeSprites PuzzleExchangeSprites;
};
