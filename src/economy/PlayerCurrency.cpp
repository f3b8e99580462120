/*
 * Does the arithmetic on single amounts and finds the names and icons of their types. The
 * operators build a new amount from `Type` and `Count` alone, so `ID` and `ExtraCurrency` do not
 * pass through them. Names and icons come from small tables searched from the front, each with a
 * fallback, so a type without a row still gets an answer.
 */
#include "economy/PlayerCurrency.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace {

// A type without a row here goes by its enum name, as `GetCurrencyType` falls back to that.
constexpr std::pair<CurrencyType, std::string_view> AsString[] = {
    {CurrencyType::Coins, "coins"},
    {CurrencyType::Tickets, "tickets"},
    {CurrencyType::Energy, "energy"},
    {CurrencyType::GoldenPieces, "golden_pieces"},
    {CurrencyType::TolGoldBar, "tol_gold_bar"},
    {CurrencyType::TolWatermelon, "tol_watermelon"},
    {CurrencyType::TolApple, "tol_apple"},
    {CurrencyType::TolBanana, "tol_banana"},
    {CurrencyType::TolPear, "tol_pear"},
    {CurrencyType::TolPineapple, "tol_pineapple"},
    {CurrencyType::ShieldMinutes, "shield_hours"},
    {CurrencyType::HardCurrency, "hard_currency"},
};

struct CurrencyIcon {
    CurrencyType Type;
    const char* Path;
    const char* SpriteName;
};

// A type that is not listed is drawn as the gift.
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

// The fallback is worked out by the caller before the search, so it has to be valid even when the
// type is found.
SpriteSheetAddress FindCurrencyIcon(std::span<const CurrencyIcon> icons, CurrencyType type,
                                    SpriteSheetAddress fallback) {
    const auto icon = std::ranges::find(icons, type, &CurrencyIcon::Type);
    return icon == icons.end() ? std::move(fallback) : SpriteSheetAddress{icon->Path, icon->SpriteName};
}

} // namespace

// The contents count as one box, however many entries they hold.
PlayerCurrency::PlayerCurrency(CurrencyType type, std::vector<PlayerCurrency> contents)
    : Type(type), Count(1), ExtraCurrency(std::move(contents)) {}

bool PlayerCurrency::IsChest() const {
    return Type == CurrencyType::ChestBronze || Type == CurrencyType::ChestSilver || Type == CurrencyType::ChestGold;
}

bool PlayerCurrency::IsToolbox() const {
    return Type == CurrencyType::ToolBoxRegular || Type == CurrencyType::ToolBoxSpecial;
}

std::string PlayerCurrency::ToString() const {
    return Format("PlayerCurrency Type:{} Count:{}", GetCurrencyType(*this), Count);
}

// The key names are part of the JSON format: JSON written under an old name would no longer fill
// its field after a rename.
void PlayerCurrency::Map(JsonMapper& m) {
    m("Type", Type);
    m("Count", Count);
    m("ID", ID);
    m("ExtraCurrency", ExtraCurrency);
}

// The sum stops at the end of the 64-bit range instead of wrapping round, as do the difference and
// the product below.
PlayerCurrency PlayerCurrency::operator+(int64_t amount) const {
    return {Type, Saturating::Add(Count, amount)};
}

PlayerCurrency PlayerCurrency::operator-(int64_t amount) const {
    return {Type, Saturating::Subtract(Count, amount)};
}

PlayerCurrency PlayerCurrency::operator*(int64_t factor) const {
    return {Type, Saturating::Multiply(Count, factor)};
}

PlayerCurrency PlayerCurrency::operator*(float factor) const {
    return {Type, Saturating::Truncate(std::nearbyint(static_cast<float>(Count) * factor))};
}

// Cuts the fraction off where the float version rounds: 7 * 0.5 is 3.5 and gives 3 here, but 4
// there. Changing the type of a factor can therefore change the amount.
PlayerCurrency PlayerCurrency::operator*(double factor) const {
    return {Type, Saturating::Truncate(static_cast<double>(Count) * factor)};
}

// A negative amount becomes a bare 0 of its type; any other comes back whole, with its `ID` and
// contents.
PlayerCurrency PlayerCurrency::Positive(const PlayerCurrency& currency) {
    return currency.Count < 0 ? PlayerCurrency(currency.Type, 0) : currency;
}

std::string PlayerCurrency::GetCurrencyType(const PlayerCurrency& currency) {
    for (const auto& [type, name] : AsString) {
        if (type == currency.Type)
            return std::string(name);
    }
    // The leading colons are needed: inside the class, the member `ToString` hides the free
    // function for the enum.
    return std::string(::ToString(currency.Type));
}

SpriteSheetAddress PlayerCurrency::GetSmallIconPath(CurrencyType type) {
    return FindCurrencyIcon(SmallCurrencyIcons, type, {"LoadedSprites/Gift", "Gift"});
}

// Falls back in two steps, to the small icon and then to the gift. `TeamToken` has only a small
// icon and uses it here; `Tickets` is in neither table and gets the gift in both sizes.
SpriteSheetAddress PlayerCurrency::GetLargeIconPath(CurrencyType type) {
    return FindCurrencyIcon(LargeCurrencyIcons, type, GetSmallIconPath(type));
}

PlayerCurrency PlayerCurrency::MysteryBox(std::vector<PlayerCurrency> boxContents) {
    return {CurrencyType::MysteryBox, std::move(boxContents)};
}

// Only these three kinds have a currency of their own, so the caller must be ready for nothing.
std::optional<PlayerCurrency> PlayerCurrency::Chest(ChestType type, int count) {
    switch (type) {
    case ChestType::BRONZE: return BronzeChest(count);
    case ChestType::SILVER: return SilverChest(count);
    case ChestType::GOLD: return GoldChest(count);
    default: return std::nullopt;
    }
}
