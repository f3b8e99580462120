/*
 * Translates a tournament's reward kind into a sprite address from the configurable image set, or
 * into the currency whose icon stands for it.
 */
#include "economy/rewards/TournamentRewardPictures.h"

// `address` is overwritten in either case, so nothing the caller put there survives.
bool TournamentRewardPictures::GetEntryPath(RewardType type, SpriteSheetAddress& address) const {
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
    // The switch has no default, so values outside the enum, such as a cast number, end up here.
    address = SpriteSheetAddress::Empty();
    return false;
}

SpriteSheetAddress TournamentRewardPictures::GetRewardVisual(RewardType type) const {
    SpriteSheetAddress address;
    return GetEntryPath(type, address) ? address : SpriteSheetAddress::Empty();
}

RewardIconData TournamentRewardPictures::ToRewardIcon(RewardType type) {
    using enum CurrencyType;
    // Indexed by the enum's value, so the order must match `RewardType`: `Silver` is 3 and finds
    // `ChestSilver`. A new kind needs its entry at the same position.
    static constexpr CurrencyType ByKind[] = {Coins,     Energy,        ChestBronze,    ChestSilver,
                                              ChestGold, VipExperience, ToolBoxRegular, TeamToken};
    // The unsigned cast turns a negative value into a huge index, so the one upper bound check
    // covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(ByKind) ? RewardIconData(ByKind[index]) : RewardIconData();
}
