#pragma once

#include "economy/kinds/SpinResultType.h"

#include <array>
#include <cstddef>
#include <string>

class JsonMapper;

/// The symbols on the three reels after a spin. Three `None` stand for no spin at all.
struct SpinResult {
    SpinResultType First = SpinResultType::None;
    SpinResultType Second = SpinResultType::None;
    SpinResultType Third = SpinResultType::None;

    constexpr SpinResult() = default;
    constexpr SpinResult(SpinResultType first, SpinResultType second, SpinResultType third)
        : First(first), Second(second), Third(third) {}

    /// Three reels of one symbol.
    static constexpr SpinResult Triple(SpinResultType type) { return {type, type, type}; }
    static constexpr SpinResult Raid() { return Triple(SpinResultType::Raid); }
    static constexpr SpinResult DoubleRaid() { return Triple(SpinResultType::DoubleRaid); }
    static constexpr SpinResult Attack() { return Triple(SpinResultType::Attack); }
    static constexpr SpinResult DoubleAttack() { return Triple(SpinResultType::DoubleAttack); }
    static constexpr SpinResult Mummy3() { return Triple(SpinResultType::Mummy); }
    static constexpr SpinResult Mummy2() {
        return {SpinResultType::Mummy, SpinResultType::Mummy, SpinResultType::None};
    }
    static constexpr SpinResult Mummy1() { return {SpinResultType::Mummy, SpinResultType::None, SpinResultType::None}; }
    static constexpr SpinResult Cleos() { return Triple(SpinResultType::Cleo); }
    static constexpr SpinResult Spades() { return Triple(SpinResultType::Spade); }
    static constexpr SpinResult Hearts() { return Triple(SpinResultType::Heart); }
    static constexpr SpinResult Diamonds() { return Triple(SpinResultType::Diamond); }
    static constexpr SpinResult Minors() {
        return {SpinResultType::Diamond, SpinResultType::Spade, SpinResultType::Heart};
    }
    static constexpr SpinResult BonusWheel() { return Triple(SpinResultType::BonusWheel); }

    /// `None` for an index other than 0, 1 and 2, which `SetByIndex` ignores.
    SpinResultType GetByIndex(int index) const;
    void SetByIndex(int index, SpinResultType value);
    int GetEmptyCount() const { return GetCount(SpinResultType::None); }
    int GetCount(SpinResultType value) const;
    /// Three `None` are equal too.
    bool AllEqual() const { return First == Second && Second == Third; }
    bool Contains(SpinResultType value) const { return GetCount(value) > 0; }

    /// Both show `compareUsing` on as many reels.
    static bool SameAmount(const SpinResult& first, const SpinResult& second, SpinResultType compareUsing);
    /// Both show the same symbols, in any order; see `SpinResultExtensions::GetCheckSum`.
    static bool Similar(const SpinResult& first, const SpinResult& second);

    bool operator==(const SpinResult&) const = default;
    int GetHashCode() const;
    /// Appends the three numbers, as in "1-0-4".
    void ToShortString(std::string& builder) const;
    /// The three names, as in "SmallCoins None Attack".
    std::string ToString() const;

    void Map(JsonMapper& m);
};

template <>
struct std::hash<SpinResult> {
    size_t operator()(const SpinResult& result) const noexcept { return static_cast<uint32_t>(result.GetHashCode()); }
};

/// Equality of results that show the same symbols in any order, for sets and maps.
struct SpinResultSimilarityComparer {
    bool operator()(const SpinResult& x, const SpinResult& y) const { return SpinResult::Similar(x, y); }
    size_t operator()(const SpinResult& result) const;

    static const SpinResultSimilarityComparer Default;
};

inline const SpinResultSimilarityComparer SpinResultSimilarityComparer::Default{};

namespace SpinResults {

/// The symbols that a dealt spin can show as a triple, in the order in which a result is tested for one.
inline constexpr std::array<SpinResultType, 13> All = {
    SpinResultType::SmallCoins, SpinResultType::LargeCoins,   SpinResultType::Raid,         SpinResultType::Attack,
    SpinResultType::Shields,    SpinResultType::Energy,       SpinResultType::DoubleAttack, SpinResultType::DoubleRaid,
    SpinResultType::Tokens,     SpinResultType::WantedTokens, SpinResultType::MrMaxEnabled, SpinResultType::Festival,
    SpinResultType::Chest};

} // namespace SpinResults
