#include "competition/realtime/RealtimeTournamentSettings.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(RealtimeTournamentSettings);

RealtimeTournamentSettings::RealtimeTournamentSettings() {
    using enum TournamentActionType;
    Settings.RewardPoints = {
        {UnitUpgrade, 10, 4}, {VillageLevelUp, 50, 10}, {Attack, 20, 5}, {DoubleAttack, 40, 10}, {Raid, 30, 5}};
    using enum TournamentThemeType;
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

const RealtimeTournamentThemeVisuals* RealtimeTournamentSettings::GetThemeVisual(TournamentThemeType theme) const {
    if (Settings.Themes.empty())
        return nullptr;
    const auto found = std::ranges::find(Settings.Themes, theme, &RealtimeTournamentThemeVisuals::Type);
    return found != Settings.Themes.end() ? &*found : &Settings.Themes.front();
}

SpriteSheetAddress RealtimeTournamentSettings::GetTierVisual(RealtimeTournamentTiers tier) const {
    const auto found = std::ranges::find(Settings.TierVisuals, tier, &RealtimeTournamentTierVisuals::Type);
    return found != Settings.TierVisuals.end() ? found->Icon : SpriteSheetAddress::Empty();
}

bool RealtimeTournamentSettings::GetEntryPath(RewardType type, SpriteSheetAddress& address) const {
    const RewardImages& images = RewardVisuals;
    switch (type) {
    case RewardType::Coin: address = images.CoinsPath; return true;
    case RewardType::Energy: address = images.EnergyPath; return true;
    case RewardType::Bronze: address = images.ChestBronzePath; return true;
    case RewardType::Silver: address = images.ChestSilverPath; return true;
    case RewardType::Gold: address = images.ChestGoldPath; return true;
    case RewardType::Experience: address = images.ExperiencePath; return true;
    case RewardType::Toolbox: address = images.ToolboxPath; return true;
    case RewardType::TeamToken: address = images.TeamTokenPath; return true;
    }
    address = SpriteSheetAddress::Empty();
    return false;
}

SpriteSheetAddress RealtimeTournamentSettings::GetRewardVisual(RewardType type) const {
    SpriteSheetAddress address;
    return GetEntryPath(type, address) ? address : SpriteSheetAddress::Empty();
}

RewardIconData RealtimeTournamentSettings::ToRewardIcon(RewardType type) {
    using enum CurrencyType;
    static constexpr CurrencyType ByKind[] = {Coins,     Energy,        ChestBronze,    ChestSilver,
                                              ChestGold, VipExperience, ToolBoxRegular, TeamToken};
    const auto index = static_cast<size_t>(type);
    return index < std::size(ByKind) ? RewardIconData(ByKind[index]) : RewardIconData();
}
