#pragma once

#include "core/collections/StringHash.h"
#include "data/records/Victim.h"
#include "engine/di/Service.h"
#include "game/attack/UpdateVictimRequest.h"

#include <optional>

class CurrencyAdjustmentService;
class EventQueue;
class IServer;
class Library;
class Random;
class TlFriendProvider;
class VictimOverrideService;

/// The slots that the attack screen lets the player shoot at, and the window that shows them.
struct VictimLocation {
    std::vector<StringHash> TargetableSlotIds;
    Ref<class AltAttackWindow> AltAttackWindow;

    bool operator==(const VictimLocation&) const = default;
};

/// Whom the next attack and raid go to: the parts of the server's `Victim`, and the two flags that the spins steer
/// them with.
class VictimProvider : public IVictimDataUpdated {
public:
    /// The batches end with no raid while this is set. The dealer sets it when a raid starts after a batch that
    /// ended with its forced raid; an energy deposit other than a spin's prize clears it.
    bool RaidBlock = false;
    /// The next raid goes to a large victim.
    bool LargeVictim = false;
    Upgrades CachedAttackVillage;
    VictimLocation CachedVictimLocation;

    /// An empty attack until the server has named a victim.
    const AttackData& GetAttackVictimData() const;
    /// The bonus raid while `LargeVictim` is set, else the regular one. A switch between the two is reported once.
    const RaidData& GetRaidVictimData();
    bool isLargeVictim() const { return LargeVictim; }
    void AddExtraUsers(std::vector<std::shared_ptr<VictimUser>>& buffer) const;

    /// Copies what the friend list knows of how the player stands with the victim.
    void UpdateVictimUserRelationship(const std::shared_ptr<VictimUser>& victimUser) const;
    void UpdateVictimUserRelationship(const std::vector<std::shared_ptr<VictimUser>>& users) const;

    /// Asks the server for that player as the victim.
    void GetVictim(const std::string& userId, int attackType, int attacksRemaining, IVictimDataUpdated* onUpdated);
    /// A failed request brings nothing, and the cached victim stays.
    void OnVictimDataUpdated(const std::shared_ptr<Victim>& data) override;
    /// The handlers of a request about a victim that the provider sends for itself.
    void OnRequestCompleted(const RequestAddress& address, const UpdateVictimRequestResult& victim) const;
    void OnRequestError(const RequestError& error) const;

    void SetAttackVillage(const std::shared_ptr<Upgrades>& village) { CachedAttackVillage = GetVictimVillage(village); }
    /// The village to show for an attacked player: a drawn one near the player's own level, at the given village's
    /// level when it has one.
    Upgrades GetVictimVillage(const std::shared_ptr<Upgrades>& village);

    /// One shot's loot, or with `index` -1 all of them; `reduce` passes each through the coin reducer.
    int64_t GetAttackLoot(const AttackCategory* category, bool reduce, int index) const;

private:
    Inject<CurrencyAdjustmentService> _coins;
    Inject<EventQueue> _eventQueue;
    Inject<TlFriendProvider> _friends;
    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<Random> _random;
    Inject<VictimOverrideService> _overrides;

    bool _doOnceLarge = true;
    bool _doOnceNormal = true;
};
