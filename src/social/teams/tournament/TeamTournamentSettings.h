#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/CurrencyType.h"
#include "economy/rewards/TournamentRewardPictures.h"

/// The tunables of team tournaments.
struct TeamTournamentModule {
    /// Points that a team earns for each team token a member spends in the team bingo.
    int ChipPointValue = 10;
    /// Team tokens a player must have spent in a tournament before they may open its standings from the badge and
    /// claim its reward. 0 opens both to every member, as the bingo that earns tokens is off.
    int UnlockAmount = 0;
};

struct TeamTournamentSettings : TournamentRewardPictures {
    using TournamentRewardPictures::GetRewardVisual;
    /// Only lives and coins have a picture here.
    SpriteSheetAddress GetRewardVisual(CurrencyType type) const;

    TeamTournamentModule Settings;
};
