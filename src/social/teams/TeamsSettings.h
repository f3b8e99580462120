#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"

#include <string>
#include <vector>

/// The tunables of teams. The server's teams configuration may replace the plea's cooldown and amount and the gain of
/// a donation (`TeamsService`).
struct TeamsSettings {
    int SpinRequestCooldownInMinutes = 240;
    int MaxPleadEnergyAmount = 5;
    /// Donations a day.
    int MaxSpinDonation = 10;
    int DonationEnergyGain = 1;
    int UnlockTeamsTickets = 20;
    int TeamsCacheTTLSeconds = 120;
    std::vector<int> TicketsPerTier = {0, 50, 100, 200, 500, 1000, 1500, 2500};
    /// At the tables' scale of coins, which the economy reduces.
    int CreateTeamPrice = 500'000;
    int MinTeamNameLength = 3;
    float HideChatMessageTimeIfNewerThanMinutes = 1;
    int ChatMessageMaxLen = 120;
    float SpamTimeSeconds = 2;
    /// Carried, but read by nothing.
    int HypePopupTicketInterval = 50;
    /// When the server's configuration gives none.
    std::vector<PlayerCurrency> TeamFreeGiftRewards = {{CurrencyType::Coins, 250'000}, {CurrencyType::Energy, 2}};
};

NAMED_ENUM(BadgeType, Bull = 0, Lion, Monkey);

/// The pictures of the team badges. A team's badge number is a place in `GetOrderedBadges`.
struct TeamsVisualSettings {
    struct BadgeVisuals {
        BadgeType Type = BadgeType::Bull;
        int ID = 0;
        SpriteSheetAddress Icon;
    };

    /// The twelve crests of the "teambadges" atlas, four of each kind.
    TeamsVisualSettings();

    /// All bulls first, then lions, then monkeys, each kind in the order of `TeamBadges`; others are left out.
    std::vector<BadgeVisuals> GetOrderedBadges() const;

    std::vector<BadgeVisuals> TeamBadges;
};
