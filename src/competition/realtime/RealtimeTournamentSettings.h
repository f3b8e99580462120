#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/tournament/TournamentSettings.h"
#include "economy/rewards/RewardIconData.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <vector>

struct RealtimeTournamentThemeVisuals {
    TournamentThemeType Type = TournamentThemeType::Regular;
    /// The point icon's sprite name for rich text.
    std::string PointIconText;
    ::Color BadgeColor;
};

struct RealtimeTournamentTierVisuals {
    RealtimeTournamentTiers Type = RealtimeTournamentTiers::None;
    SpriteSheetAddress Icon;
};

struct RealtimeTournamentModule {
    /// One entry per rewarded action: `Points` once unlocked, `MagicItems` while locked.
    std::vector<TournamentPointValue> RewardPoints;
    /// One per theme; the first stands in for a theme without one.
    std::vector<RealtimeTournamentThemeVisuals> Themes;
    std::vector<RealtimeTournamentTierVisuals> TierVisuals;
};

/// The points, visuals and reward pictures of realtime tournaments.
struct RealtimeTournamentSettings {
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

    RealtimeTournamentSettings();

    /// The theme's visuals, else the first; none without any.
    const RealtimeTournamentThemeVisuals* GetThemeVisual(TournamentThemeType theme) const;
    SpriteSheetAddress GetTierVisual(RealtimeTournamentTiers tier) const;
    /// False, with an empty address, for a value that names no kind.
    bool GetEntryPath(RewardType type, SpriteSheetAddress& address) const;
    SpriteSheetAddress GetRewardVisual(RewardType type) const;
    /// The currency whose icon stands for the kind.
    static RewardIconData ToRewardIcon(RewardType type);

    RealtimeTournamentModule Settings;
    RewardImages RewardVisuals;
};
