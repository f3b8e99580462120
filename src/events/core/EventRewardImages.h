#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/CurrencyType.h"
#include "data/kinds/ChestType.h"
#include "economy/rewards/RewardIconData.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

/// The icons of event rewards, by currency and by kind of prize. The tournaments use the same table.
struct EventRewardImages {
    NESTED_ENUM(IconType, Coin = 0, CoinXl = 1, Energy = 2, Bronze = 3, Silver = 4, Gold = 5, Shield = 6,
                Experience = 7, ToolboxRegular = 8, TeamToken = 9, Bucks = 10, HardCurrency = 11, SpinToken = 12,
                MysteryBox = 13, GoldenPuzzle = 14, Rolls = 15, Undo = 16, SuperUndo = 17, UnlimitedLives = 18);

    SpriteSheetAddress EnergyPath;
    SpriteSheetAddress CoinsPath;
    SpriteSheetAddress CoinXlPath;
    SpriteSheetAddress ChestBronzePath;
    SpriteSheetAddress ChestSilverPath;
    SpriteSheetAddress ChestGoldPath;
    SpriteSheetAddress ShieldPath;
    SpriteSheetAddress GiftPath;
    SpriteSheetAddress ExperiencePath;
    SpriteSheetAddress EnergyBoldPath;
    SpriteSheetAddress CoinsBoldPath;
    SpriteSheetAddress ToolboxRegularPath;
    SpriteSheetAddress TeamTokenPath;
    SpriteSheetAddress BucksPath;
    SpriteSheetAddress HardCurrencyPath;
    SpriteSheetAddress SpinTokenPath;
    SpriteSheetAddress RollsPath;
    SpriteSheetAddress UndoPath;
    SpriteSheetAddress SuperUndoPath;
    SpriteSheetAddress UnlimitedLivesPath;
    Color CoinColor;
    Color EnergyColor;
    Color ExperienceColor;
    Color ToolboxColor;
    Color TeamTokenColor;

    /// The icons of the game's own art.
    static EventRewardImages Default();

    /// Nothing for a kind that has no icon here.
    std::optional<SpriteSheetAddress> GetEntryPath(IconType type, bool alternative = false) const;
    /// Gold and silver by their names; every other chest looks bronze.
    SpriteSheetAddress GetEntryPath(ChestType chestType, bool alternative = false) const;
    /// The currency whose icon stands for the kind; none for `UnlimitedLives` and beyond.
    static RewardIconData ToRewardIcon(IconType type);
    /// An empty address for a currency without an icon here.
    SpriteSheetAddress ConvertRewardToAdress(CurrencyType type) const;
};
