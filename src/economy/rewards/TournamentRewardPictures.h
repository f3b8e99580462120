#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "economy/rewards/RewardIconData.h"
#include "engine/base/Enum.h"

/// The reward kinds that tournaments pay out, and the pictures that show them. Realtime and team tournaments both
/// derive their settings from it, so `RealtimeTournamentSettings::RewardType` and its team twin are one type.
struct TournamentRewardPictures {
    NESTED_ENUM(RewardType, Coin = 0, Energy = 1, Bronze = 2, Silver = 3, Gold = 4, Experience = 5, Toolbox = 6,
                TeamToken = 7);

    struct RewardImages {
        SpriteSheetAddress EnergyPath{"icons", "heart"};
        SpriteSheetAddress CoinsPath{"icons", "coin"};
        SpriteSheetAddress ChestBronzePath{"currency", "chest"};
        SpriteSheetAddress ChestSilverPath{"currency", "chest"};
        SpriteSheetAddress ChestGoldPath{"currency", "chest"};
        SpriteSheetAddress ExperiencePath{"currency", "experience"};
        SpriteSheetAddress ToolboxPath{"currency", "toolbox"};
        SpriteSheetAddress TeamTokenPath{"currency", "medal"};
    };

    /// False, with an empty address, for a value that names no kind.
    bool GetEntryPath(RewardType type, SpriteSheetAddress& address) const;
    SpriteSheetAddress GetRewardVisual(RewardType type) const;
    /// The currency whose icon stands for the kind.
    static RewardIconData ToRewardIcon(RewardType type);

    RewardImages RewardVisuals;
};
