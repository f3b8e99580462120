#pragma once

#include "engine/base/Enum.h"

/// What an achievement or a daily mission counts.
NAMED_ENUM(AchievementType, Build = 0, Destination = 1, Tickets = 2, Coins = 3, Spins = 4, Attacks = 5, Raids = 6,
           DoubleAttacks = 7, DoubleRaid = 8, Fix = 9, Shields = 10, Income = 11, MrMax = 12, SendGifts = 13,
           ReceiveGifts = 14, Invite = 15, DailySpin = 16, HelpTeam = 17, BingoCall = 18);
