#pragma once

#include "core/collections/StringHash.h"
#include "data/profile/PlayerSpinState.h"
#include "engine/di/Service.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinCalcResult.h"

#include <optional>
#include <unordered_map>
#include <vector>

class ConfigService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class EventQueue;
class EventService;
class IClock;
class Library;
class PlayerCurrencyService;
class SignalBus;
class SpinGeneratorNew;
class SpinRewardProvider;
class VictimProvider;
struct CoinsGainedSignal;
struct DepositedCurrency;
struct EventChangedSignal;
struct EnergyPurchasedSignal;
struct EventConfig;
struct EventSmallBatchSpinConfig;
struct EventSpinConfig;
struct EventState;
struct GameStats;
struct SpinBetChanged;
struct SpinExecuted;
struct SpinSignal;

/// The regular spinner's results. It deals them from batches, and asks the generator for the next batch under the
/// strategy in force: an event's while an event wants shaped spins (a festival's script, small batches, a point
/// target, a hard stage), else the paid strategy after a purchase of energy, else the free one.
///
/// Each strategy's progress is saved in `GameStats::PlayerSpinState`. As shipped no timed event runs, so only the
/// paid and free strategies are used, and the special energy event may add an energy spin to each batch.
class SpinProvider : public Owner, public IInitializable {
public:
    /// Energy since the last shield, after which a batch may have one.
    static constexpr int64_t ShieldWindow = 500;
    /// The event strategies start only with so much energy.
    static constexpr int64_t EventStrategyEnergy = 32;
    /// From so many spins on, a change to a bet above `BetLockIndex` keeps the pending batches, if the server says so.
    static constexpr int BetLockSpins = 70;
    static constexpr int BetLockIndex = 3;

    void Initialize() override;

    /// Nothing when no batch can be made.
    std::optional<SpinResult> GetNext();
    SpinStrategy GetActiveStrategy() const;
    /// The batch that is being dealt, if any.
    const SpinCalcResult* GetCurrentCalcResult() const;
    void StopSpinStrategy();
    void StopSpinStrategy(SpinStrategy strategy);
    /// The energy that a purchase brings on top. Nothing asks it.
    int64_t GetBonusEnergy(int64_t energyAcquired, bool isEnergyPack) const;
    bool CanInsertShield(const GameStats& stats) const;
    bool CanInsertEnergyFree(const GameStats& stats) const { return false; }

private:
    struct GenerationRequest {
        SpinGenerationRequest Request;
        SpinStrategy Strategy = SpinStrategy::None;
    };
    template <class Rule>
    struct CurrentRule {
        Rule Config;
        EventStageSlice Slice;
    };

    bool TryChangeEventStates();
    bool Recalculate();
    void InsertSpecialEnergySpin(SpinCalcResult& calc);
    void ReportBatch(const SpinCalcResult& calc, SpinStrategy strategy);
    std::optional<GenerationRequest> CreateSpinGenerationRequest();
    std::optional<SpinGenerationRequest> GetFestivalEventGeneration(PlayerSpinState& state);
    std::optional<SpinGenerationRequest> GetEventSmallBatchGenerator(PlayerSpinState& state);
    std::optional<SpinGenerationRequest> GetEventPointTargetRequest(PlayerSpinState& state);
    std::optional<SpinGenerationRequest> GetEventHardGenerator(PlayerSpinState& state);
    std::optional<SpinGenerationRequest> GetPaidCoinGeneration(PlayerSpinState& state);
    SpinGenerationRequest GetFreeCoinGeneration(PlayerSpinState& state);
    const std::vector<IconFestSpin>& SpinListOf(const StringHash& type);

    // The rules of the events that run.
    std::vector<std::pair<TlEventType, EventConfig>> EventConfigs();
    std::optional<EventStageSlice> ValidateGenerationRequirement(const EventState& state,
                                                                 const EventProgressRequirement& requirement);
    std::optional<CurrentRule<EventSpinConfig>> CurrentHardConfig();
    std::optional<CurrentRule<EventSmallBatchSpinConfig>> CurrentSmallBatchConfig();
    std::vector<CurrentRule<EventPointTargetSpinConfig>> CurrentPointTargetConfigs();
    bool CanStart(const PlayerSpinState& state, const EventStartRequirement& requirement) const;
    bool AnyStrategyShouldStart(PlayerSpinState& state);
    bool AnyStrategyOver(PlayerSpinState& state);
    /// What an event still needs of the points of its slice's end.
    double PointsToSliceEnd(TlEventType type, double relativeEnd);

    void InitializePaidDynamicSpinState(PlayerSpinState::PaidState& paid) const;
    void UpdateFreeState();
    void DiscardAndRecalculate();

    void OnSpin(const SpinSignal& signal);
    void OnSpinExecuted(const SpinExecuted& signal);
    void OnCurrencyDeposited(const DepositedCurrency& signal);
    void OnCoinsGained(const CoinsGainedSignal& signal);
    void OnEnergyPurchased(const EnergyPurchasedSignal& signal);
    void OnSpinBetChanged(const SpinBetChanged& signal);
    void OnEventChanged(const EventChangedSignal& signal);

    std::shared_ptr<GameStats> Stats() const;
    int64_t Energy() const;
    int Bet() const;
    int VillageLevel() const;

    Inject<VictimProvider> _victims;
    Inject<Library> _data;
    Inject<PlayerCurrencyService> _playerCurrency;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<EventService> _events;
    Inject<ConfigService> _config;
    Inject<SpinRewardProvider> _rewards;
    Inject<SignalBus> _signals;
    Inject<SpinGeneratorNew> _generator;
    Inject<EventQueue> _eventQueue;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<IClock> _clock;

    std::vector<SpinCalcResult> _spinCalculations;
    std::unordered_map<StringHash, std::vector<IconFestSpin>> _cachedSpinLists;
};
