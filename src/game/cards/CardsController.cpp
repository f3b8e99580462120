/*
 * Runs a dealer of three cards: a tap or auto-deal charges the bet in energy, draws one result,
 * puts it on the chosen card and fills the other two with decoys. Spin starts a deal, the turned
 * card leads to AddPrize, and finished animations, attacks or raids lead on to AfterAllIsDone,
 * which runs the checks between deals. The status moves from ShowingPrize through Removing and
 * Dealing back to Idle, the only state in which Spin deals. The interaction lock spans these
 * steps, and _shouldBlockMutex keeps a deal open while its attack or raid is pending.
 */
#include "game/cards/CardsController.h"

#include "commerce/piggybank/PiggyBankSignals.h"
#include "competition/achievements/AchievementService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "core/Saturating.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/kinds/AchievementType.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "economy/signals/SpinSignals.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "events/frenzy/FrenzyService.h"
#include "game/attack/AttackService.h"
#include "game/attack/RaidService.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinEventData.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/reels/ReelContentService.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "game/village/screen/VillageController.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/events/EventSignals.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/mechanic/MechanicFault.h"
#include "shell/sections/SwipeService.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(CardsController, IMainMechanic);
REGISTER_WINDOW_KIND(Cards, {.Section = true, .Place = WindowPlace::MainMechanicSection});

namespace {

using enum SpinResultType;

/// The order in which a spin's triple is looked for.
constexpr SpinResultType TripleResults[] = {SmallCoins,   LargeCoins,   Raid,       Attack, Shields,
                                            Energy,       DoubleAttack, DoubleRaid, Tokens, WantedTokens,
                                            MrMaxEnabled, Festival,     Chest};

} // namespace

// The indices 0 to 2 stay fixed from here on. Spin compares them with the tapped card's index to
// find the one that gets the real result.
CardsController::CardsController() {
    for (int card = 0; card < 3; ++card)
        _state.CardDealer.Cards[card].CardIndex = card;
}

void CardsController::Initialize() {
    // The dealer's attacks and raids are followed only while it is the main mechanic.
    if (_mainMechanic->GetMechanic() != MechanicType::Cards)
        return;
    // Unlike the subscriptions made in OnOpen, these two are not dropped in OnClose, so an attack
    // or raid that ends while the section is closed still reaches its handler.
    _signals->Subscribe<AttackingChangedSignal>(this, &CardsController::OnAttackingChanged);
    _signals->Subscribe<RaidingSignal>(this, &CardsController::OnRaidingChanged);
    // The callback can come while no window is bound, hence the test.
    _fault->Hidden.Add(this, [this] {
        if (Window)
            WindowAs<CardsWindow>().HideCards();
    });
}

// Connects the views to the deal: a pressed card starts it, a finished card animation pays it, and
// the dealer's status changes carry it through removal and dealing to the next checks.
void CardsController::OnWindowBound() {
    On(CardItemView::EventCardPressed, &CardsController::PressedSpin);
    On(CardsAutoDealButtonView::EventAutoDealClicked, &CardsController::AutoDealClicked);
    On(CardDealView::EventStatusChanged, &CardsController::CardStateUpdate);
    On(CardItemView::EventAnimDone, &CardsController::CardItemStateUpdate);
    On("SHOW_AD", &CardsController::AdClicked);
    On<SpinnerBetButtonViewData>(SpinnerBetButtonView::SpinBetUpdate,
                                 [this](const SpinnerBetButtonViewData& button) { SpinBetUpdate(button); });
    On(EventPuzzlePressed, &CardsController::GoToPuzzle);
    On<VictimViewData>(VictimView::EventClicked, [this](const VictimViewData& victim) { OnVictimPressed(victim); });
    On("EVENT ANIMATION DONE", &CardsController::OnRewardDone);
    On("CLOSE ADD-ON INFO", [this] { OnAddOnInfoPressed(); });
    On("OPEN ADD-ON INFO", [this] { OnOpenAddOnInfoPressed(); });
    On(VictimView::EventChanged, [this] { OnVictimChanged(); });
    // Nothing here sells energy: the button stays hidden.
    _state.MoreEnergyData = {.EventId = EventButtonPressed, .Disabled = true};
}

// Each subscription made here has its counterpart in OnClose. One added to only one of the two
// would either outlive the open section or be removed without ever having been made.
void CardsController::OnOpen() {
    WiredControllerBase::Open({});
    ReadEnergySettings();
    // Without a wallet the last known energy amount is kept.
    if (const auto wallet = _data->Get<Currencies>())
        _lastEnergyAmount = wallet->Energy;
    _signals->Subscribe<PressedButtonSignal>(this, &CardsController::PressedButton);
    _signals->Subscribe<SpinAnimationSignal>(this, &CardsController::AfterAllScreenAnimationFinished);
    _signals->Subscribe<CustomAnimationDoneSignal>(this, &CardsController::AfterCustomAnimationDone);
    _signals->Subscribe<SpinAnimationAttackSplashDone>(this, &CardsController::AfterAttackSplashDone);
    _signals->Subscribe<OnSectionScrollDoneSignal>(this, &CardsController::OnSectionScrollDone);
    _signals->Subscribe<ConfigLoadedSignal>(this, &CardsController::OnConfigLoadedSignal);
    _signals->Subscribe<EventChangedSignal>(this, &CardsController::OnEventChanged);
    _signals->Subscribe<EventDataConfigLoadedSignal>(this, &CardsController::ReinitializeEventProgress);
    _signals->Subscribe<ShowNewBetsAvailableInfoSignal>(this, &CardsController::OnNewBetsAvailable);
    SetState(_state);
}

void CardsController::OnClose() {
    _signals->Unsubscribe<PressedButtonSignal>(this);
    _signals->Unsubscribe<SpinAnimationSignal>(this);
    _signals->Unsubscribe<CustomAnimationDoneSignal>(this);
    _signals->Unsubscribe<SpinAnimationAttackSplashDone>(this);
    _signals->Unsubscribe<OnSectionScrollDoneSignal>(this);
    _signals->Unsubscribe<ConfigLoadedSignal>(this);
    _signals->Unsubscribe<EventChangedSignal>(this);
    _signals->Unsubscribe<EventDataConfigLoadedSignal>(this);
    _signals->Unsubscribe<ShowNewBetsAvailableInfoSignal>(this);
}

// The order matters: the window's focus is read only once a window is known to exist.
bool CardsController::HasFocus() const {
    return Window && IsOpen() && WindowAs<CardsWindow>().IsFocused;
}

UIViewBase* CardsController::GetAdView() const {
    return Window ? WindowAs<CardsWindow>().GetAdView() : nullptr;
}

void CardsController::OnConfigLoadedSignal(const ConfigLoadedSignal&) {
    ReadEnergySettings();
}

// With no window bound, the message is dropped and not kept for later.
void CardsController::DealerReady(bool ready) {
    if (Window)
        Window->EventDispatcher().Dispatch({std::any(ready), "", CardsWindow::EventDealerReady});
}

// The bare _autoSpin flag is only the player's switch. It counts for dealing on between deals once
// the tutorial task is completed.
bool CardsController::AutoSpin() const {
    return _autoSpin && _tutorial->IsTaskCompleted("AutoDealTask");
}

// Switching off also lifts the pause. Otherwise Spin would go on refusing the player's own taps.
void CardsController::SetAutoSpinState(bool state) {
    _autoSpin = state;
    if (!state)
        _spinsPaused = false;
}

// Used for attacks as well as raids: energy display and bet button are disabled together while
// either runs.
void CardsController::SetRaiding(bool raiding) {
    _state.CardsEnergyData.Disabled = raiding;
    _state.CardsBetData.Disabled = raiding;
}

// The deal.

void CardsController::PressedSpin(const CardItemViewData& card) {
    // Tested before DealerReady, so a tap during a blocked swipe leaves the dealer's look
    // unchanged.
    if (_swipe->IsSpinButtonBlocked())
        return Telemetry("spin-pressed", "spin button blocked");
    DealerReady(false);
    // While auto-deal is switched on, a tap on a card never starts a deal. Only the auto-deal
    // button can switch it off by hand.
    if (_autoSpin)
        return Telemetry("spin-pressed", "auto spin");
    if (_mutex->IsLocked())
        return Telemetry("spin-pressed", "mutex locked");
    // Both flags are set before the check that follows. The delay is off for a tap, while Spin
    // turns it on after each paid deal.
    _needOutOfSpinCheck = true;
    _checkForOutOfSpinsDelay = false;
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay))
        return Telemetry("spin-pressed", "check for spins");
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    Spin(card.CardIndex);
}

// Returns true only when a deal was drawn and charged. cardIndex must be 0 to 2: with another
// value no card would take the result, and _currentReward would still be that of the deal before.
bool CardsController::Spin(int cardIndex) {
    if (_state.CardDealer.Status != CardDealerStatus::Idle || _spinsPaused || _fault->Refuses())
        return false;
    // Only the checks of the deal before, dealing on by itself, still hold the lock here: that deal is over, and this
    // one holds the lock with a deadline of its own. Under the first deal's half a minute the lock let go in the
    // middle of a later deal.
    if (_mutex->IsLocked())
        _mutex->Release();
    _mutex->Acquire("", MutexSeconds);
    const int bet = Bet();
    // Affordability is tested first, so no result is drawn from the dealer for a bet the player
    // can't pay. With 3 energy and a bet of 5, GetNext is not called and dealt is empty, just as
    // when the dealer itself has nothing to give.
    const auto dealt = _playerCurrency->CanWithdraw(PlayerCurrency::Energy(bet)) ? _dealer->GetNext() : std::nullopt;
    if (!dealt) {
        // Nothing was dealt, so nothing is charged, and the lock is not held on for a deal that never came.
        _mutex->Release();
        _autoSpin = false;
        bool withDelay = false;
        CheckForOutOfSpinsPopup(withDelay);
        return false;
    }
    // Charged only now that a result is in hand, and for the same amount CanWithdraw was asked
    // about.
    _playerCurrency->TryWithdraw({CurrencyOperationContext::SpinCost(), PlayerCurrency::Energy(bet)});
    const SpinData& spin = *dealt;
    // Lets the end of this deal's attack count once. OnAttackingChanged sets it at the first end
    // signal.
    _attackEventStarted = false;
    if (const auto stats = _data->Get<GameStats>())
        ++stats->TotalSpins;
    _achievements->Increment(AchievementType::Spins, 1);
    // The charge is already out of the wallet here, so the display shows what is left. The whole
    // struct is replaced, which also puts Disabled back to its default.
    if (const auto wallet = _data->Get<Currencies>())
        _state.CardsEnergyData = {.Spins = Saturating::Narrow<int>(wallet->Energy), .MaxSpins = _maxSpins};
    // A new deal starts with no popup marked as checked.
    _popupsChecked.clear();
    _signals->Fire(SpinSignal{SpinnerType::Regular});
    _checkForOutOfSpinsDelay = true;
    // From here until the attack or raid reports its end, AfterAllIsDone returns at once. Every
    // other result leaves this false.
    _shouldBlockMutex = _dealer->IsAttackOrRaid();

    const std::optional<TlEventType> event = _eventService->CheckIfAnyEventOverridesSpinnerReels();
    // Coins on the reels override a triple, and small coins override large ones because they are
    // tested last. A spin with one large and one small coin therefore gives SmallCoins.
    SpinResultType prize = _dealer->AnyTrippleResult().value_or(None);
    if (spin.LargeCoins() > 0)
        prize = LargeCoins;
    if (spin.SmallCoins() > 0)
        prize = SmallCoins;
    // A duration factor, the inverse of the speedup: a speedup of 2 gives 0.5. The floor avoids
    // dividing by zero, so a speedup of 0 gives 100.
    const float speed = 1.0f / std::max(0.01f, _spinnerBase->GetSpinnerReelSpeedup(SpinnerType::Regular));
    bool blacklist = false;
    for (CardItemViewData& card : _state.CardDealer.Cards) {
        // The result was fixed before any card was filled, so the player's choice decides only
        // where it appears, not what it is.
        if (card.CardIndex == cardIndex) {
            _currentReward = _cards->GetReward(spin, prize, false);
            FillCard(card, _currentReward, event, speed, true);
        } else {
            // Once a decoy has a blacklisted symbol, later decoys are requested with that
            // knowledge. If card 1 was tapped and card 0 gets such a symbol, card 2 is asked for
            // with true. The real reward doesn't count towards this.
            const CardGenerationService::Reward decoy = _cards->GetRandomReward(blacklist);
            FillCard(card, decoy, event, speed, card.Selected);
            blacklist = blacklist || CardGenerationService::IsBlacklisted(card.ReelItem.Type);
        }
    }
    // The coins on the card are the deal's, paid with its charge in the same frame: a crash before the card has
    // turned loses neither or both.
    _currenciesEvents->DepositCardCoinPrize(_currentReward.CoinAmount.Total);
    _state.CardDealer.Speedup = speed;
    // From now on Spin refuses further deals until the cards have been removed, dealt again and
    // reported as Idle.
    _state.CardDealer.Status = CardDealerStatus::ShowingPrize;
    return true;
}

// Turns a reward into what one card shows. A symbol named by the reward is used as it is;
// otherwise it is derived from the outcome, with the event that currently overrides the reels
// taken into account.
void CardsController::FillCard(CardItemViewData& card, const CardGenerationService::Reward& reward,
                               std::optional<TlEventType> event, float speed, bool selected) const {
    ReelItemType symbol = reward.ReelItemType;
    if (symbol == ReelItemType::None) {
        ReelInfo info;
        ReelContentService::ConvertTypeToInfo(reward.Outcome, event, info);
        symbol = info.ReelType;
    }
    CardProperties look;
    // A symbol without settings still gets a card, drawn at scale 1 with a default colour, so the
    // deal goes on after the error is logged.
    if (!_cardsSettings->TryGetCardProperty(symbol, look)) {
        Log::Error("Should not be the case, couldn't find property for [{}]", ToString(symbol));
        look = {.ItemType = symbol, .Scale = 1.0f, .Color = {}};
    }
    card.Speedup = speed;
    card.ReelItem = {symbol, SpinnerType::Regular, false};
    card.Reward = reward.RewardText;
    card.Selected = selected;
    card.Status = CardStatus::PlacedUp;
    card.CardProperties = look;
}

// Each card reports the end of its animation, but only the selected one goes further, which keeps
// the decoys from paying the prize again.
void CardsController::CardItemStateUpdate(bool selected) {
    if (!selected)
        return;
    DealerReady(false);
    // A tutorial hint for this result pays the prize when the player confirms it.
    if (!_tutorial->CheckAndRunTutorial())
        AddPrize();
}

// The first button pays the prize that CardItemStateUpdate held back for a tutorial hint. The
// second only finishes the tutorial step.
void CardsController::PressedButton(const PressedButtonSignal& signal) {
    if (signal.Button == "tutorialPressedOk")
        AddPrize();
    else if (signal.Button == "autospin")
        _tutorial->OnDone();
}

// Multiplies the reels' energy by bet and unit value, then by the configured multiplier if it is
// above zero: 30 energy with a multiplier of 1.5 becomes 45. A missing or zero multiplier leaves
// the amount as it is. The first factor is widened so that the whole product is computed in 64
// bits before it is narrowed.
int CardsController::EnergyPrize(int bet, const SpinData& spin) const {
    int64_t energy = int64_t{spin.EnergyReward()} * bet * ENERGY_VALUE;
    const auto multipliers = _config->GetMultiplierConfig();
    if (multipliers && multipliers->SpinnerEnergy > 0)
        energy = RoundToLong(static_cast<float>(energy) * static_cast<float>(multipliers->SpinnerEnergy));
    return Saturating::Narrow<int>(energy);
}

// Books and announces the result of the turned card. Its coins were already deposited in Spin,
// while energy and shields are only scheduled here and deposited in CheckIfAttackOrRaid.
void CardsController::AddPrize() {
    const int coins = _currentReward.CoinAmount.Total;
    _needOutOfSpinCheck = true;
    _coinAmount = coins;
    const auto stats = _data->Get<GameStats>();
    if (stats)
        stats->TotalCoins += coins;
    const int bet = Bet();
    const SpinData spin = _dealer->GetCurrentSpin();

    // Without a window there is no card to start from, so a default position is passed for the
    // coins.
    _currenciesEvents->AddCardCoinPrize(coins, Window ? WindowAs<CardsWindow>().GetCoinSpawnPosition() : Vec2{});
    const int energy = EnergyPrize(bet, spin);
    _currenciesEvents->ScheduleSpinEnergyPrize(energy);
    _currenciesEvents->ScheduleSpinShieldPrize(GetCurrentSpinShieldAmount());
    // Only a full set of three reels is announced as an executed spin. An empty one has no attack
    // or raid to wait for, so the block is lifted and AfterAllIsDone can close the deal.
    if (spin.Reels.size() == 3) {
        _signals->Fire(SpinExecuted{spin, SpinnerType::Regular});
    } else if (spin.IsEmpty()) {
        _shouldBlockMutex = false;
        Telemetry("empty-spin", "current spin empty");
    }
    if (coins != 0)
        _audio->PlaySound("SlotReward");
    _signals->Fire(ProgressPiggyBankSignal{.Coins = coins, .Spins = bet});

    const SpinResultType outcome = _currentReward.Outcome;
    // Attacks and raids are only announced here. They start in CheckIfAttackOrRaid, once the
    // all-screen animation has ended.
    switch (outcome) {
    case Raid:
    case DoubleRaid: _currenciesEvents->AddSpinRaidPrize(outcome == DoubleRaid); break;
    case Attack:
    case DoubleAttack: _currenciesEvents->AddSpinAttackPrize(outcome == DoubleAttack); break;
    case Festival: CheckIfEventCondition(); break;
    case Chest:
        _currenciesEvents->AddChestPrize();
        // Called directly and not through AfterAllIsDone, so the claim can show at once and the
        // dealer's current spin is not cleared.
        CheckPopupsAndTryAutoSpin(false);
        break;
    default: break;
    }
    if (stats)
        stats->TotalEnergies += bet;
    _attribution->Log("totalspins");
    SpinEventData record{.Coins = _coinAmount,
                         .Energy = energy,
                         .Shields = GetCurrentSpinShieldAmount(),
                         .Attack = outcome == Attack || outcome == DoubleAttack,
                         .Raid = outcome == Raid || outcome == DoubleRaid,
                         .SpinBet = bet};
    _eventQueue->Enqueue("spin", ToJson(record));
    // With no coins and no outcome there is no prize animation whose end would close the deal, so
    // it is closed here. This stays last because AfterAllIsDone clears the current spin and may go
    // on to other popups.
    if (coins == 0 && outcome == None)
        AfterAllIsDone();
}

// The signal comes at both the start and the end of the animation. Only the end moves the deal on.
void CardsController::AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal) {
    if (!signal.Started)
        CheckIfAttackOrRaid();
}

// Ignored without focus, so an animation that ends while the player is elsewhere doesn't close the
// deal.
void CardsController::AfterCustomAnimationDone(const CustomAnimationDoneSignal&) {
    if (HasFocus())
        AfterAllIsDone();
}

void CardsController::AfterAttackSplashDone(const SpinAnimationAttackSplashDone&) {
    // The attack's music plays while another player's village is shown.
    if (_villageScreen->IsRemoteVillage())
        _audio->PlayTheme("AttackTheme");
}

// Decides who ends the deal after its animation. Shields and energy are paid and the deal closed
// right here, attacks and raids close it later through their signals, and the rest goes through
// the coin events.
void CardsController::CheckIfAttackOrRaid() {
    const int bet = Bet();
    _lastTripleResult = GetTripleResult();
    switch (_lastTripleResult) {
    case Attack:
    case DoubleAttack: {
        const auto wallet = _data->Get<Currencies>();
        // Few tickets start the attack directly; otherwise the player gets the target window. With
        // a setting of 3, 2 tickets attack at once and 3 open the window, as does a missing
        // wallet.
        if (wallet && wallet->Tickets < _gameSettings->AttackTargetAfterTickets)
            _attack = _attacks->StartAttackWhenReady(_lastTripleResult);
        else
            _orchestrator->Open(UiBlueprintType::AttackTarget);
        // The attack's end comes back as its signal.
        return;
    }
    case Shields:
        _playerCurrency->TryDeposit(
            {CurrencyOperationContext::SpinReward(), PlayerCurrency::ShieldMinutes(GetCurrentSpinShieldAmount())});
        return AfterAllIsDone();
    case Energy:
        // Uses the same calculation as AddPrize, so the amount paid equals the amount scheduled as
        // long as bet and current spin stay unchanged in between.
        _playerCurrency->TryDeposit({CurrencyOperationContext::SpinReward(),
                                     PlayerCurrency::Energy(EnergyPrize(bet, _dealer->GetCurrentSpin()))});
        return AfterAllIsDone();
    case Raid:
    case DoubleRaid:
        // The raid's own flow ends the deal with its signal; the victim waits hidden until then.
        _audio->PlayTheme("RaidTheme");
        _state.VictimData.Disabled = true;
        _victimChangeFreezed = true;
        _raids->StartRaid(_lastTripleResult == DoubleRaid);
        return;
    default: return CheckForAdditionalEventAnimation();
    }
}

// A coin event takes over only if it is active and its own kind of coin is on the reels. With only
// the large coin event active, a spin of small coins closes the deal directly.
void CardsController::CheckForAdditionalEventAnimation() {
    const SpinData spin = _dealer->GetCurrentSpin();
    if ((_eventService->IsEventActive(TlEventType::LargeCoin) && spin.LargeCoins() > 0) ||
        (_eventService->IsEventActive(TlEventType::SmallCoin) && spin.SmallCoins() > 0))
        return CheckIfEventCondition();
    AfterAllIsDone();
}

// Handles both the start and the end of an attack. The start only disables the controls and
// updates the frenzy; the end also rewards the tournaments and carries the deal on.
void CardsController::OnAttackingChanged(const AttackingChangedSignal& signal) {
    SetRaiding(signal.Attacking);
    if (!signal.Attacking) {
        if (signal.Type != TournamentActionType::None) {
            _tournaments->RewardAction(signal.Type, true, 0, 1);
            _realtimeTournaments->RewardAction(signal.Type, true, 1);
        }
        // Has to be cleared before the deal is carried on below, or AfterAllIsDone would return
        // without closing it.
        _shouldBlockMutex = false;
        if (!_attackEventStarted) {
            // Two end signals of one attack end the deal once.
            _mutex->Acquire("", MutexSeconds);
            _attackEventStarted = true;
            _signals->Fire(ProgressPiggyBankSignal{.Coins = -1, .Spins = 0});
            CheckIfEventCondition();
        }
    }
    _frenzy->UpdatedPausedState(signal.Attacking);
}

// Follows the same path as the end of an attack and also asks for the victim to be checked again.
void CardsController::OnRaidingChanged(const RaidingSignal& signal) {
    SetRaiding(signal.Raiding);
    if (!signal.Raiding) {
        if (signal.Type != TournamentActionType::None) {
            _tournaments->RewardAction(signal.Type, true, 0, 1);
            _realtimeTournaments->RewardAction(signal.Type, true, 1);
        }
        _shouldBlockMutex = false;
        _shouldCheckForVictim = true;
        // The raid may have outlasted the deal's own lock, so a fresh one covers the closing
        // steps.
        _mutex->Acquire("", MutexSeconds);
        _signals->Fire(ProgressPiggyBankSignal{.Coins = -1, .Spins = 0});
        CheckIfEventCondition();
    }
    _frenzy->UpdatedPausedState(signal.Raiding);
}

// The common end of a deal, and also the step after new cards are dealt. It normally runs twice
// per deal: first the prize is seen and the cards leave, then the new cards lie ready and the
// popups or the next deal follow.
void CardsController::AfterAllIsDone() {
    // A reward's burst, such as a chest claim's pieces, or the event bar's reward that ends while a dealt attack or
    // raid waits for its animation or runs leaves the deal to it: closing the deal then forgot the triple, and the raid
    // never started.
    if (_shouldBlockMutex)
        return;
    const AutospinCondition result = CheckPopupsAndTryAutoSpin(false);
    // NormalState hands control back to the player. Any other result means that something is still
    // moving, so the lock gets a new deadline.
    if (result == AutospinCondition::NormalState)
        _mutex->Release();
    else
        _mutex->Acquire("", MutexSeconds);
    // After Spin the dealer already holds the next deal's result, and clearing it would lose that
    // deal. In the other cases the old result is dropped and the dealer is shown as ready.
    if (result != AutospinCondition::Spin) {
        _dealer->SetCurrentSpin({});
        DealerReady(true);
        _signals->Fire(ScreenChangedSignal{UiBlueprintType::None, false});
    }
    // Publishes what the checks, or a deal they started, changed in the state.
    SetState(_state);
}

void CardsController::CardStateUpdate(CardDealerStatus status) {
    // Read before it is overwritten, because the Idle case needs to know where the cards came
    // from.
    const CardDealerStatus previous = _state.CardDealer.Status;
    _state.CardDealer.Status = status;
    switch (status) {
    // The old cards are gone: they are turned face down, and SetState with Dealing makes the view
    // lay out new ones.
    case CardDealerStatus::DoneRemoving:
        _state.CardDealer.Status = CardDealerStatus::Dealing;
        for (CardItemViewData& card : _state.CardDealer.Cards) {
            card.Selected = false;
            card.Status = CardStatus::PlacedDown;
        }
        SetState(_state);
        break;
    case CardDealerStatus::Idle:
        // The first Idle only means that the opening layout is ready. No deal came before it, so
        // no checks run.
        if (!_firstDealReady)
            _firstDealReady = true;
        else if (previous == CardDealerStatus::Dealing)
            AfterAllIsDone();
        break;
    case CardDealerStatus::Dealing:
        for (CardItemViewData& card : _state.CardDealer.Cards) {
            card.Selected = false;
            card.Status = CardStatus::PlacedDown;
        }
        break;
    default: break;
    }
}

void CardsController::AutoDealClicked() {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() || _swipe->IsSpinButtonBlocked())
        return;
    // The locked button says why it does not deal by itself yet; the cards deal by taps meanwhile.
    if (!_tutorial->IsTaskCompleted("AutoDealTask"))
        return _alerts->AutoDealLocked();
    // A second click only stops the next deal. One already under way runs to its end.
    if (_autoSpin)
        return SetAutoSpinState(false);
    _autoSpin = true;
    _vibration->Vibrate(VibrationController::TYPE::MEDIUM);
    Telemetry("Auto-spin-activated");
    DealerReady(false);
    // With a deal still running, the flag is enough: the checks at its end see it and deal on.
    // Otherwise the first deal has to be started here.
    if (_mutex->IsLocked() || _state.CardDealer.Status != CardDealerStatus::Idle)
        return;
    _needOutOfSpinCheck = true;
    // If the energy doesn't suffice, auto-deal goes off again at once and leaves the popup to the
    // player.
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay))
        _autoSpin = false;
    else
        Spin(_random->Next(3));
}

// Auto-deal doesn't go on once the player has scrolled away to another section.
void CardsController::OnSectionScrollDone(const OnSectionScrollDoneSignal&) {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen())
        SetAutoSpinState(false);
}

// The map stays shut while the lock is held, so it can't open over a running deal.
void CardsController::GoToPuzzle() {
    if (!_mutex->IsLocked())
        _orchestrator->Open<CollectibleMapController>();
}

// Small queries.

SpinnerCoinsEarned CardsController::CoinsEarned(const SpinData& spin) const {
    return _cards->CoinsEarned(spin);
}

int CardsController::GetCurrentSpinShieldAmount() const {
    return _spinnerBase->GetCurrentSpinShieldAmount();
}

// The first match in TripleResults wins: if both Raid and Attack hold, Raid is returned. None
// means that no listed type matches, which sends CheckIfAttackOrRaid on to the coin events.
SpinResultType CardsController::GetTripleResult() const {
    for (const SpinResultType type : TripleResults)
        if (_dealer->IsResult(type))
            return type;
    return None;
}

// The comparison is strict, so automation stops before the last affordable deal: at a bet of 5 it
// needs at least 6 energy.
bool CardsController::CanAutomate(IAutomationStrategy&) {
    const auto wallet = _data->Get<Currencies>();
    // Only on the dealer's own section, once it has scrolled fully into view.
    return IsOpen() && _sectionsState->InView(SectionIndex::MainMechanic) >= 0.99 && wallet && wallet->Energy > Bet();
}

// While auto-deal runs, automation only waits. Otherwise it asks for the long press once the
// tutorial task is done and the short press before that.
std::unique_ptr<IAutomationAction> CardsController::Automate(IAutomationStrategy&) {
    if (!Window)
        return nullptr;
    if (_autoSpin)
        return std::make_unique<IdleAction>();
    return Window->GetAction(_tutorial->IsTaskCompleted("AutoDealTask") ? "SPIN_BUTTON_LONG" : "SPIN_BUTTON_SHORT");
}
