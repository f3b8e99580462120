/*
 * Gives the attack and raid data of the victim kept in the library, refreshes that victim from the
 * server, and makes up the village to show for an attack. LargeVictim chooses between the bonus
 * raid and the regular one on each read. An answer to GetVictim arrives through the callback that
 * the caller passed, and OnVictimDataUpdated merges it into the cached victim before it looks up
 * how the player stands with the users in it.
 */
#include "game/attack/VictimProvider.h"

#include "game/attack/overrides/VictimOverrideService.h"

#include "core/Saturating.h"
#include "data/Library.h"
#include "economy/CurrencyAdjustmentService.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "game/attack/overrides/VictimOverrideService.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/provider/TlFriendProvider.h"

REGISTER_SERVICE(VictimProvider);

namespace {

constexpr int VillageUnits = 5;

} // namespace

const AttackData& VictimProvider::GetAttackVictimData() const {
    // Static, so that the reference returned without a victim stays valid.
    static const AttackData none;
    const auto victim = _library->Get<Victim>();
    return victim && victim->Attack ? *victim->Attack : none;
}

const RaidData& VictimProvider::GetRaidVictimData() {
    static const RaidData none;
    const auto victim = _library->Get<Victim>();
    const std::shared_ptr<RaidData> raid = victim ? (LargeVictim ? victim->BonusRaid : victim->Raid) : nullptr;
    const int64_t available = raid ? raid->AvailableLoot : 0;
    // Each report arms the other one, so staying with the same kind of victim sends nothing more.
    // Both flags start set, so the first read reports whichever kind is current.
    if (LargeVictim && _doOnceLarge) {
        _eventQueue->Enqueue("raid-victim-change",
                             Json::Object({{"victimType", "LargeVictim"}, {"availableLoot", available}}));
        _doOnceLarge = false;
        _doOnceNormal = true;
    } else if (!LargeVictim && _doOnceNormal) {
        _eventQueue->Enqueue("raid-victim-change",
                             Json::Object({{"victimType", "NormalVictim"}, {"availableLoot", available}}));
        _doOnceNormal = false;
        _doOnceLarge = true;
    }
    return raid ? *raid : none;
}

void VictimProvider::AddExtraUsers(std::vector<std::shared_ptr<VictimUser>>& buffer) const {
    if (const auto victim = _library->Get<Victim>())
        buffer.insert(buffer.end(), victim->ExtraUsers.begin(), victim->ExtraUsers.end());
}

void VictimProvider::UpdateVictimUserRelationship(const std::shared_ptr<VictimUser>& victimUser) const {
    if (!victimUser)
        return;
    const auto known = _friends->GetUserData(victimUser->UserId(), victimUser->FbId);
    // A stranger in the friend list does not overwrite the relationship that the victim data
    // already has.
    if (known && known->Relationship != UserRelationshipStatus::Stranger)
        victimUser->Relationship = known->Relationship;
}

void VictimProvider::UpdateVictimUserRelationship(const std::vector<std::shared_ptr<VictimUser>>& users) const {
    for (const auto& user : users)
        UpdateVictimUserRelationship(user);
}

void VictimProvider::GetVictim(const std::string& userId, int attackType, int attacksRemaining,
                               IVictimDataUpdated* onUpdated) {
    std::vector<IVictimDataUpdated*> callbacks;
    // A null is left out here because the request calls its callbacks without a check.
    if (onUpdated)
        callbacks.push_back(onUpdated);
    _server->Send(Api::VictimSpec, UpdateVictimRequest(userId, attackType, attacksRemaining, std::move(callbacks)),
                  true);
}

void VictimProvider::OnVictimDataUpdated(const std::shared_ptr<Victim>& data) {
    if (!data)
        return;
    Log::Info("Victim data updated... ");
    // Only a victim already in the library is updated; without one, the answer is not stored here.
    if (const auto cached = _library->Get<Victim>())
        cached->Update(data.get());
    if (data->Attack)
        UpdateVictimUserRelationship(data->Attack->User);
    if (data->Raid)
        UpdateVictimUserRelationship(data->Raid->User);
    if (data->BonusRaid)
        UpdateVictimUserRelationship(data->BonusRaid->User);
    UpdateVictimUserRelationship(data->ExtraUsers);
}

void VictimProvider::OnRequestCompleted(const RequestAddress&, const UpdateVictimRequestResult&) const {
    Log::Info("Victim Updated");
}

void VictimProvider::OnRequestError(const RequestError& error) const {
    Log::Error("Victim Provider:: {}:{}", error.Code, error.Message);
}

Upgrades VictimProvider::GetVictimVillage(const std::shared_ptr<Upgrades>& village) {
    const auto own = _library->Get<Upgrades>();
    const int ownLevel = own ? own->VillageLevel : 0;
    // The spin before this one may say what the attacked village looks like.
    if (Upgrades fixed; _overrides->HasVillageOverrideData(fixed))
        return {.VillageLevel = std::max(ownLevel + fixed.VillageLevel, 0), .Units = fixed.Units};
    // Without a level of their own there is nothing to draw around, so the given village is used
    // as it is.
    if (ownLevel < 1)
        return village ? *village : Upgrades{};
    const int built = _random->Range(3, 6);
    // The highest damaged count does not exceed the lowest built one, so a unit that was not built
    // is not shown as damaged.
    const int damaged = _random->Range(0, 3);
    int level = _random->Range(std::max(ownLevel - 1, 1), ownLevel + 2);
    // Only the level is taken from the given village, 0 included; its units are still drawn.
    if (village && village->VillageLevel >= 0)
        level = village->VillageLevel;
    Upgrades drawn{.VillageLevel = level};
    // With 4 built and 2 damaged, units 0 to 3 get a level, unit 4 stays at 0, and units 0 and 1
    // are damaged.
    for (int unit = 0; unit < VillageUnits; ++unit)
        drawn.Units.push_back({.Level = unit < built ? _random->Range(1, 5) : 0, .Damaged = unit < damaged});
    return drawn;
}

int64_t VictimProvider::GetAttackLoot(const AttackCategory* category, bool reduce, int index) const {
    if (!category)
        return 0;
    const auto loot = [&](int64_t value) { return reduce ? _coins->ReduceCoinAmount(value) : value; };
    if (index == -1) {
        int64_t total = 0;
        // Each shot is reduced before it is added, so the total matches the shots asked for one by
        // one. The sum saturates and does not overflow.
        for (const int64_t value : category->Loots)
            total = Saturating::Add(total, loot(value));
        return total;
    }
    // An index outside the list pays 0. For loots of 100, 200 and 300 without reduction, index 1
    // gives 200, -1 gives 600 and 3 gives 0.
    return index >= 0 && index < static_cast<int>(category->Loots.size()) ? loot(category->Loots[index]) : 0;
}
