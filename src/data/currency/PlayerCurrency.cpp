/*
 * Implements the value type for amounts of currency: scaling and adding, naming, and building
 * boxes and chests. Arithmetic builds a new value from the type and a saturated count and leaves
 * its operands alone. Names come from a short table first and from the enum otherwise, and both
 * the telemetry name and `ToString` take that path.
 */
#include "data/currency/PlayerCurrency.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Only types whose name differs from what the enum would give, or must stay fixed, need a row; a
// type without one falls through to its enum name in `GetCurrencyType`.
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
} // namespace

// A box counts as one item whatever it holds, even when the contents are empty.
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

void PlayerCurrency::Map(JsonMapper& m) {
    m("Type", Type);
    m("Count", Count);
    m("ID", ID);
    m("ExtraCurrency", ExtraCurrency);
}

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
    // 5 * 0.5f is 2.5 and gives 2, while 7 * 0.5f is 3.5 and gives 4. The count passes through a
    // float, which holds whole numbers exactly only up to 16,777,216, so larger counts may shift
    // slightly.
    return {Type, Saturating::Truncate(std::nearbyint(static_cast<float>(Count) * factor))};
}

PlayerCurrency PlayerCurrency::operator*(double factor) const {
    // 7 * 0.5 is 3.5 and gives 3 here, but 4 with a float factor: the type of the factor decides
    // the rounding.
    return {Type, Saturating::Truncate(static_cast<double>(Count) * factor)};
}

PlayerCurrency PlayerCurrency::Positive(const PlayerCurrency& currency) {
    // A count of zero or more returns the whole value, with `ID` and contents; a replaced negative
    // one keeps only its type.
    return currency.Count < 0 ? PlayerCurrency(currency.Type, 0) : currency;
}

std::string PlayerCurrency::GetCurrencyType(const PlayerCurrency& currency) {
    for (const auto& [type, name] : AsString) {
        if (type == currency.Type)
            return std::string(name);
    }
    // The leading `::` is needed, because inside the class a plain `ToString` finds the member,
    // which takes no argument.
    return std::string(::ToString(currency.Type));
}

PlayerCurrency PlayerCurrency::MysteryBox(std::vector<PlayerCurrency> boxContents) {
    return {CurrencyType::MysteryBox, std::move(boxContents)};
}

std::optional<PlayerCurrency> PlayerCurrency::Chest(ChestType type, int count) {
    // Any other kind of chest gives no value, so callers have to test the result before using it.
    switch (type) {
    case ChestType::BRONZE: return BronzeChest(count);
    case ChestType::SILVER: return SilverChest(count);
    case ChestType::GOLD: return GoldChest(count);
    default: return std::nullopt;
    }
}
