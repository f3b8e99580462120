// The card dealer's bets, its energy counter and the road that opens when the player cannot pay a deal.
#include "commerce/actions/GameAction.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrenciesEvents.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/system/TimeSpan.h"
#include "game/cards/CardsController.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

void CardsController::OnUpdate() {
    const auto upgrades = _data->Get<Upgrades>();
    const auto wallet = _data->Get<Currencies>();
    if (!upgrades || !wallet)
        return;
    if (!_freezeSpinAmount)
        _state.EnergyData = {.Spins = wallet->Energy, .MaxSpins = _maxSpins};
    UpdateSpinBetView();
    _state.AutoDealData = {.Locked = false, .Activated = _autoSpin};
    UpdateRefillTimer();
    _state.WinBet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    SetState(_state);
}

void CardsController::UpdateRefillTimer() {
    const auto wallet = _data->Get<Currencies>();
    const TimeSpan left =
        wallet && wallet->Energy < _maxSpins ? wallet->TimeTillNextEnergy(_spinsRefillInterval) : TimeSpan{};
    if (left <= TimeSpan{}) {
        _state.TimeTillNextEnergy.clear();
        return;
    }
    // Only the minutes and seconds: the refill comes in less than an hour.
    _state.TimeTillNextEnergy =
        Format("{} {} {:02}:{:02}", _spinsToGain, Localize("SpinsIn"), left.Minutes(), left.Seconds());
}

bool CardsController::Busy() const {
    return _mutex->IsLocked() || AutoSpin() || _state.CardDealer.Status != CardDealerStatus::Idle;
}

void CardsController::UpdateSpinBetView() {
    const auto wallet = _data->Get<Currencies>();
    const auto stats = _data->Get<GameStats>();
    const auto upgrades = _data->Get<Upgrades>();
    const bool busy = Busy();
    const int index = wallet->SpinBetIndex;
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    _state.SelectedBetTitle = Localize("BetPanelTitle", _currenciesEvents->GetSpinBetValue(index));
    const bool played = (stats && stats->TotalTimesOutOfSpins > 0) || (upgrades && upgrades->VillageLevel > 0) ||
                        (stats && stats->TotalSpecialOfferPurchases > 0);
    _state.DecreaseButtonData = {
        .Index = 0, .Title = "-", .Clickable = !busy && index >= 1 && played, .ButtonType = BetButtonType::MinusButton};
    _state.IncreaseButtonData = {.Index = 0,
                                 .Title = "+",
                                 .Clickable = !busy && index < unlocked,
                                 .Locked = unlocked < _bets->MaxNormalUnlockBets && index == unlocked,
                                 .ButtonType = BetButtonType::PlusButton};
}

void CardsController::SpinBetUpdate(const CardsBetButtonViewData& button) {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    const int index = wallet->SpinBetIndex;
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    if (_autoSpin) {
        if (button.ButtonType == BetButtonType::MinusButton && index == 0)
            _alerts->ShowCantLowerBet(SpinnerType::Regular, _bets->GetBetIndex(SpinnerType::Regular));
        else if (button.ButtonType == BetButtonType::PlusButton && index == unlocked)
            _alerts->ShowThisIsMaxBet(SpinnerType::Regular);
        else if (button.ButtonType != BetButtonType::MinusButton || unlocked >= 3)
            _alerts->ShowDisableAutoSpin();
        return;
    }
    if (_mutex->IsLocked())
        return;
    int next = index;
    switch (button.ButtonType) {
    case BetButtonType::MinusButton:
        if (index == 0)
            return _alerts->ShowCantLowerBet(SpinnerType::Regular, _bets->GetBetIndex(SpinnerType::Regular));
        if (!button.Clickable)
            return;
        next = std::min(index - 1, unlocked);
        break;
    case BetButtonType::PlusButton:
        if (!button.Clickable)
            return _alerts->ShowThisIsMaxBet(SpinnerType::Regular);
        next = index + 1;
        break;
    case BetButtonType::BetButton:
        if (!button.Clickable)
            return;
        next = button.Index;
        break;
    }
    wallet->SpinBetIndex = next;
    _signals->Fire(SpinBetChanged{.Index = next, .Type = SpinnerType::Regular});
    if (next != index)
        Telemetry("bet", std::to_string(next));
}

bool CardsController::CheckForOutOfSpinsPopup(bool& withDelay) {
    withDelay = false;
    if (!_loginPhaseDone) {
        _loginPhaseDone = true;
        return false;
    }
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return false;
    const bool shortOfEnergy = IsOpen() && wallet->Energy < _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    if (!shortOfEnergy || !_needOutOfSpinCheck)
        return false;
    _needOutOfSpinCheck = false;
    _signals->Fire(OutOfSpinsSignal{});
    if (wallet->SpinBetIndex > unlocked) {
        wallet->SpinBetIndex = unlocked;
        _signals->Fire(SpinBetChanged{.Index = unlocked, .Type = SpinnerType::Regular});
        Telemetry("bet", std::to_string(unlocked));
    }
    return ShouldShowFbPopups(withDelay);
}

bool CardsController::ShouldShowFbPopups(bool& withDelay) {
    withDelay = false;
    const auto stats = _data->Get<GameStats>();
    const int times = stats ? ++stats->TotalTimesOutOfSpins : 1;
    _signals->Fire(OutOfSpinsIncreasedSignal{times});
    if (times == 1) {
        _alerts->ShowOutOfSpinsAlert();
        return true;
    }
    withDelay = _checkForOutOfSpinsDelay && _coinAmount > 0;
    if (!withDelay) {
        _orchestrator->Open<OutOfSpinsController>(GameAction::Spinner::Spin());
        return true;
    }
    _outOfSpins = OpenOutOfSpinsLater();
    return true;
}

Async<> CardsController::OpenOutOfSpinsLater() {
    co_await Delay(OUT_OF_SPINS_DELAY);
    if (_mutex->IsLocked())
        _mutex->Release();
    _orchestrator->Open<OutOfSpinsController>(GameAction::Spinner::Spin());
}
