#include "game/cards/CardsController.h"

#include "commerce/actions/GameAction.h"
#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinEventData.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/reels/ReelContentService.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sections/SwipeService.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(CardsController, IMainMechanic);
REGISTER_WINDOW_KIND(Cards, {.Section = true});

namespace {

using enum SpinResultType;

/// The order in which a spin's triple is looked for.
constexpr SpinResultType TripleResults[] = {SmallCoins,   LargeCoins,   Raid,       Attack, Shields,
                                            Energy,       DoubleAttack, DoubleRaid, Tokens, WantedTokens,
                                            MrMaxEnabled, Festival,     Chest};

} // namespace

CardsController::CardsController() {
    for (int card = 0; card < 3; ++card)
        _state.CardDealer.Cards[card].CardIndex = card;
}

void CardsController::Initialize() {
    // Attacks and raids are not dealt here: there is nothing to subscribe to until the dealer is chosen.
    if (_mainMechanic->GetMechanic() != MechanicType::Cards)
        return;
}

void CardsController::OnWindowBound() {
    On(CardItemView::EventCardPressed, &CardsController::PressedSpin);
    On(CardsWindow::EventAutoDeal, &CardsController::AutoDealClicked);
    On(CardDealView::EventStatusChanged, &CardsController::CardStateUpdate);
    On(CardItemView::EventAnimDone, &CardsController::CardItemStateUpdate);
    On(CardsWindow::EventBetUpdate, &CardsController::SpinBetUpdate);
}

void CardsController::OnOpen() {
    WiredControllerBase::Open({});
    ReadEnergySettings();
    _signals->Subscribe<SpinAnimationSignal>(this, &CardsController::AfterAllScreenAnimationFinished);
    _signals->Subscribe<OnSectionScrollDoneSignal>(this, &CardsController::OnSectionScrollDone);
    _signals->Subscribe<ConfigLoadedSignal>(this, &CardsController::OnConfigLoadedSignal);
    SetState(_state);
}

void CardsController::OnClose() {
    _signals->Unsubscribe<SpinAnimationSignal>(this);
    _signals->Unsubscribe<OnSectionScrollDoneSignal>(this);
    _signals->Unsubscribe<ConfigLoadedSignal>(this);
}

void CardsController::ReadEnergySettings() {
    const SettingsService::Refill energy = _settingsService->GetEnergy();
    _maxSpins = energy.Max;
    _spinsRefillInterval = energy.IntervalMinutes;
    _spinsToGain = energy.Amount;
}

void CardsController::OnConfigLoadedSignal(const ConfigLoadedSignal&) {
    ReadEnergySettings();
}

void CardsController::Telemetry(std::string_view key, std::string_view value) {
    _eventQueue->Enqueue(key, value.empty() ? Json{} : Json(std::string(value)));
}

void CardsController::DealerReady(bool ready) {
    if (Window)
        Window->EventDispatcher().Dispatch({std::any(ready), "", CardsWindow::EventDealerReady});
}

bool CardsController::AutoSpin() const {
    return _autoSpin;
}

void CardsController::SetAutoSpinState(bool state) {
    _autoSpin = state;
    if (!state)
        _spinsPaused = false;
}

// The deal.

void CardsController::PressedSpin(const CardItemViewData& card) {
    if (_swipe->IsSpinButtonBlocked())
        return Telemetry("spin-pressed", "spin button blocked");
    DealerReady(false);
    if (_autoSpin)
        return Telemetry("spin-pressed", "auto spin");
    if (_mutex->IsLocked())
        return Telemetry("spin-pressed", "mutex locked");
    _needOutOfSpinCheck = true;
    _checkForOutOfSpinsDelay = false;
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay))
        return Telemetry("spin-pressed", "check for spins");
    Spin(card.CardIndex);
}

void CardsController::Spin(int cardIndex) {
    if (_state.CardDealer.Status != CardDealerStatus::Idle || _spinsPaused)
        return;
    _mutex->Acquire("", MutexSeconds);
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    const auto dealt = _playerCurrency->CanWithdraw(PlayerCurrency::Energy(bet)) ? _dealer->GetNext() : std::nullopt;
    if (!dealt) {
        // Nothing was dealt, so nothing is charged, and the lock is not held on for a deal that never came.
        _mutex->Release();
        _autoSpin = false;
        bool withDelay = false;
        CheckForOutOfSpinsPopup(withDelay);
        return;
    }
    _playerCurrency->TryWithdraw({CurrencyOperationContext::SpinCost(), PlayerCurrency::Energy(bet)});
    const SpinData& spin = *dealt;
    if (const auto stats = _data->Get<GameStats>())
        ++stats->TotalSpins;
    if (const auto wallet = _data->Get<Currencies>())
        _state.EnergyData = {.Spins = wallet->Energy, .MaxSpins = _maxSpins};
    _signals->Fire(SpinSignal{SpinnerType::Regular});
    _checkForOutOfSpinsDelay = true;
    _shouldBlockMutex = _dealer->IsAttackOrRaid();

    const std::optional<TlEventType> event = _events->CheckIfAnyEventOverridesSpinnerReels();
    SpinResultType prize = _dealer->AnyTrippleResult().value_or(None);
    if (spin.LargeCoins() > 0)
        prize = LargeCoins;
    if (spin.SmallCoins() > 0)
        prize = SmallCoins;
    const float speed = 1.0f / std::max(0.01f, _spinnerBase->GetSpinnerReelSpeedup(SpinnerType::Regular));
    bool blacklist = false;
    for (CardItemViewData& card : _state.CardDealer.Cards) {
        if (card.CardIndex == cardIndex) {
            _currentReward = _cards->GetReward(spin, prize, false);
            FillCard(card, _currentReward, event, speed, true);
        } else {
            const CardGenerationService::Reward decoy = _cards->GetRandomReward(blacklist);
            FillCard(card, decoy, event, speed, card.Selected);
            blacklist = blacklist || CardGenerationService::IsBlacklisted(card.ReelItem.Type);
        }
    }
    _state.CardDealer.Speedup = speed;
    _state.CardDealer.Status = CardDealerStatus::ShowingPrize;
}

void CardsController::FillCard(CardItemViewData& card, const CardGenerationService::Reward& reward,
                               std::optional<TlEventType> event, float speed, bool selected) const {
    ReelItemType symbol = reward.ReelItemType;
    if (symbol == ReelItemType::None) {
        ReelInfo info;
        ReelContentService::ConvertTypeToInfo(reward.Outcome, event, info);
        symbol = info.ReelType;
    }
    CardProperties look;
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

void CardsController::CardItemStateUpdate(bool selected) {
    if (!selected)
        return;
    DealerReady(false);
    AddPrize();
}

int CardsController::EnergyPrize(int bet, const SpinData& spin) const {
    int64_t energy = int64_t{spin.EnergyReward()} * bet * ENERGY_VALUE;
    const auto multipliers = _config->GetMultiplierConfig();
    if (multipliers && multipliers->SpinnerEnergy > 0)
        energy = RoundToLong(static_cast<float>(energy) * static_cast<float>(multipliers->SpinnerEnergy));
    return Saturating::Narrow<int>(energy);
}

void CardsController::AddPrize() {
    const int coins = _currentReward.CoinAmount.Total;
    _needOutOfSpinCheck = true;
    _coinAmount = coins;
    const auto stats = _data->Get<GameStats>();
    if (stats)
        stats->TotalCoins += coins;
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    const SpinData spin = _dealer->GetCurrentSpin();

    _currenciesEvents->AddCardCoinPrize(coins, Window ? WindowAs<CardsWindow>().GetCoinSpawnPosition() : Vec2{});
    const int energy = EnergyPrize(bet, spin);
    _currenciesEvents->ScheduleSpinEnergyPrize(energy);
    _currenciesEvents->ScheduleSpinShieldPrize(GetCurrentSpinShieldAmount());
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
    switch (outcome) {
    case Raid:
    case DoubleRaid: _currenciesEvents->AddSpinRaidPrize(outcome == DoubleRaid); break;
    case Attack:
    case DoubleAttack: _currenciesEvents->AddSpinAttackPrize(outcome == DoubleAttack); break;
    case Chest: {
        _currenciesEvents->AddChestPrize();
        std::string dropped;
        CheckPopupsAndTryAutoSpin(dropped);
        break;
    }
    default: break;
    }
    if (stats)
        stats->TotalEnergies += bet;
    SpinEventData record{.Coins = _coinAmount,
                         .Energy = energy,
                         .Shields = GetCurrentSpinShieldAmount(),
                         .Attack = outcome == Attack || outcome == DoubleAttack,
                         .Raid = outcome == Raid || outcome == DoubleRaid,
                         .SpinBet = bet};
    _eventQueue->Enqueue("spin", ToJson(record));
    if (coins == 0 && outcome == None)
        AfterAllIsDone();
}

void CardsController::AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal) {
    if (!signal.Started)
        CheckIfAttackOrRaid();
}

void CardsController::CheckIfAttackOrRaid() {
    const int bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    _lastTripleResult = GetTripleResult();
    switch (_lastTripleResult) {
    case Shields:
        _playerCurrency->TryDeposit(
            {CurrencyOperationContext::SpinReward(), PlayerCurrency::ShieldMinutes(GetCurrentSpinShieldAmount())});
        return AfterAllIsDone();
    case Energy:
        _playerCurrency->TryDeposit({CurrencyOperationContext::SpinReward(),
                                     PlayerCurrency::Energy(EnergyPrize(bet, _dealer->GetCurrentSpin()))});
        return AfterAllIsDone();
    case Attack:
    case DoubleAttack:
    case Raid:
    case DoubleRaid:
        // The offensive's own flow ends the deal.
        return;
    default: return AfterAllIsDone();
    }
}

void CardsController::AfterAllIsDone() {
    std::string dropped;
    const AutospinCondition result = CheckPopupsAndTryAutoSpin(dropped);
    if (result == AutospinCondition::NormalState)
        _mutex->Release();
    else
        _mutex->Acquire("", MutexSeconds);
    if (result != AutospinCondition::Spin) {
        _dealer->SetCurrentSpin({});
        DealerReady(true);
        _signals->Fire(ScreenChangedSignal{UiBlueprintType::None, false});
    }
    SetState(_state);
}

AutospinCondition CardsController::CheckPopupsAndTryAutoSpin(std::string& additionalData) {
    if (_state.CardDealer.Status == CardDealerStatus::ShowingPrize) {
        _state.CardDealer.Status = CardDealerStatus::Removing;
        SetState(_state);
        return AutospinCondition::MutexLocked;
    }
    if (_state.CardDealer.Status != CardDealerStatus::Idle)
        return AutospinCondition::MutexLocked;
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay)) {
        _autoSpin = false;
        return withDelay ? AutospinCondition::MutexLocked : AutospinCondition::NormalState;
    }
    if (_autoSpin && !_spinsPaused && IsOpen()) {
        Spin(_random->Next(3));
        return AutospinCondition::Spin;
    }
    return AutospinCondition::NormalState;
}

void CardsController::CardStateUpdate(CardDealerStatus status) {
    const CardDealerStatus previous = _state.CardDealer.Status;
    _state.CardDealer.Status = status;
    switch (status) {
    case CardDealerStatus::DoneRemoving:
        _state.CardDealer.Status = CardDealerStatus::Dealing;
        for (CardItemViewData& card : _state.CardDealer.Cards) {
            card.Selected = false;
            card.Status = CardStatus::PlacedDown;
        }
        SetState(_state);
        break;
    case CardDealerStatus::Idle:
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
    if (_autoSpin)
        return SetAutoSpinState(false);
    _autoSpin = true;
    Telemetry("Auto-spin-activated");
    DealerReady(false);
    if (_mutex->IsLocked() || _state.CardDealer.Status != CardDealerStatus::Idle)
        return;
    _needOutOfSpinCheck = true;
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay))
        _autoSpin = false;
    else
        Spin(_random->Next(3));
}

void CardsController::OnSectionScrollDone(const OnSectionScrollDoneSignal&) {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen())
        _autoSpin = false;
}

// Small queries.

SpinnerCoinsEarned CardsController::CoinsEarned(const SpinData& spin) const {
    return _cards->CoinsEarned(spin);
}

int CardsController::GetCurrentSpinShieldAmount() const {
    return _spinnerBase->GetCurrentSpinShieldAmount();
}

SpinResultType CardsController::GetTripleResult() const {
    for (const SpinResultType type : TripleResults)
        if (_dealer->IsResult(type))
            return type;
    return None;
}

bool CardsController::CanAutomate(IAutomationStrategy& strategy) {
    const auto wallet = _data->Get<Currencies>();
    return IsOpen() && wallet && wallet->Energy > _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
}

std::unique_ptr<IAutomationAction> CardsController::Automate(IAutomationStrategy& strategy) {
    return Window ? Window->GetAction(_autoSpin ? "" : "SPIN_BUTTON_SHORT") : nullptr;
}
