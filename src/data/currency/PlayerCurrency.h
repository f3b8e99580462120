/*
 * Defines the one value type that carries a currency and its amount, with its arithmetic,
 * factories and hash. An ordinary amount is a type and a count; a badge adds an `ID`, and a
 * mystery box nests further amounts in `ExtraCurrency`. The factories fix the type so that callers
 * give only a number. Equality and hashing look at type and count alone, which lets amounts serve
 * as keys in unordered containers but makes two boxes with different contents equal.
 */
#pragma once

#include "data/currency/CurrencyType.h"
#include "data/kinds/ChestType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

/// An amount of one currency: every reward, price and balance.
struct PlayerCurrency {
    CurrencyType Type = CurrencyType::None;
    // Signed, and not clamped by constructors or factories: subtraction can take it below zero,
    // and `Positive` is the way to cut it off there.
    int64_t Count = 0;
    /// The badge that an `AvatarBadge` stands for.
    int ID = 0;
    /// The contents of a `MysteryBox`.
    std::vector<PlayerCurrency> ExtraCurrency;

    PlayerCurrency() = default;
    // Not explicit, so that the factories and operators can return a braced type and count. An
    // `id` left out becomes 0, which is how results of arithmetic lose theirs.
    PlayerCurrency(CurrencyType type, int64_t count, int id = 0) : Type(type), Count(count), ID(id) {}
    // Chosen when the second argument is a vector; there is no count to pass, as it is set to 1.
    PlayerCurrency(CurrencyType type, std::vector<PlayerCurrency> contents);

    // Looks at the type only: zero coins are not empty, while `None` with any count is.
    bool IsEmpty() const { return Type == CurrencyType::None; }
    // True for the same three types that `Chest` can make; loot boxes and mystery boxes are not
    // among them.
    bool IsChest() const;
    bool IsToolbox() const;
    // Uses the name from `GetCurrencyType`, so the text shows `coins`, not `Coins`, and leaves out
    // the `ID` and the contents.
    std::string ToString() const;
    // Covers all four fields, so unlike equality it keeps the badge id and the nested contents.
    void Map(JsonMapper& m);

    /// Compares type and count only.
    bool operator==(const PlayerCurrency& other) const { return Type == other.Type && Count == other.Count; }

    // Arithmetic saturates, and its result has no `ID` and no contents.
    PlayerCurrency operator+(int64_t amount) const;
    // Stops at the limits of `int64_t`, not at zero: 3 minus 5 gives -2.
    PlayerCurrency operator-(int64_t amount) const;
    PlayerCurrency operator*(int64_t factor) const;
    // Needed for plain int factors: an int converts equally well to `int64_t`, `float` and
    // `double`, so without this overload `reward * 2` would be ambiguous and not compile.
    PlayerCurrency operator*(int factor) const { return *this * int64_t{factor}; }
    /// Rounds, halves to even.
    PlayerCurrency operator*(float factor) const;
    /// Drops the fraction.
    PlayerCurrency operator*(double factor) const;

    /// A negative amount becomes zero.
    static PlayerCurrency Positive(const PlayerCurrency& currency);
    /// The name by which telemetry knows the type.
    static std::string GetCurrencyType(const PlayerCurrency& currency);

    // Type `None` and count 0, the value for which `IsEmpty` holds.
    static PlayerCurrency Empty() { return {}; }
    // The count is always 1, and the id says which badge it is. Two different badges therefore
    // compare equal, so code that tells badges apart must compare `ID` itself.
    static PlayerCurrency AvatarBadge(int id) { return {CurrencyType::AvatarBadge, 1, id}; }
    static PlayerCurrency MysteryBox(std::vector<PlayerCurrency> boxContents);
    /// Only bronze, silver and gold chests are a currency.
    static std::optional<PlayerCurrency> Chest(ChestType type, int count = 1);
    // Like the factories below, takes the count as given, including zero and negative amounts.
    static PlayerCurrency Coins(int64_t count) { return {CurrencyType::Coins, count}; }
    static PlayerCurrency Tickets(int64_t count) { return {CurrencyType::Tickets, count}; }
    static PlayerCurrency Energy(int64_t count) { return {CurrencyType::Energy, count}; }
    static PlayerCurrency GoldenPieces(int64_t count) { return {CurrencyType::GoldenPieces, count}; }
    static PlayerCurrency ShieldMinutes(int64_t count) { return {CurrencyType::ShieldMinutes, count}; }
    static PlayerCurrency HardCurrency(int64_t count) { return {CurrencyType::HardCurrency, count}; }
    static PlayerCurrency VipExperience(int64_t count) { return {CurrencyType::VipExperience, count}; }
    static PlayerCurrency TolGoldBar(int64_t count) { return {CurrencyType::TolGoldBar, count}; }
    static PlayerCurrency TolWatermelon(int64_t count) { return {CurrencyType::TolWatermelon, count}; }
    static PlayerCurrency TolApple(int64_t count) { return {CurrencyType::TolApple, count}; }
    static PlayerCurrency TolBanana(int64_t count) { return {CurrencyType::TolBanana, count}; }
    static PlayerCurrency TolPear(int64_t count) { return {CurrencyType::TolPear, count}; }
    static PlayerCurrency TolPineapple(int64_t count) { return {CurrencyType::TolPineapple, count}; }
    static PlayerCurrency TornadoToken(int64_t count) { return {CurrencyType::TornadoToken, count}; }
    static PlayerCurrency CollectibleCommon(int64_t count) { return {CurrencyType::CollectibleCommon, count}; }
    static PlayerCurrency CollectibleRare(int64_t count) { return {CurrencyType::CollectibleRare, count}; }
    static PlayerCurrency CollectibleVeryRare(int64_t count) { return {CurrencyType::CollectibleVeryRare, count}; }
    static PlayerCurrency CollectibleEpic(int64_t count) { return {CurrencyType::CollectibleEpic, count}; }
    static PlayerCurrency CollectibleLegendary(int64_t count) { return {CurrencyType::CollectibleLegendary, count}; }
    static PlayerCurrency ToolBoxRegular(int64_t count) { return {CurrencyType::ToolBoxRegular, count}; }
    static PlayerCurrency ToolBoxSpecial(int64_t count) { return {CurrencyType::ToolBoxSpecial, count}; }
    static PlayerCurrency ResourceCommon(int64_t count) { return {CurrencyType::ResourceCommon, count}; }
    static PlayerCurrency ResourceRare(int64_t count) { return {CurrencyType::ResourceRare, count}; }
    static PlayerCurrency ResourceEpic(int64_t count) { return {CurrencyType::ResourceEpic, count}; }
    static PlayerCurrency TeamToken(int64_t count) { return {CurrencyType::TeamToken, count}; }
    static PlayerCurrency Bucks(int64_t count) { return {CurrencyType::Bucks, count}; }
    static PlayerCurrency Fame(int64_t count) { return {CurrencyType::Fame, count}; }
    static PlayerCurrency SpinToken(int64_t count) { return {CurrencyType::SpinToken, count}; }
    static PlayerCurrency Rolls(int64_t count) { return {CurrencyType::Rolls, count}; }
    static PlayerCurrency BuildToken(int64_t count) { return {CurrencyType::BuildToken, count}; }
    static PlayerCurrency SuperUndo(int64_t count) { return {CurrencyType::SuperUndo, count}; }
    static PlayerCurrency Undo(int64_t count) { return {CurrencyType::Undo, count}; }
    static PlayerCurrency Magnifier(int64_t count) { return {CurrencyType::Magnifier, count}; }
    static PlayerCurrency WildCard(int64_t count) { return {CurrencyType::WildCard, count}; }
    // The three chest factories are what `Chest` picks from when the kind is known only at run
    // time.
    static PlayerCurrency BronzeChest(int64_t count) { return {CurrencyType::ChestBronze, count}; }
    static PlayerCurrency SilverChest(int64_t count) { return {CurrencyType::ChestSilver, count}; }
    static PlayerCurrency GoldChest(int64_t count) { return {CurrencyType::ChestGold, count}; }
};

// Has to be visible before an unordered container is first used with this key, so it stands beside
// the type.
template <>
struct std::hash<PlayerCurrency> {
    // Uses only the fields that `operator==` compares. Mixing in `ID` as well would let equal
    // amounts hash differently, and lookups would miss them.
    size_t operator()(const PlayerCurrency& currency) const {
        // Unsigned, so that the shift below fills with zeros for negative counts too.
        const auto count = static_cast<uint64_t>(currency.Count);
        // Folds the upper half of the count into the lower before the cast drops it, so counts
        // that differ only above 32 bits still affect the hash. Five coins give 1 * 397 = 397,
        // then 397 ^ 5 ^ 0 = 392.
        return static_cast<uint32_t>((static_cast<uint32_t>(currency.Type) * 397) ^ count ^ (count >> 32));
    }
};
