#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Json;
class JsonMapper;

/// One step from a raid's base loot to what it pays: '-' subtracts, '/' or ':' divides, 'x' multiplies, and any
/// other sign adds.
struct RaidMultiplier {
    char Type = '+';
    int64_t Value = 0;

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

/// What a raid on a victim can bring before the bet.
struct RaidCategory {
    int64_t BaseLoot = 0;
    std::vector<RaidMultiplier> Multipliers;
    /// Carried in the format, in pairs; nothing reads them.
    std::vector<std::vector<RaidMultiplier>> Alternatives;

    /// "Multipliers" is an array of strings and "Alternatives" one flat array.
    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// What a raid took, as it is reported to the server.
struct RaidResultData {
    int64_t Loot = 0;
    std::string TargetId;
    std::string FbName;
    std::string FbId;
    std::string UserId;
    /// Not sent.
    std::string WantedMarkerId;

    void Map(JsonMapper& m);
};

/// The bounds of a raid's loot at one bet value, which is the `ID`.
struct RaidLootCaps {
    int ID = 0;
    int Min = 0;
    int Max = 0;

    void Map(JsonMapper& m);
};
