#pragma once

#include "data/profile/Upgrades.h"
#include "data/records/FbUserData.h"
#include "engine/base/Enum.h"

#include <memory>
#include <numeric>
#include <vector>

class Json;

NAMED_ENUM(AttackType, Default = 0, Revenge, Wanted, Friends, Attack);

/// The other player whom an attack or a raid hits.
class VictimUser : public FbUserData {
public:
    /// Target ids above this are the player's friends on the social network.
    static constexpr int FriendTargetIds = 4'000'000;

    using FbUserData::FbUserData;

    bool IsFacebookFriend() const { return TargetId > FriendTargetIds; }

    /// The Facebook id is read, but never written.
    Json ToJson() const;
    bool ReadJson(const Json& json);

    std::string Team;
    int TargetId = 0;
};

/// One size of attack on a victim: whether the shield holds, and what each shot brings.
struct AttackCategory {
    bool Shielded = false;
    std::vector<int64_t> Loots;
    int ShieldDamaged = 0;

    int64_t TotalLoot() const { return std::accumulate(Loots.begin(), Loots.end(), int64_t{0}); }

    /// "Loots" is an array or a text of numbers between commas; without it, "Loot" is the one shot.
    bool ReadJson(const Json& json);
    /// Writes nothing: the record goes one way, from the server.
    Json ToJson() const;
};

/// Everything an attack on this victim needs. A category whose key is missing stays null.
struct AttackData {
    bool IsFriend = false;
    std::shared_ptr<VictimUser> User;
    std::shared_ptr<Upgrades> Village;
    std::shared_ptr<AttackCategory> Small;
    std::shared_ptr<AttackCategory> Big;
    ::AttackType AttackType = ::AttackType::Default;
    std::string MarkerId = "-1";

    int64_t SmallLoot() const { return Small ? Small->TotalLoot() : 0; }
    int64_t BigLoot() const { return Big ? Big->TotalLoot() : 0; }

    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// A raid on this victim. `FinalLoot` is worked out from the "Raid" block when it is read.
struct RaidData {
    int64_t AvailableLoot = 0;
    bool IsFriend = false;
    std::shared_ptr<VictimUser> User;
    int64_t FinalLoot = 0;

    /// The block's base loot with its steps applied in order (`RaidCategory`). Without a block, or with one that is
    /// malformed and so not read, the raid brings nothing.
    static int64_t ComputeFinalLoot(const Json& raid);

    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// The other player whom the next attack or raid hits, as the server chose them. It reaches the game only in the
/// profile answers, under "Victims", and the game never writes it back.
class Victim {
public:
    std::shared_ptr<VictimUser> User;
    int64_t AvailableLoot = 0;
    std::shared_ptr<Upgrades> Village;
    std::shared_ptr<AttackCategory> SmallAttack;
    std::shared_ptr<AttackCategory> BigAttack;
    std::shared_ptr<AttackData> Attack;
    std::shared_ptr<RaidData> Raid;
    std::shared_ptr<RaidData> BonusRaid;
    std::vector<std::shared_ptr<VictimUser>> ExtraUsers;

    /// What stands in before the server has named anybody.
    static Victim InitialValueFactory();
    /// `village` when some of it is built, else a village of level 1 with five empty units.
    static std::shared_ptr<Upgrades> GetVillage(const std::shared_ptr<Upgrades>& village);
    static Upgrades DefaultVillage();

    /// Takes in what a fresher answer about the same victim holds.
    void Update(const Victim* other);

    bool ReadJson(const Json& json);
    Json ToJson() const;
};
