/*
 * Fills the realtime tournament tables once, in the constructor, and answers lookups over them by
 * linear search. A key without a row doesn't fail: a theme borrows the first row and a tier gets
 * an empty address.
 */
#include "competition/realtime/RealtimeTournamentSettings.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(RealtimeTournamentSettings);

RealtimeTournamentSettings::RealtimeTournamentSettings() {
    using enum TournamentActionType;
    Settings.RewardPoints = {
        {UnitUpgrade, 10, 4}, {VillageLevelUp, 50, 10}, {Attack, 20, 5}, {DoubleAttack, 40, 10}, {Raid, 30, 5}};
    using enum TournamentThemeType;
    // Regular goes in first, and that place matters, because GetThemeVisual hands out the front
    // row for a theme it can't find. Only the first entry spells out std::pair; the element type
    // is deduced from it and the other rows convert to it.
    for (const auto& [theme, colour] : {std::pair{Regular, 0x9d7bea},
                                        {Jellyfall, 0x5cc8ff},
                                        {Crown, 0xffb627},
                                        {Star, 0xff9f1c},
                                        {Halloween, 0xff7a29},
                                        {NewYears, 0x2a86e8},
                                        {Christmas, 0xe5384f},
                                        {Diamond, 0x6fd3f7},
                                        {Coin, 0xffd84d}})
        Settings.Themes.push_back({theme, "star", Color::Hex(colour)});
    using Tier = RealtimeTournamentTiers;
    for (const auto& [tier, sprite] : {std::pair{Tier::Top10, "trophy_top10"},
                                       {Tier::GrandMaster, "trophy_grandmaster"},
                                       {Tier::Master, "trophy_master"},
                                       {Tier::Gold, "trophy_gold"},
                                       {Tier::Silver, "trophy_silver"},
                                       {Tier::Bronze, "trophy_bronze"},
                                       {Tier::Wood, "trophy_wood"}})
        Settings.TierVisuals.push_back({tier, {"trophies", sprite}});
}

// The pointer leads into Settings.Themes, so it goes stale if that vector grows or is replaced. It
// is null only when the table is empty.
const RealtimeTournamentThemeVisuals* RealtimeTournamentSettings::GetThemeVisual(TournamentThemeType theme) const {
    if (Settings.Themes.empty())
        return nullptr;
    const auto found = std::ranges::find(Settings.Themes, theme, &RealtimeTournamentThemeVisuals::Type);
    return found != Settings.Themes.end() ? &*found : &Settings.Themes.front();
}

// Returns a copy. None has no row in the table, so it yields the empty address.
SpriteSheetAddress RealtimeTournamentSettings::GetTierVisual(RealtimeTournamentTiers tier) const {
    const auto found = std::ranges::find(Settings.TierVisuals, tier, &RealtimeTournamentTierVisuals::Type);
    return found != Settings.TierVisuals.end() ? found->Icon : SpriteSheetAddress::Empty();
}
