#pragma once

#include "engine/base/Enum.h"

#include <array>

/// The numbers stand in saves, tables and server data. `Energy` is lives, `HardCurrency` gems, and `ShieldMinutes`
/// minutes of unlimited lives.
NAMED_ENUM(CurrencyType, None = 0, Coins = 1, Tickets = 2, Energy = 3, GoldenPieces = 4, TolGoldBar = 7,
           TolWatermelon = 8, TolApple = 9, TolBanana = 10, TolPear = 11, TolPineapple = 12, ShieldMinutes = 13,
           HardCurrency = 16, ChestBronze = 18, ChestSilver = 19, ChestGold = 20, TornadoToken = 24,
           CollectibleCommon = 25, CollectibleRare = 26, CollectibleVeryRare = 27, CollectibleEpic = 28,
           CollectibleLegendary = 29, LootBox = 30, VipExperience = 31, PlayerExperience = 32, ToolBoxRegular = 33,
           ToolBoxSpecial = 34, ResourceCommon = 35, ResourceRare = 36, ResourceEpic = 37, AvatarBadge = 38,
           TeamToken = 39, Bucks = 40, SpinToken = 41, Fame = 42, MysteryBox = 43, Rolls = 44, BuildToken = 45,
           SuperUndo = 46, Undo = 47, WildCard = 48, Magnifier = 49);

namespace CurrencyTypes {

/// The types that snapshots of the wallet count and compare.
inline constexpr auto Values = [] {
    using enum CurrencyType;
    return std::array{Coins,        Tickets,   Energy,        GoldenPieces,     TolGoldBar,    TolWatermelon,
                      TolApple,     TolBanana, TolPear,       TolPineapple,     ShieldMinutes, HardCurrency,
                      TornadoToken, LootBox,   VipExperience, PlayerExperience, TeamToken,     SpinToken,
                      Rolls,        BuildToken};
}();

} // namespace CurrencyTypes
