#include "game/spinner/controller/SpinnerController.h"

#include "commerce/piggybank/PiggyBankSignals.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "core/Saturating.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Faults.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "events/frenzy/FrenzyService.h"
#include "game/attack/AttackService.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinEventData.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "game/tutorial/AltTutorial.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/mechanic/MechanicFault.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SpinnerController, IMainMechanic, ISlotMachine);
REGISTER_WINDOW_KIND(Spinner, {.Section = true, .Place = WindowPlace::MainMechanicSection});

namespace {

using enum SpinResultType;

/// The order in which a spin's triple is looked for.
constexpr SpinResultType TripleResults[] = {SmallCoins,   LargeCoins,   Raid,       Attack, Shields,
                                            Energy,       DoubleAttack, DoubleRaid, Tokens, WantedTokens,
                                            MrMaxEnabled, Festival,     Chest};

std::string FestivalRewardKey(TlEventType festival) {
    switch (festival) {
    case TlEventType::SunnyDays: return "Sun";
    case TlEventType::MusicNights:
    case TlEventType::NewbieFestival: return "Guitar";
    case TlEventType::SportEvent: return "Ball";
    case TlEventType::MotorEvent: return "Wheel";
    case TlEventType::NewYears: return "Fireworks";
    case TlEventType::Christmas: return "Ornaments";
    default: return "";
    }
}

} // namespace

void SpinnerController::Initialize() {
    for (const auto& row : _data->GetAll<TokenRewardData>())
        _tokenRewards[row->Condition] = row;
    if (_mainMechanic->GetMechanic() != MechanicType::Spinner)
        return;
    _signals->Subscribe<AttackingChangedSignal>(this, &SpinnerController::OnAttackingChanged);
    _signals->Subscribe<RaidingSignal>(this, &SpinnerController::OnRaidingChanged);
}

void SpinnerController::OnWindowBound() {
    On(SpinnerButtonView::EventPress, [this] { PressedSpin(); });
    On(SpinnerButtonView::EventEnableAutoSpin, [this] { AutoSpinEnabled(); });
    On(SpinnerButtonView::EventDisableAutoSpin, [this] { AutoSpinDisabled(); });
    On(ReelSpinView::ReelStateUpdate, &SpinnerController::ReelSpinStateUpdate);
    On("SHOW_AD", &SpinnerController::AdClicked);
    On(AutoSpinTipView::EventButtonPressed, [this] { AutoSpinTipClicked(); });
    On<SpinnerBetButtonViewData>(SpinnerBetButtonView::SpinBetUpdate,
                                 [this](const SpinnerBetButtonViewData& button) { SpinBetUpdate(button); });
    On(EventButtonPressed, [] {});
    On(EventPuzzlePressed, [this] {
        if (!_mutex->IsLocked())
            _orchestrator->Open(UiBlueprintType::CollectibleMap);
    });
    On<VictimViewData>(VictimView::EventClicked, [this](const VictimViewData& victim) { OnVictimPressed(victim); });
    On("EVENT ANIMATION DONE", [this] { OnRewardDone(); });
    On("CLOSE ADD-ON INFO", [this] { OnAddOnInfoPressed(); });
    On("OPEN ADD-ON INFO", [this] { OnOpenAddOnInfoPressed(); });
    On(VictimView::EventChanged, [this] { OnVictimChanged(); });
    On("EVENT_TIERED_PROGRESS_DONE", [this] { OnTieredProgressAnimationDone(); });
    _state.MoreEnergyData = {EventButtonPressed, true};
}

void SpinnerController::OnOpen() {
    ReadEnergySettings();
    _signals->Subscribe<AltTutorialStepCompletedManually>(this, &SpinnerController::TutorialStepCompleted);
    _signals->Subscribe<SpinAnimationSignal>(this, &SpinnerController::AfterAllScreenAnimationFinished);
    _signals->Subscribe<CustomAnimationDoneSignal>(this, &SpinnerController::AfterCustomAnimationDone);
    _signals->Subscribe<SpinAnimationAttackSplashDone>(this, [this] { _audio->PlayTheme("AttackTheme"); });
    _signals->Subscribe<OnSectionScrollDoneSignal>(this, [this] { ShouldAutoSpin(); });
    _signals->Subscribe<ConfigLoadedSignal>(this, [this] { ReadEnergySettings(); });
    _signals->Subscribe<EventChangedSignal>(this, &SpinnerController::OnEventChanged);
    _signals->Subscribe<EventDataConfigLoadedSignal>(this, [this] {
        _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = true;
        UpdateTieredSpinnerEventPanelData(false);
    });
    _signals->Subscribe<ShowNewBetsAvailableInfoSignal>(
        this, [this](const ShowNewBetsAvailableInfoSignal& signal) { ShowBetInfoBubble(signal.SpecialCase); });
    _signals->Subscribe<EnergyPurchasedSignal>(this, [this] {
        if (const auto wallet = _data->Get<Currencies>())
            _state.SpinnerData.Spins = ShownSpins();
        SetState(_state);
    });
    _signals->Subscribe<AnimateEventTieredProgressSignal>(this, [this] {
        _mutex->Acquire("Animate-tiered-progress-bar", MutexSeconds);
        UpdateTieredSpinnerEventPanelData(true);
    });
    _signals->Subscribe<TryUpdateSpinnerTieredBarSignal>(this, [this] {
        if (_eventService->IsEventActive(_currentTieredEvent))
            UpdateTieredSpinnerEventPanelData(false);
    });
    _signals->Subscribe<LoggedInGameSignal>(this, [this] { UpdateTieredSpinnerEventPanelData(false); });
    _signals->Subscribe<ApplicationPausingSignal>(this, &SpinnerController::OnAppPausing);
    // The bets that unlocked or that the energy affords are looked at as the screen comes up.
    _bets->CheckForBetUnlocking();
    _bets->CheckForBetAutoSelect();
    // The first look at the spins after the start only arms the check, and the machine coming up takes that look: a
    // player who comes back without spins is not met by the warning, but the first press of Spin that cannot be paid
    // is. A later opening looks at nothing, as only a press or a prize asks for the check.
    _loginPhaseDone = true;
    // A machine that opens after the log-in has heard none of its announcements: its tiered bar is filled once the
    // bar has its width.
    _tieredBarPending = true;
    SetState(_state);
}

void SpinnerController::OnClose() {
    _signals->Unsubscribe<AltTutorialStepCompletedManually>(this);
    _signals->Unsubscribe<SpinAnimationSignal>(this);
    _signals->Unsubscribe<CustomAnimationDoneSignal>(this);
    _signals->Unsubscribe<SpinAnimationAttackSplashDone>(this);
    _signals->Unsubscribe<OnSectionScrollDoneSignal>(this);
    _signals->Unsubscribe<ConfigLoadedSignal>(this);
    _signals->Unsubscribe<EventChangedSignal>(this);
    _signals->Unsubscribe<EventDataConfigLoadedSignal>(this);
    _signals->Unsubscribe<ShowNewBetsAvailableInfoSignal>(this);
    _signals->Unsubscribe<EnergyPurchasedSignal>(this);
    _signals->Unsubscribe<AnimateEventTieredProgressSignal>(this);
    _signals->Unsubscribe<TryUpdateSpinnerTieredBarSignal>(this);
    _signals->Unsubscribe<LoggedInGameSignal>(this);
    _signals->Unsubscribe<ApplicationPausingSignal>(this);
}

void SpinnerController::DealerReady(bool ready) {
    if (Window)
        Window->EventDispatcher().Dispatch({std::any(ready), "", SpinButtonPointer::EventSpinnerReady});
}

bool SpinnerController::HasFocus() const {
    return Window && IsOpen() && WindowAs<SpinnerWindow>().IsFocused;
}

bool SpinnerController::TutorialInput(std::string_view input) const {
    return !_tutorial->IsTutorialCompleted() && _tutorial->HasCustomInput(input, AltTutorialType::Linear);
}

bool SpinnerController::AutoSpinUnlocked() const {
    // This game's tutorial may have no such step; once the tutorial is done, the step is behind the player too.
    return _tutorial->IsTutorialCompleted() || _tutorial->IsTaskCompleted("AutoSpin");
}

void SpinnerController::StopAutoSpin() {
    FireAutoSpinChangedSignal(false);
    _autoSpin = false;
}

// The spin.

void SpinnerController::PressedSpin() {
    // A press starts one spin; while spinning on by itself, or while a spin runs, it starts none.
    if (_mutex->IsLocked())
        return Telemetry("spin-pressed", "mutex locked");
    DealerReady(false);
    if (AutoSpin())
        return Telemetry("spin-pressed", "auto spin");
    // A press that cannot pay the bet leads to the out-of-spins warning, or later to the offers, as the dealer's does.
    _needOutOfSpinCheck = true;
    _checkForOutOfSpinsDelay = false;
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay))
        return Telemetry("spin-pressed", "check for spins");
    Spin();
}

bool SpinnerController::Spin() {
    if (_state.ReelSpinData.ReelState != ReelSpinState::Idle || _spinsPaused || _fault->Refuses())
        return false;
    const auto stats = _data->Get<GameStats>();
    const int bet = Bet();
    if (!stats || !_playerCurrency->CanWithdraw(PlayerCurrency::Energy(bet))) {
        StopAutoSpin();
        return false;
    }
    // Nothing is charged for a spin that could not be dealt, and nothing turns.
    const std::optional<SpinData> dealt = _dealer->GetNext();
    if (!dealt) {
        Telemetry("empty-spin", "no spin dealt");
        StopAutoSpin();
        return false;
    }
    ShowHeldPrize();
    _playerCurrency->TryWithdraw({CurrencyOperationContext::SpinCost(), PlayerCurrency::Energy(bet)});
    PayDealtPrize();
    _attackEventStarted = false;
    _state.SpinnerData.Reward.clear();
    const float speedUp = _spinnerBase->GetSpinnerReelSpeedup(SpinnerType::Regular);
    _victimChangeFreezed = true;
    ++stats->TotalSpins;
    stats->NumSpinWithoutAuto = AutoSpin() ? 0 : stats->NumSpinWithoutAuto + 1;
    _signals->Fire(IncrementAchievementSignal{AchievementType::Spins, 1});
    _state.SpinnerData.Spins = ShownSpins();
    _state.SpinnerData.MaxSpins = _maxSpins;
    _popupsChecked.clear();
    // Only the checks of the spin before, spinning on by itself, still hold the lock here: that spin is over, and
    // this one holds the lock with a deadline of its own. Under the first spin's half a minute the lock let go in the
    // middle of a later spin.
    if (_mutex->IsLocked())
        _mutex->Release();
    if (!dealt->IsEmpty())
        _mutex->Acquire("Spinner-do-spin", MutexSeconds);
    _signals->Fire(SpinSignal{SpinnerType::Regular});
    _checkForOutOfSpinsDelay = true;
    _shouldBlockMutex = _dealer->IsAttackOrRaid();
    if (_dealer->IsRaid())
        stats->RaidStarted = true;
    _state.ReelSpinData = {ReelSpinState::Ready, *dealt, false, speedUp};
    SetState(_state);
    return true;
}

void SpinnerController::ReelSpinStateUpdate(const ReelSpinEventData& data) {
    const ReelSpinState previous = _state.ReelSpinData.ReelState;
    _state.ReelSpinData.ReelState = data.ReelState;
    if (previous != data.ReelState)
        _signals->Fire(SpinnerReelStateChangedSignal{data.ReelState});
    if (data.ReelState == ReelSpinState::Idle)
        AfterSpinFinished();
}

void SpinnerController::AfterSpinFinished() {
    DealerReady(false);
    if (!TutorialInput("SpinnerWaitForPrize"))
        AddPrize();
}

void SpinnerController::TutorialStepCompleted(const AltTutorialStepCompletedManually&) {
    if (TutorialInput("SpinnerWaitForPrize"))
        AddPrize();
}

int SpinnerController::EnergyPrize(const SpinData& spin) const {
    int64_t energy = int64_t{spin.EnergyReward()} * Bet() * ENERGY_VALUE;
    const auto multipliers = _config->GetMultiplierConfig();
    if (multipliers && multipliers->SpinnerEnergy > 0)
        energy = RoundToLong(static_cast<float>(energy) * static_cast<float>(multipliers->SpinnerEnergy));
    return Saturating::Narrow<int>(energy);
}

void SpinnerController::PayDealtPrize() {
    const SpinData spin = _dealer->GetCurrentSpin();
    _dealtCoins = spin.IsEmpty() ? SpinnerCoinsEarned{} : _spinnerBase->GetTotalCoinsEarned();
    _currenciesEvents->DepositSpinCoinPrize(_dealtCoins.Total);
    _dealtEnergy = 0;
    _dealtShields = 0;
    if (_dealer->IsResult(Energy)) {
        int energy = EnergyPrize(spin);
        if (energy > 0 && _eventService->IsSpecialEnergyEventActive())
            if (const auto special = _eventService->GetSpecialEnergyAmount()) {
                energy = *special;
                _eventService->ClaimSpecialEnergyReward();
            }
        if (energy > 0) {
            _currencyTweens->HoldDisplayValue(CurrencyType::Energy, true);
            _energyHeld = true;
            _playerCurrency->TryDeposit({CurrencyOperationContext::SpinReward(), PlayerCurrency::Energy(energy)});
            _dealtEnergy = energy;
        }
    }
    // The chest waits in the queue of unclaimed chests, whose claim the checks after the spin open.
    _dealtChest = _dealer->IsResult(Chest) ? std::optional(_currenciesEvents->DepositChestPrize()) : std::nullopt;
    if (_dealer->IsResult(Shields)) {
        _dealtShields = GetCurrentSpinShieldAmount();
        if (_dealtShields > 0) {
            _currencyTweens->HoldDisplayValue(CurrencyType::ShieldMinutes, true);
            _shieldsHeld = true;
            _playerCurrency->TryDeposit(
                {CurrencyOperationContext::SpinReward(), PlayerCurrency::ShieldMinutes(_dealtShields)});
        }
    }
}

void SpinnerController::ShowHeldPrize() {
    if (std::exchange(_energyHeld, false))
        _currencyTweens->HoldDisplayValue(CurrencyType::Energy, false);
    if (std::exchange(_shieldsHeld, false))
        _currencyTweens->HoldDisplayValue(CurrencyType::ShieldMinutes, false);
}

int SpinnerController::ShownSpins() const {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return 0;
    return Saturating::Narrow<int>(wallet->Energy - (_energyHeld ? _dealtEnergy : 0));
}

void SpinnerController::AddPrize() {
    const SpinData spin = _dealer->GetCurrentSpin();
    const int bet = Bet();
    const auto stats = _data->Get<GameStats>();
    // The prize was paid with the spin's charge: the reels' stop shows it.
    const SpinnerCoinsEarned earned = spin.IsEmpty() ? SpinnerCoinsEarned{} : _dealtCoins;
    const int coins = earned.Total;
    _coinAmount = coins;
    _needOutOfSpinCheck = true;
    _state.SpinnerData.Reward = std::to_string(earned.Regular);
    if (stats)
        stats->TotalCoins += coins;
    _currenciesEvents->ShowSpinCoinPrize(coins, spin.LargeCoins());

    const int energy = spin.IsEmpty() ? 0 : _dealtEnergy;
    _currenciesEvents->ScheduleSpinEnergyPrize(energy);
    const int shields = spin.IsEmpty() ? 0 : _dealtShields;
    _currenciesEvents->ScheduleSpinShieldPrize(shields);

    bool receiverFailed = false;
    if (spin.Reels.size() == 3) {
        // A receiver that fails is reported as ever, and the spin goes on as one that showed nothing.
        const Faults::Scope watch([&](std::string_view) { receiverFailed = true; });
        _signals->Fire(SpinExecuted{SpinResult{spin.Reels[0], spin.Reels[1], spin.Reels[2]}, SpinnerType::Regular});
    }
    if (spin.IsEmpty() || receiverFailed) {
        _shouldBlockMutex = false;
        Telemetry("empty-spin", "current spin empty");
    }

    const bool attack = _dealer->IsAttack();
    const bool raid = _dealer->IsRaid();
    const bool doubleAttack = _dealer->IsResult(DoubleAttack);
    const bool doubleRaid = _dealer->IsResult(DoubleRaid);
    const bool shieldsTriple = _dealer->IsResult(Shields);
    const bool energyTriple = _dealer->IsResult(Energy);
    const bool festival = _dealer->IsFestival();
    const bool chest = _dealer->IsResult(Chest);
    _wasLastSpinFestivalAndCoins = festival && (spin.LargeCoins() > 0 || spin.SmallCoins() > 0);
    _prizeAwaitsAnimation = attack || raid || shieldsTriple || energyTriple;
    _signals->Fire(ProgressPiggyBankSignal{.Coins = coins, .Spins = bet, .SpinnerType = SpinnerType::Regular});
    if (coins != 0)
        _audio->PlaySound("SlotReward");
    const bool wonNothing = coins == 0 && !attack && !raid && !shieldsTriple && !energyTriple && !festival && !chest;
    if (wonNothing && _mutex->IsLocked())
        _mutex->Release();

    if (attack) {
        _currenciesEvents->AddSpinAttackPrize(doubleAttack);
        _state.SpinnerData.Reward = Localize(doubleAttack ? "DoubleAttack" : "Attack");
    }
    if (raid) {
        _currenciesEvents->AddSpinRaidPrize(doubleRaid);
        _state.SpinnerData.Reward = Localize("SpinRaid");
        _raids->SetLargeVictim(_victims->LargeVictim);
        _raids->SetNonConfigVictim(stats && stats->TotalSpins == _config->GetRaidCoefSpins());
    }
    if (shieldsTriple)
        _state.SpinnerData.Reward = Localize("Shield");
    if (energyTriple)
        _state.SpinnerData.Reward = Localize("Spins");
    if (festival) {
        if (coins != 0)
            _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Coins(coins), false);
        if (const auto event = _eventService->TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent)) {
            const std::string key = FestivalRewardKey(*event);
            _state.SpinnerData.Reward = key.empty() ? "" : Localize(key);
            CheckIfEventCondition();
        }
    }
    if (chest) {
        _currenciesEvents->ShowChestPrize();
        const ChestType kind = _dealtChest.value_or(ChestType::BRONZE);
        _state.SpinnerData.Reward = Localize(std::string(ToString(kind)));
        std::string dropped;
        CheckPopupsAndTryAutoSpin(dropped, false);
    }
    if (stats)
        stats->TotalEnergies += bet;
    _attribution->Log("totalspins");
    const SpinEventData record{
        .Coins = coins, .Energy = energy, .Shields = shields, .Attack = attack, .Raid = raid, .SpinBet = bet};
    _eventQueue->Enqueue("spin", ToJson(record));
    SetState(_state);
    if (wonNothing)
        AfterAllIsDone();
}

int SpinnerController::GetCurrentSpinShieldAmount() const {
    return _dealer->GetCurrentSpin().ShieldReward() * _gameSettings->ShieldAmountMinutes;
}

SpinResultType SpinnerController::GetTripleResult() const {
    for (const SpinResultType type : TripleResults)
        if (_dealer->IsResult(type))
            return type;
    return None;
}

void SpinnerController::AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal) {
    // A festival's prize closes its spin before its animation ends, and spinning on by itself may already have set
    // the next spin turning: that animation's end is not the new spin's, whose prize waits for its own reels.
    if (!signal.Started && _state.ReelSpinData.ReelState == ReelSpinState::Idle)
        CheckIfAttackOrRaid();
}

void SpinnerController::CheckIfAttackOrRaid() {
    _prizeAwaitsAnimation = false;
    _victimChangeFreezed = false;
    LastTripleResultType = GetTripleResult();
    switch (LastTripleResultType) {
    case Attack:
    case DoubleAttack: {
        const auto wallet = _data->Get<Currencies>();
        // Without a target window in this game the attack starts at once, rather than never.
        if ((wallet && wallet->Tickets < _gameSettings->AttackTargetAfterTickets) ||
            !_orchestrator->FindController(UiBlueprintType::AttackTarget))
            _attacks->StartAttackWhenReady(LastTripleResultType);
        else
            _orchestrator->Open(UiBlueprintType::AttackTarget);
        return;
    }
    case Raid:
    case DoubleRaid:
        _audio->PlayTheme("RaidTheme");
        _state.VictimData.Disabled = true;
        _victimChangeFreezed = true;
        _raids->StartRaid(LastTripleResultType == DoubleRaid);
        return;
    // The shield minutes and the lives were paid with the spin's charge; the header shows them now.
    case Shields:
    case Energy: ShowHeldPrize(); return AfterAllIsDone();
    default: return CheckForAdditionalEventAnimation();
    }
}

void SpinnerController::CheckForAdditionalEventAnimation() {
    const SpinData spin = _dealer->GetCurrentSpin();
    if ((_eventService->IsEventActive(TlEventType::LargeCoin) && spin.LargeCoins() > 0) ||
        (_eventService->IsEventActive(TlEventType::SmallCoin) && spin.SmallCoins() > 0))
        return CheckIfEventCondition();
    // The festival's step of the prize has made the event's progress already.
    if (_eventService->IsAnyAlternativeFestivalActive() && _wasLastSpinFestivalAndCoins)
        return;
    AfterAllIsDone();
}

void SpinnerController::AfterCustomAnimationDone(const CustomAnimationDoneSignal&) {
    if (HasFocus())
        AfterAllIsDone();
}

void SpinnerController::CheckIfEventCondition() {
    std::vector<TlEventType> active;
    _eventService->GetActiveEvents(active);
    for (const TlEventType type : active)
        if (_eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::PlayroomEvent))
            _eventService->ProgressPlayroomEvent(type);
    if (!_eventService->CheckIfAnyEventHasProgress())
        return AfterAllIsDone();
    const SpinData spin = _dealer->GetCurrentSpin();
    for (const TlEventType type : active) {
        int points = 0;
        if (_eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent))
            _eventService->ProgressFestivalEvent(type, Bet(), spin.Reels, points);
        if (_eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::ProgressEvent))
            _eventService->ProgressEvent(type, points, TlEventDescriptor::Undescribed, 0);
    }
    AfterAllIsDone();
}

// The returns from attacks and raids.

void SpinnerController::SetRaiding(bool raiding) {
    _state.SpinnerData.Disabled = raiding;
    _state.ReelSpinData.Disabled = raiding;
    _state.SpinBetData.Disabled = raiding;
}

void SpinnerController::OnRaidingChanged(const RaidingSignal& signal) {
    SetRaiding(signal.Raiding);
    if (!signal.Raiding) {
        if (signal.Type != TournamentActionType::None) {
            _realtimeTournaments->RewardAction(signal.Type, true, 1);
            _tournaments->RewardAction(signal.Type, true, 0, 1);
        }
        AfterRaidFinished();
    }
    _frenzy->UpdatedPausedState(signal.Raiding);
}

void SpinnerController::AfterRaidFinished() {
    _shouldCheckForVictim = true;
    _shouldBlockMutex = false;
    _mutex->Acquire("Spinner-raid-finished", MutexSeconds);
    _signals->Fire(ProgressPiggyBankSignal{.Coins = -1, .Spins = 0, .SpinnerType = SpinnerType::Regular});
    CheckIfEventCondition();
}

void SpinnerController::OnAttackingChanged(const AttackingChangedSignal& signal) {
    if (!signal.Attacking) {
        if (signal.Type != TournamentActionType::None) {
            _tournaments->RewardAction(signal.Type, true, 0, 1);
            _realtimeTournaments->RewardAction(signal.Type, true, 1);
        }
        AfterAttackFinished();
    }
    _frenzy->UpdatedPausedState(signal.Attacking);
}

void SpinnerController::AfterAttackFinished() {
    _shouldBlockMutex = false;
    if (std::exchange(_attackEventStarted, true))
        return;
    _mutex->Acquire("Spinner-attack-finished", MutexSeconds);
    _signals->Fire(ProgressPiggyBankSignal{.Coins = -1, .Spins = 0, .SpinnerType = SpinnerType::Regular});
    CheckIfEventCondition();
}

void SpinnerController::OnAppPausing(const ApplicationPausingSignal& signal) {
    if (signal.Pausing)
        StopAutoSpin();
}

// The end of the cycle.

void SpinnerController::AfterAllIsDone() {
    // A reward's burst, such as a chest claim's pieces, or the event bar's reward may end while the spin's own
    // animation still plays, or while its attack or raid runs: the spin is closed by its prize, later. Closing it here
    // forgot the triple, and the raid never started. One that ends while the next spin's reels turn leaves that spin
    // its lock: freed, the bet could be raised under the turning reels, and the spin paid at a bet it was not charged.
    if (_prizeAwaitsAnimation || _shouldBlockMutex || _state.ReelSpinData.ReelState != ReelSpinState::Idle)
        return;
    std::string lockName;
    const AutospinCondition result = CheckPopupsAndTryAutoSpin(lockName, true);
    if (result == AutospinCondition::NormalState) {
        _mutex->Release();
    } else {
        _mutex->Acquire(lockName, MutexSeconds);
        if (result == AutospinCondition::Spin)
            return;
    }
    if (_state.ReelSpinData.ReelState != ReelSpinState::Idle)
        return;
    ShowHeldPrize();
    _dealer->SetCurrentSpin({});
    DealerReady(true);
    _signals->Fire(ScreenChangedSignal{UiBlueprintType::None, false});
    SetState(_state);
}
