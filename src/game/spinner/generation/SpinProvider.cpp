/*
 * Deals the slot machine's spins one by one from a queue of batches, and has the generator make a
 * new batch when the queue runs out. Each batch belongs to one strategy, chosen from the event
 * slots and coin budgets in PlayerSpinState, which the rest of the code shares. Event progress
 * opens and closes the slots, while the signal handlers charge spent energy, deposits and gained
 * coins to the active budget. Budgets are read when a batch is requested, so a change reaches the
 * player with the next batch unless the queue is discarded first.
 */
#include "game/spinner/generation/SpinProvider.h"

#include "core/Saturating.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/records/SpinResultExtensions.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "events/core/EventService.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinnerConfigs.h"
#include "game/spinner/generation/DynamicSpinState.h"
#include "game/spinner/generation/SpinGeneratorNew.h"
#include "game/spinner/generation/SpinRewardProvider.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"

#include <algorithm>
#include <exception>

REGISTER_SERVICE(SpinProvider);

namespace {

// Upper limit of the count that OnSpinExecuted keeps and the point target request passes on.
constexpr int SpinsSinceTripleEventMax = 10;
/// How many free coins a player earns for each energy, before the village level.
constexpr int64_t FreeCoinsTarget = 110000;

} // namespace

void SpinProvider::Initialize() {
    // The budgets follow the player only through these handlers, so spins and deposits made before
    // this call are not counted.
    _signals->Subscribe<CoinsGainedSignal>(this, &SpinProvider::OnCoinsGained);
    _signals->Subscribe<SpinBetChanged>(this, &SpinProvider::OnSpinBetChanged);
    _signals->Subscribe<EventChangedSignal>(this, &SpinProvider::OnEventChanged);
    _signals->Subscribe<EnergyPurchasedSignal>(this, &SpinProvider::OnEnergyPurchased);
    _signals->Subscribe<SpinSignal>(this, &SpinProvider::OnSpin);
    _signals->Subscribe<SpinExecuted>(this, &SpinProvider::OnSpinExecuted);
    _signals->Subscribe<DepositedCurrency>(this, &SpinProvider::OnCurrencyDeposited);
}

// Dealing

std::optional<SpinResult> SpinProvider::GetNext() {
    // Used-up batches are dropped on the next call, not when their last spin is popped. Until then
    // GetCurrentCalcResult can still return the batch of the spin just dealt.
    std::erase_if(_spinCalculations, [](const SpinCalcResult& calc) { return calc.IsEmpty(); });
    // Spins still queued were made for the slots as they were, so a started or ended event throws
    // them away.
    if (TryChangeEventStates())
        _spinCalculations.clear();
    // When Recalculate fails it adds nothing, the loop below finds no spin and the caller gets
    // nullopt. That happens, for example, when the energy does not cover one bet.
    if (_spinCalculations.empty() || _spinCalculations.front().IsEmpty())
        Recalculate();
    for (SpinCalcResult& calc : _spinCalculations)
        if (const auto spin = calc.Pop())
            return spin;
    return std::nullopt;
}

// Names the strategy of the last batch that was generated. An event slot opened since then does
// not show here until Recalculate has made a batch for it.
SpinStrategy SpinProvider::GetActiveStrategy() const {
    const auto stats = Stats();
    return stats ? stats->PlayerSpinState.Active : SpinStrategy::None;
}

// The pointer leads into the queue, so do not keep it across a call that can add, drop or clear
// batches.
const SpinCalcResult* SpinProvider::GetCurrentCalcResult() const {
    return _spinCalculations.empty() ? nullptr : &_spinCalculations.front();
}

bool SpinProvider::TryChangeEventStates() {
    const auto stats = Stats();
    if (!stats)
        return false;
    // The ending check goes first, so a slot it frees can be taken by a new event in the same
    // call. Both results are stored before they are combined; a direct || would skip the start
    // check whenever something had ended.
    const bool over = AnyStrategyOver(stats->PlayerSpinState);
    const bool started = AnyStrategyShouldStart(stats->PlayerSpinState);
    return over || started;
}

bool SpinProvider::Recalculate() {
    // GetNext has done this already, but DiscardAndRecalculate comes here without it, and the
    // request must be built from slots that match the events' present progress.
    TryChangeEventStates();
    const auto request = CreateSpinGenerationRequest();
    if (!request)
        return false;
    // The limits are read again for each batch, so a changed config applies from the next one.
    // Without a config the generator keeps the limits it has.
    if (const auto config = _data->Get<DynamicConfig>())
        _generator->SetMaxBatchSizes(config->Get(DynamicConfigKeys::MaxBatchPaid),
                                     config->Get(DynamicConfigKeys::MaxBatchFree),
                                     config->Get(DynamicConfigKeys::OffensiveSpinsEnabled));
    auto calc = _generator->Generate(request->Request);
    if (!calc)
        return false;
    // Set only once a batch exists, so a failed generation leaves the former strategy in charge of
    // the budgets. The stats are known to be there, because CreateSpinGenerationRequest gives no
    // request without them.
    Stats()->PlayerSpinState.Active = request->Strategy;
    // Has to come before the report, which would otherwise describe the batch without its extra
    // spin.
    InsertSpecialEnergySpin(*calc);
    _spinCalculations.push_back(std::move(*calc));
    ReportBatch(_spinCalculations.back(), request->Strategy);
    return true;
}

void SpinProvider::InsertSpecialEnergySpin(SpinCalcResult& calc) {
    const auto index = _events->GetSpecialEnergySpinIndex();
    if (!index)
        return;
    std::vector<SpinResult>& spins = calc.NextSpins;
    // The spin is added, not swapped in, so the batch grows by one. In a batch of five, index 3
    // makes it the fourth spin, a negative index makes it the first, and 9 puts it at the end.
    const int at = std::max(*index, 0);
    if (at < std::ssize(spins)) {
        spins.insert(spins.begin() + at, SpinResult::Triple(SpinResultType::Energy));
        Log::Info("Inserted in: {}", at);
    } else {
        spins.push_back(SpinResult::Triple(SpinResultType::Energy));
        Log::Info("Inserted last: {}", spins.size());
    }
}

void SpinProvider::ReportBatch(const SpinCalcResult& calc, SpinStrategy strategy) {
    // The batch is already queued at this point. Catching the exception here keeps a failed report
    // from stopping the deal.
    try {
        const PlayerSpinState& state = Stats()->PlayerSpinState;
        // The form of the report depends on whether a paid budget exists, not on the strategy. An
        // event batch of a paying player is therefore reported with the paid figures, and the
        // strategy's name tells the two apart.
        if (const auto& paid = state.Paid) {
            DynamicSpinState report{paid->StartCoins,
                                    paid->StartEnergy,
                                    paid->RemainingCoins,
                                    paid->RemainingEnergy,
                                    paid->EnergyGiven,
                                    paid->EnergyToGive,
                                    calc,
                                    ToString(strategy),
                                    Bet()};
            _eventQueue->Enqueue("spin-gen-step", ToJson(report).ToText());
            return;
        }
        const PlayerSpinState::FreeState& free = state.Free;
        FreeDynamicSpinState report{.CoinsLeftToEarn = free.CoinsLeftToEarn,
                                    .TotalCoinsTarget = free.TotalCoinsTarget,
                                    .TotalEarnedCoins = free.TotalEarnedCoins,
                                    .EnergySpent = free.EnergySpent,
                                    .TargetCoinsPerEnergy = free.TargetCoinsPerEnergy,
                                    .LastTimeGaveEnergy = free.LastTimeGaveEnergy,
                                    .Spins = calc,
                                    .Strategy = ToString(strategy),
                                    .BetSize = Bet()};
        _eventQueue->Enqueue("spin-gen-free-step", ToJson(report).ToText());
    } catch (const std::exception& error) {
        Log::Warning("The batch could not be reported: {}", error.what());
    }
}

// Requests

std::optional<SpinProvider::GenerationRequest> SpinProvider::CreateSpinGenerationRequest() {
    const auto stats = Stats();
    // Below one bet there is no spin to pay for, so no strategy is asked.
    if (!stats || Energy() < Bet())
        return std::nullopt;
    PlayerSpinState& state = stats->PlayerSpinState;
    // The order of these checks is the priority of the strategies: an event slot that can make a
    // request goes before both coin budgets, and paid goes before free. A strategy passes its turn
    // by returning nullopt. The free one cannot pass, so from here on there is a request in each
    // case.
    if (auto request = GetFestivalEventGeneration(state))
        return GenerationRequest{std::move(*request), SpinStrategy::IconEventAdvanced};
    if (auto request = GetEventSmallBatchGenerator(state))
        return GenerationRequest{std::move(*request), SpinStrategy::EventSmallBatch};
    if (auto request = GetEventPointTargetRequest(state))
        return GenerationRequest{std::move(*request), SpinStrategy::EventLargeStage};
    if (auto request = GetEventHardGenerator(state))
        return GenerationRequest{std::move(*request), SpinStrategy::EventHard};
    if (auto request = GetPaidCoinGeneration(state))
        return GenerationRequest{std::move(*request), SpinStrategy::CoinsPaid};
    return GenerationRequest{GetFreeCoinGeneration(state), SpinStrategy::CoinsFree};
}

std::optional<SpinGenerationRequest> SpinProvider::GetFestivalEventGeneration(PlayerSpinState& state) {
    if (!state.FestivalState)
        return std::nullopt;
    const EventStageAddress address = state.FestivalState->Address;
    const auto points = _events->GetFestivalPoints(address.Type);
    const auto reward = _events->GetRewardConfig(address.Type, address.Stage);
    if (!points || !reward)
        return std::nullopt;
    const bool alternative = _events->IsEventAlternative(address.Type);
    // Without its spin list the festival has nothing to deal, so the next strategy has to.
    const auto& spins = SpinListOf(alternative ? IconFestSpin::Icon : IconFestSpin::Festival);
    if (spins.empty())
        return std::nullopt;
    // SpinIndex counts the spins executed while the festival slot is open and survives a change of
    // stage, so a new batch is requested from that position and not from the start. The points
    // needed are what is missing to the stage's reward: with a minimum of 500 and a progress of
    // 180, that is 320.
    SpinGenerationData::IconEventAdvanced parameters{
        .StartIndex = state.FestivalState->SpinIndex,
        .SpinBetValue = Bet(),
        .EnergyLeft = Energy(),
        .Spins = spins,
        .Points = alternative
                      ? SpinGenerationData::PointsEarning{points->OneSymbol, points->TwoSymbol, points->ThreeSymbol, 0}
                      : SpinGenerationData::PointsEarning{0, 0, points->ThreeSymbol, points->Attack},
        .PointsNeeded = reward->MinPoints - _events->GetEventProgress(address.Type),
        .FillerPointSpins = alternative ? IconFestSpinType::F1 | IconFestSpinType::F2 | IconFestSpinType::F3
                                        : IconFestSpinType::Offense | IconFestSpinType::F3};
    return SpinGenerationRequest{SpinGeneratorType::IconEventAdvanced, std::move(parameters)};
}

std::optional<SpinGenerationRequest> SpinProvider::GetEventSmallBatchGenerator(PlayerSpinState& state) {
    if (!state.EventSmallBatch || state.EventSmallBatch->Address.IsEmpty())
        return std::nullopt;
    // The slot stores only its slice, so the rule is looked up again by the present progress. An
    // empty config stands in when no rule applies.
    const auto current = CurrentSmallBatchConfig();
    const EventSmallBatchSpinConfig config = current ? current->Config : EventSmallBatchSpinConfig{{}, {}};
    const double toEnd = PointsToSliceEnd(state.EventSmallBatch->Address.Address.Type,
                                          config.Requirement.EventRequirement.RelativeProgressEnd);
    // Measures the energy against a quarter of the points left. With 400 points to go, 900 energy
    // gives 9 and a batch of that size, 300 energy gives 3 and falls to the random size below, and
    // 5000 energy is held at 20. A slice that is already passed makes the value negative, which
    // also ends in the random size.
    const double x = std::min(static_cast<double>(Saturating::Narrow<int>(Energy())) / (toEnd * 0.25), 20.0);
    if (x < 5.0)
        return SpinGenerationRequest{SpinGeneratorType::RandomSize,
                                     SpinGenerationData::SimpleRandom{config.Config, Energy(), Bet(), 0}};
    return SpinGenerationRequest{SpinGeneratorType::DefinedSize,
                                 SpinGenerationData::DefinedSize{Saturating::Narrow<int>(Saturating::Truncate(x))}};
}

std::optional<SpinGenerationRequest> SpinProvider::GetEventPointTargetRequest(PlayerSpinState& state) {
    if (!state.EventPoint || state.EventPoint->Address.IsEmpty())
        return std::nullopt;
    const TlEventType type = state.EventPoint->Address.Address.Type;
    const auto points = _events->GetFestivalPoints(type);
    if (!points)
        return std::nullopt;
    // A recommended size of 0 is taken as a slot whose config is not filled in. The first rule in
    // force is then stored in the slot, so later requests use it without another lookup.
    if (state.EventPoint->Config.Config.RecommendedBatchSize == 0) {
        const auto current = CurrentPointTargetConfigs();
        if (current.empty())
            return std::nullopt;
        state.EventPoint->Config = current.front().Config;
    }
    const EventPointTargetSpinConfig& config = state.EventPoint->Config;
    // The points are cut to a whole number: a slice ending at 0.5 of 1000 with a progress of 320
    // leaves 180.
    const int pointsToEarn = Saturating::Narrow<int>(
        Saturating::Truncate(PointsToSliceEnd(type, config.Requirement.EventRequirement.RelativeProgressEnd)));
    // Progress past the slice's end leaves nothing to aim for, so the next strategy gets its turn.
    // Exactly 0 points still makes a request.
    if (pointsToEarn < 0)
        return std::nullopt;
    return SpinGenerationRequest{SpinGeneratorType::EventPointTarget,
                                 SpinGenerationData::EventPoints{config.Config, Energy(), Bet(), pointsToEarn, *points,
                                                                 Stats()->SpinResultHistory.SpinsSinceTripleEvent}};
}

std::optional<SpinGenerationRequest> SpinProvider::GetEventHardGenerator(PlayerSpinState& state) {
    if (!state.EventHard || state.EventHard->Address.IsEmpty())
        return std::nullopt;
    // Without a rule in force the request goes out with a default config and does not pass its
    // turn. An open hard slot thus stays ahead of the coin strategies until AnyStrategyOver or
    // OnSpin clears it.
    const auto current = CurrentHardConfig();
    return SpinGenerationRequest{
        SpinGeneratorType::RandomSize,
        SpinGenerationData::SimpleRandom{current ? current->Config.Config : EventSpinConfig::ConfigData{}, Energy(),
                                         Bet(), 0}};
}

std::optional<SpinGenerationRequest> SpinProvider::GetPaidCoinGeneration(PlayerSpinState& state) {
    if (!state.Paid)
        return std::nullopt;
    const int villageLevel = VillageLevel();
    // The energy is the player's real balance, while the coins come from the paid budget. That
    // budget is not held at zero, so RemainingCoins can be negative here.
    return SpinGenerationRequest{SpinGeneratorType::CoinsPaid,
                                 SpinGenerationData::CoinsPaid{.RaidBlock = _victims->RaidBlock,
                                                               .CanInsertEnergy = false,
                                                               .CanInsertShield = CanInsertShield(*Stats()),
                                                               .VillageLevel = villageLevel,
                                                               .Rewards = _rewards->GetSpinRewardSettings(villageLevel),
                                                               .EnergyLeft = Energy(),
                                                               .SpinBetValue = Bet(),
                                                               .RemainingCoins = state.Paid->RemainingCoins,
                                                               .EnergyToGive = 0}};
}

SpinGenerationRequest SpinProvider::GetFreeCoinGeneration(PlayerSpinState& state) {
    const int villageLevel = VillageLevel();
    // The amount to earn goes in as CoinsLeftToEarn alone, with both target fields at 0. It is
    // negative once the player has gained more than the free budget held.
    return {SpinGeneratorType::CoinsFree,
            SpinGenerationData::CoinsFree{.VillageLevel = villageLevel,
                                          .EnergyRemaining = Energy(),
                                          .SpinBetValue = Bet(),
                                          .RemainingCoins = state.Free.CoinsLeftToEarn,
                                          .SpinRewardSettings = _rewards->GetSpinRewardSettings(villageLevel),
                                          .CanInsertShield = CanInsertShield(*Stats()),
                                          .CanInsertEnergy = false,
                                          .RaidBlock = _victims->RaidBlock,
                                          .TargetCoinsPerEnergy = 0,
                                          .TotalCoinsTarget = 0}};
}

const std::vector<IconFestSpin>& SpinProvider::SpinListOf(const StringHash& type) {
    const auto cached = _cachedSpinLists.find(type);
    if (cached != _cachedSpinLists.end())
        return cached->second;
    // The entry is created before the rows are searched, so a type without rows is cached as an
    // empty list and not searched again. A cached list keeps the rows it was built from, even if
    // the library gets others later.
    std::vector<IconFestSpin>& list = _cachedSpinLists[type];
    for (const auto& row : _data->GetAll<IconFestSpin>())
        if (row->Type == type)
            list.push_back(*row);
    return list;
}

// The events' rules

double SpinProvider::PointsToSliceEnd(TlEventType type, double relativeEnd) {
    // Turns a relative end into points still missing. With an end of 0.75, a maximum of 400 and a
    // progress of 250, the result is 50; past the end it is negative. Fractions are kept, and
    // callers that need whole points cut them off themselves.
    return relativeEnd * _events->GetMaxProgress(type) - _events->GetEventProgress(type);
}

// Pairs the active events with their spin rules and leaves out events that have no such data. The
// order of the active events is kept, and it matters: the lookups below prefer the first event
// that has a matching rule.
std::vector<std::pair<TlEventType, EventConfig>> SpinProvider::EventConfigs() {
    std::vector<std::pair<TlEventType, EventConfig>> configs;
    std::vector<TlEventType> active;
    _events->GetActiveEvents(active);
    for (const TlEventType type : active)
        if (const auto* addOn = _events->GetAdditionalDataTyped<EventAddOnData>(type))
            configs.emplace_back(type, addOn->Configs);
    return configs;
}

std::optional<EventStageSlice>
SpinProvider::ValidateGenerationRequirement(const EventState& state, const EventProgressRequirement& requirement) {
    const int max = _events->GetMaxProgress(state.Type);
    // A maximum of 0 must be caught before the division below.
    if (max == 0 || state.Stage != requirement.EventStage)
        return std::nullopt;
    // The cast keeps the division from cutting each partial progress to 0.
    const double ratio = static_cast<double>(state.Progress) / max;
    // The start belongs to the slice and the end does not, so neighbouring slices never both
    // match. With a maximum of 200, a slice from 0.25 to 0.5 holds from 50 to 99 points, and 100
    // already falls to the next one.
    if (ratio < requirement.RelativeProgress || ratio >= requirement.RelativeProgressEnd)
        return std::nullopt;
    return EventStageSlice{{state.Type, state.Stage}, requirement.RelativeProgress, requirement.RelativeProgressEnd};
}

// Returns the first rule whose stage and slice fit the present progress, by order of events and
// then of rules. Nothing is remembered between calls, so the answer can change after any gain of
// event points.
std::optional<SpinProvider::CurrentRule<EventSpinConfig>> SpinProvider::CurrentHardConfig() {
    for (const auto& [type, config] : EventConfigs()) {
        const auto state = _events->GetEventState(type);
        if (!state || _events->GetMaxProgress(type) == 0)
            continue;
        for (const EventSpinConfig& rule : config.SpinConfigs)
            if (const auto slice = ValidateGenerationRequirement(*state, rule.Requirement.EventRequirement))
                return CurrentRule<EventSpinConfig>{rule, *slice};
    }
    return std::nullopt;
}

// Picks like CurrentHardConfig, from the small batch rules. ValidateGenerationRequirement turns
// down events with a maximum of 0, so the loop needs no check of its own.
std::optional<SpinProvider::CurrentRule<EventSmallBatchSpinConfig>> SpinProvider::CurrentSmallBatchConfig() {
    for (const auto& [type, config] : EventConfigs()) {
        const auto state = _events->GetEventState(type);
        if (!state)
            continue;
        for (const EventSmallBatchSpinConfig& rule : config.EventSmallBatch)
            if (const auto slice = ValidateGenerationRequirement(*state, rule.Requirement.EventRequirement))
                return CurrentRule<EventSmallBatchSpinConfig>{rule, *slice};
    }
    return std::nullopt;
}

// Collects each match where the other two lookups stop at the first. AnyStrategyShouldStart can
// thus pass over a rule whose start requirement fails and try the next one.
std::vector<SpinProvider::CurrentRule<EventPointTargetSpinConfig>> SpinProvider::CurrentPointTargetConfigs() {
    std::vector<CurrentRule<EventPointTargetSpinConfig>> rules;
    for (const auto& [type, config] : EventConfigs()) {
        const auto state = _events->GetEventState(type);
        if (!state)
            continue;
        for (const EventPointTargetSpinConfig& rule : config.EventPointConfigs)
            if (const auto slice = ValidateGenerationRequirement(*state, rule.Requirement.EventRequirement))
                rules.push_back({rule, *slice});
    }
    return rules;
}

bool SpinProvider::CanStart(const PlayerSpinState& state, const EventStartRequirement& requirement) const {
    const int64_t energy = Energy();
    // A limit below 1 means no limit. The minimum itself is still too little, while the maximum is
    // allowed: limits of 100 and 500 let a strategy start from 101 to 500 energy.
    if (requirement.EnergyAmountMin >= 1 && energy <= requirement.EnergyAmountMin)
        return false;
    if (requirement.EnergyAmountMax >= 1 && energy > requirement.EnergyAmountMax)
        return false;
    // Whoever has a paid budget counts as paying, and the rule says which of the two groups it is
    // open to.
    return state.Paid ? requirement.IsPaid : requirement.IsFree;
}

bool SpinProvider::AnyStrategyShouldStart(PlayerSpinState& state) {
    if (const auto festival = _events->GetActiveOldFestival()) {
        // While an old festival is active no other event strategy can start, whether its slot is
        // new or already open. Reporting false for an open slot keeps GetNext from clearing the
        // queue on each spin.
        if (state.FestivalState)
            return false;
        state.FestivalState = PlayerSpinState::FestivalEventState{{festival->Type, festival->Stage}, 0};
        return true;
    }
    if (Energy() < EventStrategyEnergy)
        return false;

    bool changed = false;
    // A slot is replaced only when the slice differs. The same slice counts as no change,
    // otherwise each call would void the queued spins. There is no return here, so one of the
    // strategies below can start in the same call, and it then goes ahead of the hard one when the
    // request is built.
    if (const auto hard = CurrentHardConfig(); hard &&
                                               CanStart(state, hard->Config.Requirement.EventStartRequirement) &&
                                               (!state.EventHard || state.EventHard->Address != hard->Slice)) {
        state.EventHard = PlayerSpinState::EventState{hard->Slice};
        changed = true;
    }
    if (const auto small = CurrentSmallBatchConfig();
        small && CanStart(state, small->Config.Requirement.EventStartRequirement) &&
        (!state.EventSmallBatch || state.EventSmallBatch->Address != small->Slice)) {
        state.EventSmallBatch = PlayerSpinState::EventSmallBatchState{small->Slice};
        // Returning here leaves the point target for a later call.
        return true;
    }
    const auto targets = CurrentPointTargetConfigs();
    const auto target = std::ranges::find_if(targets, [&](const CurrentRule<EventPointTargetSpinConfig>& rule) {
        return CanStart(state, rule.Config.Requirement.EventStartRequirement);
    });
    if (target == targets.end())
        return changed;
    // This compares by overlap, not by equality: a slice that shares part of its range with the
    // running one does not restart the strategy or replace its config.
    if (!state.EventPoint || !state.EventPoint->Address.Overlaps(target->Slice)) {
        state.EventPoint = PlayerSpinState::EventPointState{target->Config, target->Slice};
        return true;
    }
    return changed;
}

bool SpinProvider::AnyStrategyOver(PlayerSpinState& state) {
    bool changed = false;
    if (state.FestivalState) {
        const TlEventType type = state.FestivalState->Address.Type;
        if (const auto festival = _events->GetEventState(type); !festival) {
            state.FestivalState.reset();
            changed = true;
        } else if (festival->Stage != state.FestivalState->Address.Stage) {
            // A new stage moves the address only. SpinIndex stays, so the festival's spins go on
            // from where they were.
            state.FestivalState->Address = {type, festival->Stage};
            changed = true;
        }
    }
    if (state.EventHard && (!CurrentHardConfig() || !_events->IsEventSliceActive(state.EventHard->Address))) {
        // Cleared directly, because StopSpinStrategy does nothing for the hard strategy. The coin
        // budgets stay as they are.
        state.EventHard.reset();
        changed = true;
    }
    if (state.EventSmallBatch &&
        (!CurrentSmallBatchConfig() || !_events->IsEventSliceActive(state.EventSmallBatch->Address))) {
        // Goes through StopSpinStrategy so that the coin budget is renewed along with the slot.
        StopSpinStrategy(SpinStrategy::EventSmallBatch);
        changed = true;
    }
    // No rule has to be in force here, unlike for the two slots above, because this slot carries
    // its own config.
    if (state.EventPoint && !_events->IsEventSliceActive(state.EventPoint->Address)) {
        StopSpinStrategy(SpinStrategy::EventLargeStage);
        changed = true;
    }
    return changed;
}

// The strategies' budgets

void SpinProvider::StopSpinStrategy() {
    StopSpinStrategy(GetActiveStrategy());
}

void SpinProvider::StopSpinStrategy(SpinStrategy strategy) {
    const auto stats = Stats();
    if (!stats)
        return;
    // Ends an event strategy and then sets up the coin budget anew from the present energy. This
    // is needed because spins and coins are not charged to the budgets while an event strategy is
    // active, so the old figures no longer match the player. Strategies that fall to the default
    // case change nothing.
    PlayerSpinState& state = stats->PlayerSpinState;
    switch (strategy) {
    case SpinStrategy::EventSmallBatch: state.EventSmallBatch.reset(); break;
    case SpinStrategy::EventLargeStage: state.EventPoint.reset(); break;
    case SpinStrategy::CoinsFree: return UpdateFreeState();
    default: return;
    }
    if (state.Paid)
        InitializePaidDynamicSpinState(*state.Paid);
    else
        UpdateFreeState();
}

void SpinProvider::InitializePaidDynamicSpinState(PlayerSpinState::PaidState& paid) const {
    const int64_t energy = Energy();
    // The whole energy balance is priced at the paid rate, including energy the player had before
    // buying. At 20000 coins for each energy, 300 energy makes a budget of 6000000.
    paid.RemainingCoins = paid.StartCoins = Saturating::Multiply(_rewards->GetCoinsPerEnergyPaid(), energy);
    paid.RemainingEnergy = paid.StartEnergy = energy;
    paid.EnergyToGive = std::max<int64_t>(paid.EnergyToGive - paid.EnergyGiven, 0);
}

void SpinProvider::UpdateFreeState() {
    const auto stats = Stats();
    if (!stats)
        return;
    PlayerSpinState::FreeState& free = stats->PlayerSpinState.Free;
    free.TargetCoinsPerEnergy = _rewards->GetCoinsPerEnergy("free", FreeCoinsTarget);
    // The amount is set, not added to, so a surplus or a debt from earlier spins is forgotten. At
    // 2000 coins for each energy, 50 energy leaves 100000 to earn. The running totals of the free
    // state are not touched.
    free.CoinsLeftToEarn = Saturating::Multiply(free.TargetCoinsPerEnergy, Energy());
}

int64_t SpinProvider::GetBonusEnergy(int64_t energyAcquired, bool isEnergyPack) const {
    // Stays 0 when the config is missing, which means no bonus.
    double coefficient = 0;
    if (isEnergyPack) {
        // The upper limits are inclusive, and the coefficient applies to the whole amount, not
        // step by step. A pack of 500 uses Coef2, so at 0.2 it brings 100, while 501 already uses
        // Coef3. Fractions of energy are cut off at the end.
        if (const auto pack = _config->GetBonusSpinsPackConfig())
            coefficient = energyAcquired <= 200    ? pack->Coef1
                          : energyAcquired <= 500  ? pack->Coef2
                          : energyAcquired <= 900  ? pack->Coef3
                          : energyAcquired <= 1500 ? pack->Coef4
                          : energyAcquired <= 2000 ? pack->Coef5
                                                   : pack->Coef6;
    } else if (const auto bonus = _config->GetBonusSpinsConfig()) {
        coefficient = energyAcquired <= 1000   ? bonus->Coef1
                      : energyAcquired <= 2000 ? bonus->Coef2
                      : energyAcquired <= 3000 ? bonus->Coef3
                                               : bonus->Coef4;
    }
    return Saturating::Truncate(coefficient * static_cast<double>(energyAcquired));
}

bool SpinProvider::CanInsertShield(const GameStats& stats) const {
    // OnSpin adds each bet to this window, and OnSpinExecuted clears it when a shield comes up.
    // Shields are thus spaced by the energy spent, so a high bet reaches the limit in fewer spins.
    return stats.SpinResultHistory.EnergyMoreThan(ShieldWindow);
}

void SpinProvider::DiscardAndRecalculate() {
    _spinCalculations.clear();
    // Only the free budget is renewed for the present energy; the paid one keeps what has been
    // charged to it. If Recalculate then fails, the queue stays empty and GetNext tries again.
    if (GetActiveStrategy() == SpinStrategy::CoinsFree)
        UpdateFreeState();
    Recalculate();
}

// What the player does

void SpinProvider::OnSpin(const SpinSignal&) {
    const auto stats = Stats();
    if (!stats)
        return;
    const int bet = Bet();
    stats->SpinResultHistory.EnergySpent(bet, ShieldWindow);
    PlayerSpinState& state = stats->PlayerSpinState;
    switch (state.Active) {
    case SpinStrategy::CoinsPaid:
        // Active keeps its value after the budget ends, until a new batch is made, so the
        // remaining spins of a paid batch can arrive here without a budget.
        if (state.Paid) {
            state.Paid->RemainingEnergy -= bet;
            // The budget ends as soon as it cannot cover another bet. With 25 energy left and a
            // bet of 10, it goes to 15, then to 5, and is closed.
            if (state.Paid->RemainingEnergy < bet) {
                // The report has to be written before the reset, since it reads the budget.
                _eventQueue->Enqueue("spin-gen-end", ToJson(*state.Paid).ToText());
                state.Paid.reset();
            }
        }
        break;
    case SpinStrategy::EventHard:
        // The event strategies have no energy budget of their own, so the player's real balance
        // decides when they end.
        if (Energy() < bet)
            state.EventHard.reset();
        break;
    case SpinStrategy::EventLargeStage:
    case SpinStrategy::EventSmallBatch:
        if (Energy() < bet)
            StopSpinStrategy(state.Active);
        break;
    default: break;
    }
}

void SpinProvider::OnSpinExecuted(const SpinExecuted& signal) {
    const auto stats = Stats();
    if (!stats)
        return;
    SpinResultHistory& history = stats->SpinResultHistory;
    PlayerSpinState& state = stats->PlayerSpinState;
    // Starts the wait for the next shield again, whichever strategy dealt this one.
    if (SpinResultExtensions::IsShield(signal.Result))
        history.ClearEnergy(ShieldWindow, ShieldWindow);
    if (state.FestivalState)
        ++state.FestivalState->SpinIndex;
    // A triple sets the count back to 0, and other spins raise it until it rests at its maximum: 9
    // becomes 10, and 10 stays 10.
    if (SpinResult::Similar(signal.Result, SpinResult::Triple(SpinResultType::Festival)))
        history.SpinsSinceTripleEvent = 0;
    else
        history.SpinsSinceTripleEvent = std::min(history.SpinsSinceTripleEvent + 1, SpinsSinceTripleEventMax);
    if (state.Active == SpinStrategy::CoinsFree)
        state.Free.EnergySpent += Bet();
}

void SpinProvider::OnCurrencyDeposited(const DepositedCurrency& signal) {
    const PlayerCurrency& currency = signal.Operation.Currency;
    const std::string& context = signal.Operation.Context.Context;
    const auto stats = Stats();
    // Nothing below concerns other currencies, and amounts under 1 must not reach the budgets.
    if (currency.Type != CurrencyType::Energy || currency.Count < 1 || !stats)
        return;
    // Energy from any source other than a spin's own reward allows raids in the coin batches
    // again, starting with the next request.
    if (context != CurrencyOperationContext::SpinRewardContext)
        _victims->RaidBlock = false;
    PlayerSpinState& state = stats->PlayerSpinState;
    if (context == CurrencyOperationContext::SpinRewardContext ||
        context == CurrencyOperationContext::SOCIAL_EVENT_DAILY_REWARD) {
        const DateTime now = _clock->UtcNow();
        // Stored as local time, by adding the offset to UTC: 22:00 UTC at two hours ahead is kept
        // as midnight of the next day. Readers must not treat it as UTC.
        state.Free.LastTimeGaveEnergy = now.Ticks() + _clock->UtcOffset(now).Ticks();
    }
    // Purchased energy must not be added below, because OnEnergyPurchased sets the paid budget
    // from the whole balance.
    if (context == CurrencyOperationContext::InAppPurchase)
        return;
    if (state.Active == SpinStrategy::CoinsFree) {
        state.Free.TotalCoinsTarget += Saturating::Multiply(currency.Count, _rewards->GetCoinsPerEnergyFree());
    } else if (state.Active == SpinStrategy::CoinsPaid && state.Paid) {
        // Energy won during paid play is priced at the paid rate, so energy and coins grow
        // together: 10 energy at 20000 coins adds 200000 to the budget.
        state.Paid->EnergyGiven += currency.Count;
        state.Paid->RemainingEnergy += currency.Count;
        state.Paid->RemainingCoins += Saturating::Multiply(currency.Count, _rewards->GetCoinsPerEnergyPaid());
    }
}

void SpinProvider::OnCoinsGained(const CoinsGainedSignal& signal) {
    const std::string& context = signal.Context.Context;
    const bool raid = context == "raid";
    const auto stats = Stats();
    // Only coins that come from the slot machine's spins, attacks and raids count. Coins from
    // other sources must not use up what the spins still have to pay.
    if (signal.SpinnerType != SpinnerType::Regular || !stats ||
        (context != CurrencyOperationContext::SpinRewardContext && context != "attack" && !raid))
        return;
    int64_t amount = _currencyAdjustment->ConvertCoinAmount(signal.CoinAmount);
    // A raid on a large victim is charged at a reduced amount: 5000000 coins count as 2000000, and
    // a fraction is cut off.
    if (raid && _victims->LargeVictim)
        amount = Saturating::Truncate(static_cast<double>(amount) / 2.5);
    PlayerSpinState& state = stats->PlayerSpinState;
    if (state.Active == SpinStrategy::CoinsFree) {
        // There is no floor at zero. A gain above the budget leaves a negative amount, which the
        // next request passes on.
        state.Free.CoinsLeftToEarn -= amount;
        state.Free.TotalEarnedCoins += amount;
    } else if (state.Active == SpinStrategy::CoinsPaid && state.Paid) {
        state.Paid->RemainingCoins -= amount;
    }
}

void SpinProvider::OnEnergyPurchased(const EnergyPurchasedSignal&) {
    const auto stats = Stats();
    if (!stats)
        return;
    PlayerSpinState& state = stats->PlayerSpinState;
    if (!state.Paid)
        state.Paid = PlayerSpinState::PaidState{};
    // Comes before StopSpinStrategy, which reaches a paid budget only through some strategies.
    // With the free one active, for example, it renews the free budget alone.
    InitializePaidDynamicSpinState(*state.Paid);
    // Closes a running small batch or point target, as these would go ahead of the paid strategy.
    // The queue is not cleared here, so spins already generated are dealt first unless a change of
    // events voids them.
    StopSpinStrategy();
    if (state.Paid)
        _eventQueue->Enqueue("spin-gen-start", ToJson(*state.Paid).ToText());
}

void SpinProvider::OnSpinBetChanged(const SpinBetChanged& signal) {
    // The pyramid's bet changes are announced for its own queue; the slot machine's results were priced for a bet
    // that has not changed.
    if (signal.Type != SpinnerType::Regular)
        return;
    const auto stats = Stats();
    // For a player past this many spins, a bet above the locked index can be switched off by
    // config. The queue then stays as it is. Without a config there is no lock.
    if (stats && stats->TotalSpins >= BetLockSpins && signal.Index > BetLockIndex) {
        const auto config = _data->Get<DynamicConfig>();
        if (config && config->Get(DynamicConfigKeys::DisableSpinBetChange))
            return;
    }
    // The queued spins were requested for the former bet, so a new batch has to be made for the
    // present one.
    DiscardAndRecalculate();
}

void SpinProvider::OnEventChanged(const EventChangedSignal& signal) {
    // Special energy decides where InsertSpecialEnergySpin puts its spin, which a finished batch
    // cannot take back. Other events need nothing here, as GetNext checks their slots before each
    // spin.
    if (signal.Type == TlEventType::SpecialEnergy)
        DiscardAndRecalculate();
}

// What it stands on

std::shared_ptr<GameStats> SpinProvider::Stats() const {
    // Looked up on each call and possibly null. Code that uses the result has to check it, or run
    // after a step that has done so.
    return _data->Get<GameStats>();
}

int64_t SpinProvider::Energy() const {
    return _playerCurrency->GetCount(CurrencyType::Energy);
}

int SpinProvider::Bet() const {
    return _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
}

int SpinProvider::VillageLevel() const {
    const auto upgrades = _data->Get<Upgrades>();
    // Without an upgrades record the level counts as 0, so a coin request can still be built.
    return upgrades ? upgrades->VillageLevel : 0;
}
