#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Json;

/// One step from a raid's base loot to what it pays: '-' subtracts, '/' or ':' divides, 'x' multiplies, and any
/// other sign adds.
struct RaidMultiplier {
    char Type = '+';
    int64_t Value = 0;

    /// Loot stops at the ends of its field rather than wrapping round, and a division by 0 gives 0: a victim record
    /// from the server must not turn a raid's pay negative or stop the game.
    int64_t Apply(int64_t loot) const;
    /// Undoes `Apply`. Dividing by 0 gives back the loot unchanged.
    int64_t ReverseApply(int64_t loot) const;
    /// One of the five signs with a positive operand.
    bool ValidateMultiplierData() const;
    /// The sign, a space and the operand: "x 3".
    std::string ToString() const;
    /// Skips the character after the sign; two characters or fewer are ('+', 0), and an operand that is not a
    /// number is 0.
    static RaidMultiplier FromString(std::string_view text);

    bool operator==(const RaidMultiplier&) const = default;
};

/// What a raid on a victim can bring before the bet: the block "Raid" of a victim's raid, and what the spinner prices.
struct RaidCategory {
    int64_t BaseLoot = 0;
    std::vector<RaidMultiplier> Multipliers;
    /// Carried in the format, in pairs; nothing reads them.
    std::vector<std::vector<RaidMultiplier>> Alternatives;

    /// `loot` with every step applied in order.
    int64_t ApplyAll(int64_t loot) const;

    /// "Multipliers" is an array of strings and "Alternatives" one flat array. A step whose operand is not a whole
    /// number makes the block malformed: it is not read, and the answer is false.
    bool ReadJson(const Json& json);
    Json ToJson() const;
};
