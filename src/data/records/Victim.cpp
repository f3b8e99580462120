/*
 * Reads the victim that the server chose, with the attack and the raids on them, into records held
 * by shared pointers. `Victim::ReadJson` goes down through `ReadHeld`, which leaves a pointer null
 * where the JSON has no object. Villages pass through `GetVillage`, so one that has been read is
 * never null. `Update` then merges a newer victim into the current one by sharing its records, not
 * by copying them.
 */
#include "data/records/Victim.h"

#include "data/records/RaidCategory.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

namespace {

// The result of `ReadJson` can be ignored, because the value is already known to be an object, the
// one thing that these readers refuse.
template <class T>
std::shared_ptr<T> ReadHeld(const Json& json, std::string_view key) {
    const Json* value = json.Find(key);
    if (!value || !value->IsObject())
        return nullptr;
    auto record = std::make_shared<T>();
    record->ReadJson(*value);
    return record;
}

} // namespace

bool VictimUser::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    *this = VictimUser(Trim(json["FbId"].TryString()));
    // The whole record has just been replaced by a fresh one, so nothing from an earlier read
    // remains. A blank name becomes the localized default, without the short id that
    // `LocalizedName` adds.
    const std::string& name = json["Name"].TryString();
    SetName(IsBlank(name) ? LocalizedDefaultName() : name);
    Team = json["Team"].TryString();
    TargetId = json["TargetId"].TryInt();
    // `SetUserId` keeps the letter case, unlike the constructor that takes an id.
    SetUserId(json["UserId"].TryString());
    VipExperience = json["Experience"].TryLong();
    PlayerExperience = json["PlayerExperience"].TryLong();
    AvatarBadgeId = json["AvatarId"].TryInt();
    return true;
}

Json VictimUser::ToJson() const {
    return Json::Object({{"Name", Name()},
                         {"Team", Team},
                         {"TargetId", TargetId},
                         {"UserId", UserId()},
                         {"Experience", VipExperience},
                         {"PlayerExperience", PlayerExperience},
                         {"AvatarId", AvatarBadgeId}});
}

bool AttackCategory::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    Shielded = json["Shielded"].TryBool();
    ShieldDamaged = json["ShieldDamaged"].TryInt();
    Loots.clear();
    // Both [10, 20] and "10, 20" give two shots, and a text entry that is not a number counts as
    // 0, so the number of shots is kept. An empty text gives no shots. "Loot" is looked at only
    // when the key "Loots" is absent.
    if (const Json* loots = json.Find("Loots")) {
        if (loots->IsArray())
            for (const Json& loot : loots->Items())
                Loots.push_back(loot.TryLong());
        else if (loots->IsString() && !loots->TryString().empty())
            for (const std::string_view loot : Split(loots->TryString(), ','))
                Loots.push_back(ParseLong(Trim(loot)).value_or(0));
    } else {
        Loots.push_back(json["Loot"].TryLong());
    }
    return true;
}

Json AttackCategory::ToJson() const {
    return Json::Object();
}

bool AttackData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    IsFriend = json["IsFriend"].TryBool();
    User = ReadHeld<VictimUser>(json, "User");
    Village = Victim::GetVillage(FromJson<std::shared_ptr<Upgrades>>(json["Village"]));
    Small = ReadHeld<AttackCategory>(json, "Attack");
    Big = ReadHeld<AttackCategory>(json, "BigAttack");
    return true;
}

Json AttackData::ToJson() const {
    return Json::Object();
}

int64_t RaidData::ComputeFinalLoot(const Json& raid) {
    RaidCategory category;
    // A base of 100 with the steps "x 3" and "- 50" pays 250.
    return category.ReadJson(raid) ? category.ApplyAll(category.BaseLoot) : 0;
}

bool RaidData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    AvailableLoot = json["AvailableLoot"].TryLong();
    IsFriend = json["IsFriend"].TryBool();
    User = ReadHeld<VictimUser>(json, "User");
    FinalLoot = ComputeFinalLoot(json["Raid"]);
    return true;
}

Json RaidData::ToJson() const {
    return Json::Object();
}

Upgrades Victim::DefaultVillage() {
    return {.VillageLevel = 1, .Units = std::vector<UnitState>(5)};
}

std::shared_ptr<Upgrades> Victim::GetVillage(const std::shared_ptr<Upgrades>& village) {
    // At least two units must be above level 0: levels 1, 0, 0, 0, 0 give the default village,
    // while 1, 1, 0, 0, 0 are kept. A village that is kept is returned as the same object.
    const bool valid = village && village->VillageLevel >= 0 &&
                       std::ranges::count_if(village->Units, [](const UnitState& unit) { return unit.Level > 0; }) > 1;
    return valid ? village : std::make_shared<Upgrades>(DefaultVillage());
}

// Fills only the nested records, so that attack and raid can be used at once; the victim's own
// `User`, `Village` and attack sizes stay null.
Victim Victim::InitialValueFactory() {
    Victim victim;
    victim.Attack = std::make_shared<AttackData>();
    victim.Attack->User = std::make_shared<VictimUser>();
    victim.Attack->Small = std::make_shared<AttackCategory>();
    victim.Attack->Big = std::make_shared<AttackCategory>();
    victim.Attack->Village = std::make_shared<Upgrades>(DefaultVillage());
    victim.Raid = std::make_shared<RaidData>();
    victim.Raid->User = std::make_shared<VictimUser>();
    victim.BonusRaid = std::make_shared<RaidData>();
    victim.BonusRaid->User = std::make_shared<VictimUser>();
    return victim;
}

// Null parts of `other` leave the current ones alone. The attack is changed in place, so every
// holder of that `AttackData` sees the new parts. Raids, available loot and extra users are not
// touched.
void Victim::Update(const Victim* other) {
    if (!other)
        return;
    if (!Attack)
        Attack = std::make_shared<AttackData>();
    if (other->User)
        Attack->User = other->User;
    if (other->Village)
        Attack->Village = other->Village;
    if (other->SmallAttack)
        Attack->Small = other->SmallAttack;
    if (other->BigAttack)
        Attack->Big = other->BigAttack;
    // Comes last, because a complete attack replaces the one put together above. Its user tells it
    // from a plain category read under the same key.
    if (other->Attack && other->Attack->User)
        Attack = other->Attack;
}

bool Victim::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    User = ReadHeld<VictimUser>(json, "User");
    AvailableLoot = json["AvailableLoot"].TryLong();
    Village = GetVillage(FromJson<std::shared_ptr<Upgrades>>(json["Village"]));
    SmallAttack = ReadHeld<AttackCategory>(json, "Attack");
    BigAttack = ReadHeld<AttackCategory>(json, "BigAttack");
    // "Attack" is read twice, as a category above and as a complete attack here. Both are filled
    // whenever the value is an object, and `Update` picks between them.
    Attack = ReadHeld<AttackData>(json, "Attack");
    Raid = ReadHeld<RaidData>(json, "RegularRaid");
    BonusRaid = ReadHeld<RaidData>(json, "BonusRaid");
    ExtraUsers.clear();
    // Entries that are not objects are skipped.
    if (const Json* users = json.Find("DisplayUsers"); users && users->IsArray())
        for (const Json& user : users->Items())
            if (auto extra = std::make_shared<VictimUser>(); extra->ReadJson(user))
                ExtraUsers.push_back(std::move(extra));
    return true;
}

Json Victim::ToJson() const {
    Json json = Json::Object({{"User", User ? User->ToJson() : Json()}, {"AvailableLoot", AvailableLoot}});
    json.Set("Village", ::ToJson(Village));
    // Empty objects keep these keys present, so reading them back gives default records and not
    // null.
    for (const char* key : {"Attack", "BigAttack", "RegularRaid", "BonusRaid"})
        json.Set(key, Json::Object());
    return json;
}
