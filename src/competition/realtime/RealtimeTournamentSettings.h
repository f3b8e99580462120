#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/tournament/TournamentSettings.h"
#include "economy/rewards/TournamentRewardPictures.h"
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
struct RealtimeTournamentSettings : TournamentRewardPictures {
    RealtimeTournamentSettings();

    /// The theme's visuals, else the first; none without any.
    const RealtimeTournamentThemeVisuals* GetThemeVisual(TournamentThemeType theme) const;
    SpriteSheetAddress GetTierVisual(RealtimeTournamentTiers tier) const;

    RealtimeTournamentModule Settings;
};
