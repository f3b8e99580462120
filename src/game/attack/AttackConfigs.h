#pragma once

#include "data/configs/DynamicConfigKey.h"

#include <cstdint>
#include <optional>
#include <vector>

class JsonMapper;
class Library;

struct AttackRaidValue {
    int Chapter = 0;
    int64_t AttackVictory = 0;
    int64_t AttackShielded = 0;
    int64_t RaidMax = 0;
    int64_t RaidMin = 0;

    void Map(JsonMapper& m);
};

/// The attacks' and raids' blocks of the dynamic settings.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<AttackRaidValue>> AttackRaidValues{"AttackRaidValues"};
inline constexpr DynamicConfigKey<float> LargeVictimCoef{"LargeVictimCoef"};
inline constexpr DynamicConfigKey<float> DoubleAttackCoef{"DoubleAttackCoef"};
} // namespace DynamicConfigKeys

/// The chapter's row of the attacks' and raids' values, or the last row when none is the chapter's; nothing while the
/// settings have no rows.
std::optional<AttackRaidValue> GetAttackRaidConfig(const Library& library, int chapterId);
