#pragma once

#include "data/records/Victim.h"

#include <cstdint>
#include <string>

class JsonMapper;

/// A row of "AttackRewards", read by its place: what an attack dealt by a spin list brings at that village.
struct AttackRewardData {
    int ID = 0;
    int64_t LootShielded = 0;
    int64_t LootVictory = 0;

    void Map(JsonMapper& m);
};

/// A row of "LocalAttackLoot": the loot of the player's n-th attack, which is row n.
struct LocalAttackLoot {
    int ID = 0;
    int64_t Loot = 0;

    void Map(JsonMapper& m);
};

/// What the player's attack did, as it is reported to the server.
struct AttackResultData {
    int Unit = 0;
    int64_t Loot = 0;
    std::string Target;
    bool Shielded = false;
    std::string FbName;
    std::string FbId;
    ::AttackType AttackType = ::AttackType::Default;
    std::string UserId;
    std::string TargetId;
    std::string MarkerId;

    void Map(JsonMapper& m);
};
