#pragma once

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

/// The player whom an attack or a raid goes to.
struct VictimUser {
    std::string UserId;
    std::string Name;
    bool IsFacebookFriend = false;
};

/// One size of attack on a victim: what each target in it would bring.
struct AttackCategory {
    std::vector<int64_t> Loot;
    bool Shielded = false;

    int64_t TotalLoot() const { return std::accumulate(Loot.begin(), Loot.end(), int64_t{0}); }
};

/// A victim, with a small and a big attack on them.
struct AttackData {
    VictimUser User;
    AttackCategory Small;
    AttackCategory Big;
};
