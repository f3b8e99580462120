#pragma once

#include "assets/game/SpriteSheetAddress.h"

#include <string>

/// Which chests count as unlocked, and how far the album's drops reach ahead of the player.
struct ChestLevelSettings {
    /// Tickets from which chests count as unlocked.
    int UnlockTickets = 0;
    /// The chapter span over which the drop weights of far maps fade out; positive.
    int MaxLevels = 12;
};

/// How bought chests hand out pieces: now and then a missing one, otherwise capped at a level.
struct ChestCollectibleDistributionSettings {
    /// The purchase interval of the missing-piece rule, from the first (inclusive) to the second (exclusive).
    int ForceMissingEveryNthTimeMin = 3;
    int ForceMissingEveryNthTimeMax = 6;
    /// The chapter that stands for the player's progress when a draw is capped.
    int ForcedLevelCap = 3;
    bool SpecialCommon = false;
    bool SpecialRare = false;
    bool SpecialVeryRare = false;
    bool SpecialEpic = true;
    bool SpecialLegendary = true;
};

/// The colours of the rarities, as HTML colour texts.
struct ChestPuzzleRariryColors {
    std::string Common = "#7b6a9c";
    std::string Rare = "#2a86e8";
    std::string VeryRare = "#45b01e";
    std::string Epic = "#9d4bea";
    std::string Legendary = "#ff9f1c";
};

/// The backgrounds of the shop's chest cards.
struct ShopChestSpriteSettings {
    SpriteSheetAddress DefaultPath{"chests", "shopcard_default"};
    SpriteSheetAddress CollectPath{"chests", "shopcard_collect"};
    SpriteSheetAddress EventPath{"chests", "shopcard_event"};
};

/// The closed lid, the open lid and the body of one kind of chest.
struct ChestAnimationSprites {
    SpriteSheetAddress TopClosedPath;
    SpriteSheetAddress TopOpenPath;
    SpriteSheetAddress BotPath;

    static ChestAnimationSprites Of(const std::string& kind) {
        return {{"chests", "lid_" + kind}, {"chests", "lid_open_" + kind}, {"chests", "body_" + kind}};
    }
};

/// The chests' settings, bound as an instance: how they spread their pieces, and what they look like.
struct ChestSettings {
    ChestLevelSettings LevelSettings;
    ChestCollectibleDistributionSettings DistributionSettings;
    ChestPuzzleRariryColors Colors;
    /// Not read.
    SpriteSheetAddress CardPath{"chests", "card_common"};
    SpriteSheetAddress CommonPath{"chests", "card_common"};
    SpriteSheetAddress RarePath{"chests", "card_rare"};
    SpriteSheetAddress VeryRarePath{"chests", "card_veryrare"};
    SpriteSheetAddress EpicPath{"chests", "card_epic"};
    SpriteSheetAddress LegendaryPath{"chests", "card_legendary"};
    SpriteSheetAddress CoinPath{"icons", "coin"};
    SpriteSheetAddress EnergyPath{"icons", "heart"};
    /// Shield minutes are minutes of unlimited lives, so they show the header's picture of them.
    SpriteSheetAddress ShieldsPath{"currency", "unlimited"};
    /// Not read.
    SpriteSheetAddress TokensPath{"icons", "ticket"};
    ShopChestSpriteSettings ShopChestSpriteSettings;
    ChestAnimationSprites GoldAnim = ChestAnimationSprites::Of("gold");
    ChestAnimationSprites SilverAnim = ChestAnimationSprites::Of("silver");
    ChestAnimationSprites BronzeAnim = ChestAnimationSprites::Of("bronze");
    /// Every other kind: the free chest.
    ChestAnimationSprites CommonAnim = ChestAnimationSprites::Of("free");
};
