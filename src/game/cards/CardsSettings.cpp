/*
 * Keeps the table that gives a reel symbol the picture scale and text colour of its card.
 * `Defaults` builds the table when a settings object is made, and `TryGetCardProperty` searches it
 * from the front and reports whether the symbol was found.
 */
#include "game/cards/CardsSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(CardsSettings);

bool CardsSettings::TryGetCardProperty(ReelItemType symbol, CardProperties& properties) const {
    for (const CardProperties& entry : CardsVisuals.CardProperties) {
        if (entry.ItemType == symbol) {
            properties = entry;
            return true;
        }
    }
    // The output is written on a miss too. Scale 0 and a fully transparent colour mean that a
    // caller which ignores the result draws nothing, rather than the look of an earlier card.
    properties = {.ItemType = ReelItemType::Attack, .Scale = 0, .Color = {0, 0, 0, 0}};
    return false;
}

CardsVisuals CardsSettings::Defaults() {
    using enum ReelItemType;
    // Coins grow with their count; offensives print in red, the rest in the kit's cream and gold.
    const Color cream = Color::Hex(0xfff4d6);
    const Color gold = Color::Hex(0xffd54a);
    const Color red = Color::Hex(0xff6a5a);
    const Color blue = Color::Hex(0x8fd8ff);
    // Scales rise by 0.1 within each coin group: 0.8, 0.9, 1.0 for small and 0.9, 1.0, 1.1 for
    // large. None has an entry of its own, so looking it up succeeds at full scale.
    return {{
        {.ItemType = SmallCoin1, .Scale = 0.8f, .Color = gold}, {.ItemType = SmallCoin2, .Scale = 0.9f, .Color = gold},
        {.ItemType = SmallCoin3, .Scale = 1.0f, .Color = gold}, {.ItemType = LargeCoin1, .Scale = 0.9f, .Color = gold},
        {.ItemType = LargeCoin2, .Scale = 1.0f, .Color = gold}, {.ItemType = LargeCoin3, .Scale = 1.1f, .Color = gold},
        {.ItemType = Attack, .Scale = 1.0f, .Color = red},      {.ItemType = DoubleAttack, .Scale = 1.0f, .Color = red},
        {.ItemType = Raid, .Scale = 1.0f, .Color = red},        {.ItemType = DoubleRaid, .Scale = 1.0f, .Color = red},
        {.ItemType = Shield, .Scale = 1.0f, .Color = blue},     {.ItemType = Spin, .Scale = 1.0f, .Color = cream},
        {.ItemType = Sunny, .Scale = 1.0f, .Color = cream},     {.ItemType = Sport, .Scale = 1.0f, .Color = cream},
        {.ItemType = Music, .Scale = 1.0f, .Color = cream},     {.ItemType = Motor, .Scale = 1.0f, .Color = cream},
        {.ItemType = NewYears, .Scale = 1.0f, .Color = cream},  {.ItemType = Christmas, .Scale = 1.0f, .Color = cream},
        {.ItemType = EpicChest, .Scale = 1.0f, .Color = cream}, {.ItemType = None, .Scale = 1.0f, .Color = cream},
    }};
}
