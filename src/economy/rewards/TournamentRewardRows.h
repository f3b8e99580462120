#pragma once

#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"

#include <cstdint>
#include <string>
#include <vector>

/// The goods that a tournament pays, one kind to a row.
enum class TournamentRewardKind { Coins, Energy, Rolls, Chest, Experience, Toolbox, TeamToken };

/// Writes the amount of a row; a chest row is given the chest's kind as its number.
using TournamentRewardText = std::string (*)(int64_t amount);

/// One row of a window's reward list: the kind, how its amount reads, and the colour of its text.
struct TournamentRewardRow {
    TournamentRewardKind Kind;
    TournamentRewardText Text;
    ::Color Color{};
};

/// How one window lists a reward.
struct TournamentRewardLayout {
    /// What stands in for a kind that the reward does not pay.
    enum class Unpaid {
        /// Nothing.
        Left,
        /// An empty entry that still takes its place.
        Blank,
        /// A hidden, empty entry.
        Hidden,
        /// The row as it would read, hidden: the claim windows keep every row in its place.
        HiddenRow,
    };

    std::vector<TournamentRewardRow> Rows;
    Unpaid Missing = Unpaid::Left;
    bool UseColor = false;
};

/// The rows of a reward in the order of the layout.
std::vector<TournamentRewardItemViewData> TournamentRewardRows(const TournamentReward& reward,
                                                               const TournamentRewardLayout& layout);

/// The amount texts that the tournament windows share.
namespace TournamentRewardTexts {
/// Nothing: a chest in a list is its picture alone.
std::string None(int64_t amount);
/// "12,500".
std::string Grouped(int64_t amount);
/// "x12,500".
std::string TimesGrouped(int64_t amount);
/// To the nearest thousand above a thousand, then short: "12.5M".
std::string RoundedShort(int64_t amount);
/// The chest's own name: "GOLD", "NONE".
std::string ChestName(int64_t chest);
/// The chest's own name, and nothing for no chest.
std::string ChestNameOrNone(int64_t chest);
/// "12 Spins".
std::string Spins(int64_t amount);
/// "x12 Toolbox".
std::string Toolboxes(int64_t amount);
/// The team tokens in the short form of their currency.
std::string ShortTeamTokens(int64_t amount);
} // namespace TournamentRewardTexts
