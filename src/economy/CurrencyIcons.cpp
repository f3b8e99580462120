/*
 * Finds the sprite sheet and sprite name of a currency in two fixed tables, one for small icons
 * and one for large. Both lookups run the same search and differ only in the table and the
 * fallback. A miss among the large icons falls back to the small one, and a miss there to the
 * gift, so an unlisted type still gets an address.
 */
#include "economy/CurrencyIcons.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

struct CurrencyIcon {
    CurrencyType Type;
    const char* Path;
    const char* SpriteName;
};

// GoldenPieces, ShieldMinutes and the chests have rows only in the large table, so their small
// icon is the gift.
constexpr CurrencyIcon SmallCurrencyIcons[] = {
    {CurrencyType::Coins, "Visuals/Common/IcoCoin", "IcoCoin"},
    {CurrencyType::Energy, "Blueprints/Ui/Sprites/Common/Spin", "Spin"},
    {CurrencyType::HardCurrency, "Visuals/Common/GemIcon", "GemIcon"},
    {CurrencyType::ToolBoxRegular, "Blueprints/Ui/Sprites/Minigame/BuildingEvent/Event0/Icons/ShopToolbox",
     "ShopToolbox"},
    {CurrencyType::ToolBoxSpecial, "Blueprints/Ui/Sprites/Minigame/BuildingEvent/Event0/Icons/BigShopToolbox",
     "BigShopToolbox"},
    {CurrencyType::TeamToken, "LoadedSprites/TeamTokenIcn", "TeamTokenIcn"},
    {CurrencyType::Bucks, "LoadedSprites/DollarIcnStroke", "DollarIcnStroke"},
    {CurrencyType::SpinToken, "Blueprints/Ui/Sprites/Minigame/FestivalSpinner/IcoSpinToken", "IcoSpinToken"},
    {CurrencyType::Rolls, "Blueprints/Ui/Sprites/BoardGame/DiceIcn", "DiceIcn"},
};

/// A type that is not listed is drawn large with its small icon.
constexpr CurrencyIcon LargeCurrencyIcons[] = {
    {CurrencyType::Coins, "LoadedSprites/ShopItems_Coin_3", "Coin_3"},
    {CurrencyType::Energy, "LoadedSprites/ChestsForEvents_Spin", "Spin"},
    {CurrencyType::GoldenPieces, "LoadedSprites/Shop_Shield_Shop_Puzzle2", "Shop_Puzzle2"},
    {CurrencyType::ShieldMinutes, "LoadedSprites/SpecialOfferIcons_Shield", "Shield"},
    {CurrencyType::HardCurrency, "LoadedSprites/Shop_Gems_Gem2", "Gem2"},
    {CurrencyType::ChestBronze, "LoadedSprites/ChestsForEvents_chest_02", "chest_02"},
    {CurrencyType::ChestSilver, "LoadedSprites/ChestsForEvents_chest_03", "chest_03"},
    {CurrencyType::ChestGold, "LoadedSprites/ChestsForEvents_chest_04", "chest_04"},
    {CurrencyType::TornadoToken, "LoadedSprites/Shop_Torn1_Shop_Torn1", "Shop_Torn1"},
    {CurrencyType::ToolBoxRegular, "LoadedSprites/ShopToolbox", "ShopToolbox"},
    {CurrencyType::Bucks, "LoadedSprites/DollarIcn", "DollarIcn"},
    {CurrencyType::Rolls, "LoadedSprites/DiceIcn", "DiceIcn"},
};

SpriteSheetAddress FindCurrencyIcon(std::span<const CurrencyIcon> icons, CurrencyType type,
                                    SpriteSheetAddress fallback) {
    // The scan stops at the first match, so a second row for the same type would have no effect.
    const auto icon = std::ranges::find(icons, type, &CurrencyIcon::Type);
    return icon == icons.end() ? std::move(fallback) : SpriteSheetAddress{icon->Path, icon->SpriteName};
}

} // namespace

SpriteSheetAddress CurrencyIcons::GetSmallIconPath(CurrencyType type) {
    return FindCurrencyIcon(SmallCurrencyIcons, type, {"LoadedSprites/Gift", "Gift"});
}

SpriteSheetAddress CurrencyIcons::GetLargeIconPath(CurrencyType type) {
    // The small icon is looked up before the large table is searched, because it is passed as an
    // argument. SpinToken has no large row and so keeps IcoSpinToken.
    return FindCurrencyIcon(LargeCurrencyIcons, type, GetSmallIconPath(type));
}
