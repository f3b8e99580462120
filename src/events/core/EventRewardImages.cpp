/*
 * Holds the default icon table and the lookups into it. A lookup starts from a kind of prize, a
 * chest type or a currency, and a chest type is first turned into a kind so that both share one
 * switch. What has no icon gives nullopt or an empty address, depending on the method, so callers
 * must expect both. ToRewardIcon doesn't use the table and maps a kind to a currency instead.
 */
#include "events/core/EventRewardImages.h"

EventRewardImages EventRewardImages::Default() {
    const auto icon = [](const char* name) { return SpriteSheetAddress{"icons", name}; };
    const auto currency = [](const char* name) { return SpriteSheetAddress{"currency", name}; };
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes at the same place in both lists.
    return {.EnergyPath = icon("heart"),
            .CoinsPath = icon("coin"),
            .CoinXlPath = icon("coin"),
            .ChestBronzePath = currency("chest"),
            .ChestSilverPath = currency("chest"),
            .ChestGoldPath = currency("chest"),
            .ShieldPath = currency("unlimited"),
            .GiftPath = icon("gift"),
            .ExperiencePath = currency("experience"),
            .EnergyBoldPath = icon("heart"),
            .CoinsBoldPath = icon("coin"),
            .ToolboxRegularPath = currency("toolbox"),
            .TeamTokenPath = currency("medal"),
            .BucksPath = currency("bucks"),
            .HardCurrencyPath = icon("gem"),
            .SpinTokenPath = currency("wheel"),
            .RollsPath = currency("dice"),
            .UndoPath = currency("undo"),
            .SuperUndoPath = currency("super_undo"),
            .UnlimitedLivesPath = currency("unlimited"),
            .CoinColor = Color::Hex(0xffd84d),
            .EnergyColor = Color::Hex(0xff7b7b),
            .ExperienceColor = Color::Hex(0x9d7bea),
            .ToolboxColor = Color::Hex(0x5cc8ff),
            .TeamTokenColor = Color::Hex(0x8fe03c)};
}

// `alternative` matters only for Coin and Energy, which have a bold icon; the other kinds ignore
// it.
std::optional<SpriteSheetAddress> EventRewardImages::GetEntryPath(IconType type, bool alternative) const {
    switch (type) {
    case IconType::Coin: return alternative ? CoinsBoldPath : CoinsPath;
    case IconType::CoinXl: return CoinXlPath;
    case IconType::Energy: return alternative ? EnergyBoldPath : EnergyPath;
    case IconType::Bronze: return ChestBronzePath;
    case IconType::Silver: return ChestSilverPath;
    case IconType::Gold: return ChestGoldPath;
    case IconType::Shield: return ShieldPath;
    case IconType::Experience: return ExperiencePath;
    case IconType::ToolboxRegular: return ToolboxRegularPath;
    case IconType::TeamToken: return TeamTokenPath;
    case IconType::HardCurrency: return HardCurrencyPath;
    case IconType::Undo: return UndoPath;
    case IconType::SuperUndo: return SuperUndoPath;
    case IconType::UnlimitedLives: return UnlimitedLivesPath;
    case IconType::Rolls: return RollsPath;
    // Bucks, SpinToken, MysteryBox and GoldenPuzzle end here, so callers need a fallback for them.
    default: return std::nullopt;
    }
}

SpriteSheetAddress EventRewardImages::GetEntryPath(ChestType chestType, bool alternative) const {
    // A chest type other than gold or silver turns into Bronze here, while
    // EventReward::GetPrizeIcon shows such a chest as coins.
    const IconType icon = chestType == ChestType::GOLD     ? IconType::Gold
                          : chestType == ChestType::SILVER ? IconType::Silver
                                                           : IconType::Bronze;
    return GetEntryPath(icon, alternative).value_or(SpriteSheetAddress::Empty());
}

// Gives the regular icons for coins and energy, never the bold ones.
SpriteSheetAddress EventRewardImages::ConvertRewardToAdress(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Coins: return CoinsPath;
    case CurrencyType::Energy: return EnergyPath;
    case CurrencyType::ShieldMinutes: return ShieldPath;
    case CurrencyType::HardCurrency: return HardCurrencyPath;
    case CurrencyType::ChestBronze: return ChestBronzePath;
    case CurrencyType::ChestSilver: return ChestSilverPath;
    case CurrencyType::ChestGold: return ChestGoldPath;
    case CurrencyType::VipExperience: return ExperiencePath;
    case CurrencyType::ToolBoxRegular: return ToolboxRegularPath;
    case CurrencyType::TeamToken: return TeamTokenPath;
    case CurrencyType::Bucks: return BucksPath;
    case CurrencyType::SpinToken: return SpinTokenPath;
    case CurrencyType::Rolls: return RollsPath;
    default: return SpriteSheetAddress::Empty();
    }
}

RewardIconData EventRewardImages::ToRewardIcon(IconType type) {
    using enum CurrencyType;
    // Indexed by the value of IconType, so the order must match the enum: Rolls is 15 and finds
    // the entry at index 15. Coin and CoinXl both lead to Coins.
    static constexpr CurrencyType ByKind[] = {Coins,     Coins,         Energy,        ChestBronze,    ChestSilver,
                                              ChestGold, ShieldMinutes, VipExperience, ToolBoxRegular, TeamToken,
                                              Bucks,     HardCurrency,  SpinToken,     MysteryBox,     GoldenPieces,
                                              Rolls,     Undo,          SuperUndo};
    const auto index = static_cast<size_t>(type);
    // UnlimitedLives is 18 and the table has 18 entries, 0 to 17, so it gets the default
    // RewardIconData. A kind added to the enum after it does too.
    return index < std::size(ByKind) ? RewardIconData(ByKind[index]) : RewardIconData();
}
