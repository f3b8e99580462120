#pragma once

#include "engine/di/Service.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "shell/footer/FooterSources.h"
#include "ui/windows/ISectionScreens.h"

#include <cstdint>
#include <vector>

class CurrencyAdjustmentService;
class CurrencyTweens;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct DailySpinInfo;
struct DailySpinRewards;
struct GameSettingsSettings;

/// A spin of the daily wheel has started.
struct DailySpinSignal {};

/// The daily wheel: a free spin every 24 hours and up to five bought ones a day, which pay ten times as much. No
/// spin is random: the sectors come from the village level's row of "DailySpinRewards", and the sector that wins
/// from the next step of "DailySpinSequence", or from "DailySpinNotSeen" after a long time away. The window drives
/// the wheel through `WheelState`; the helper keeps the rules and the profile.
class DailySpinHelper final : public Owner, public IInitializable, public ISectionVisitor, public IDailySpinLock {
public:
    static constexpr int PremiumPurchaseDailyLimit = 5;
    static constexpr int PremiumRewardMultiply = 10;

    /// A development override of the winning sectors.
    struct DebugDailySpinOverride {
        bool Override = false;
        int RegularIndex = 0;
        int PremiumIndex = 0;
    };

    DebugDailySpinOverride DebugOverride;
    /// Where the wheel is to stop, in degrees.
    float WheelAngle = 0;
    /// A spin has started whose prize has not been collected.
    bool CanCollect = false;
    WheelSpinState WheelState = WheelSpinState::Idle;

    void Initialize() override;

    /// May the player spin now. Reading it while the free spin is due enables spinning in the profile.
    bool CanSpin();
    /// Tells the telemetry whether the daily spin can be taken, as its section comes to the front.
    void Arrived(UiBlueprintType screen) override;
    void SetCanSpin(bool canSpin);
    /// The coins of the next spin's prize.
    int64_t Reward();
    bool LevelLocked() const override;
    bool DailyButtonLocked() const;
    bool PremiumPurchaseLimitReached() const;
    /// The values that the wheel shows: the premium wheel's while the free spin is not due or a bought one waits.
    const std::vector<int64_t>& GetRewards(const DailySpinInfo& info) const;
    void SetSpinning();
    /// Reports the prize being collected.
    void CollectReward();
    /// Pays the prize and moves the sequence on.
    void FinishCollectingReward();
    bool IsDebugIndexInRange(int index, bool premium) const;

    void UpdateRewardList();
    std::shared_ptr<const DailySpinRewards> GetClosest(int lvl) const;
    void AdjustRewards(const std::vector<int64_t>& list, std::vector<int64_t>& adjustedRewards, bool premium) const;
    static int64_t RoundReward(int64_t reward);
    int GetNotSeenRewardIndex(const DailySpinInfo& spinInfo) const;

private:
    std::shared_ptr<DailySpinInfo> Info() const;
    int WinningSector(const DailySpinInfo& info) const;

    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<SignalBus> _signal;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;

    std::vector<int64_t> _regularRewards;
    std::vector<int64_t> _premiumRewards;
    std::vector<int> _regularSequence;
    std::vector<int> _premiumSequence;
    float _degreesPerSector = 0;
    int _dailyIndex = 0;
    int _premiumIndex = 0;
};
