#pragma once

#include "commerce/vip/VipRecords.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "social/friends/views/VipFrames.h"

#include <map>
#include <optional>

class CurrencyAdjustmentService;
class CurrencyTweens;
class DataLoader;
class EventQueue;
class InteractionMutex;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class SignalBus;
class UiOrchestrator;
enum class CurrencyType;

/// The levels passed and paid in one popup.
struct VipLevelUpData {
    int PreviousLevel = 0;
    int CurrentLevel = 0;
    /// What they paid, by currency.
    std::map<CurrencyType, int64_t> Rewards;
};

/// Turns VIP experience into levels and frames for every player the game shows, counts the header's bar up, and
/// pays the player's new levels.
class VipExperienceService final : public Owner, public IInitializable, public IVipLevels {
public:
    using Row = std::shared_ptr<const VipExperienceData>;

    void Initialize() override {}

    /// Null below the first row.
    Row GetVipExperienceData(int64_t experience) const;
    Row GetVipExperienceDataByLevel(int level) const;
    std::optional<Look> LookOf(int64_t vipExperience) const override;
    int GetMaxVipLevel() const;
    Row GetClaimedLevelData() const;
    bool IsMaxLevel() const;
    std::optional<int64_t> GetNextVipLevelExperience() const;
    bool IsNewFrameUnlocked(int currentLevel, int previousLevel) const;
    void AddVipExperience(int64_t amount);

    /// A level above the claimed one is reached. Unless only asked, its rewards are paid together with the claim,
    /// and the popup shows them.
    bool TryShowVipLevelUp(bool dontShowJustTell);
    bool TryAnimateVipExperience();
    /// The rewards of the levels after `previousLevel` up to `currentLevel`, scaled as coins are.
    std::map<CurrencyType, int64_t> GetRewards(int previousLevel, int currentLevel) const;

private:
    void OnAnimatedNow(bool animating);

    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<CurrencyTweens> _tweens;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _events;
    Inject<SignalBus> _signal;
    Inject<DataLoader> _dataLoader;
    Inject<InteractionMutex> _mutex;
    Inject<MainMechanicService> _mainMechanic;
    bool _listening = false;
};
