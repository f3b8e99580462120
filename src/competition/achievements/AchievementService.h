#pragma once

#include "data/kinds/AchievementType.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/footer/FooterSources.h"

#include <cstdint>
#include <memory>
#include <vector>

class ConfigManifestService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct AchievementsCache;
struct AchievementsData;
struct IncrementAchievementSignal;

/// The lifetime achievements: a counter for each kind, and a ladder of stages that are claimed one after another.
/// A stage is claimable once the counter reaches its amount; claiming never resets the counter. The first three
/// stages open first, the fourth and fifth once three are claimed. Before the profile has loaded there are no
/// counters: increments are dropped, and nothing is claimable.
class AchievementService final : public Owner, public IInitializable, public IAchievementNews {
public:
    void Initialize() override;

    /// Binds the counters to the loaded profile's record.
    void GetCache();
    /// Tickets are not counted this way: their counter follows the balance.
    void Increment(AchievementType type, int64_t amount);
    /// Pays the current stage of that kind and moves on to the next; false when nothing is claimable.
    bool CollectReward(AchievementType type);
    bool CanClaim(AchievementType type) const;
    /// How many stages are open: 3, then 5 once three are claimed; -1 for a kind without a counter.
    int MaxStage(AchievementType type) const;
    /// The stages claimed, which is the index of the stage aimed at; -1 for a kind without a counter.
    int CurrentStage(AchievementType type) const;
    int64_t CurrentAmount(AchievementType type) const;
    /// The configured kinds that the window lists: all but Invite and DoubleRaid.
    std::vector<std::shared_ptr<AchievementsData>> GetAchievementList() const;
    int UnclaimedAchievements() const override;
    std::vector<int> UnclaimedAchievementList() const;
    /// Whether the stage now aimed at has been announced; a kind without a seen entry counts as announced.
    bool HasSeenPopup(AchievementType type) const;
    /// Marks the stage now aimed at as announced; false when it already was.
    bool SetSeenPopup(AchievementType type);
    void DebugSetAchievements(AchievementType type, int64_t amount);
    /// Forgets the banners that the notification window still meant to show.
    void OnAccountSwitch();

private:
    bool IsClaimable(const AchievementsData& row) const;
    std::shared_ptr<AchievementsData> Row(AchievementType type) const;
    void OnTicketsGained();
    void CheckNotificationData();

    Inject<Library> _data;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<ConfigManifestService> _configManifestService;
    /// The profile's own record; every change goes straight into it.
    std::shared_ptr<AchievementsCache> _cache;
};
