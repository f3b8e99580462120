#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "economy/CurrencyType.h"
#include "economy/rewards/RewardIconData.h"
#include "engine/base/Enum.h"

/// The tunables of team tournaments.
struct TeamTournamentModule {
    /// Points that a team earns for each team token a member spends in the team bingo.
    int ChipPointValue = 10;
    /// Team tokens a player must have spent in a tournament before they may open its standings from the badge and
    /// claim its reward. 0 opens both to every member, as the bingo that earns tokens is off.
    int UnlockAmount = 0;
};

struct TeamTournamentSettings {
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
    /// Only lives and coins have a picture here.
    SpriteSheetAddress GetRewardVisual(CurrencyType type) const;
    /// The currency whose icon stands for the kind.
    static RewardIconData ToRewardIcon(RewardType type);

    TeamTournamentModule Settings;
    RewardImages RewardVisuals;
};
