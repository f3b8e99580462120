// The board's section: what a roll costs, and whom a raid would rob.
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceData.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/di/SignalBus.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/players/UserFrameView.h"
#include "shell/settings/SpinSettings.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"

// Shows and changes the bet that a roll in the board's section costs, and fills in the raid victim
// beside it. The selected bet is an index in the player's Currencies record, and the methods here
// read it from there instead of keeping a copy. RollBetUpdate moves the index and announces it
// with SpinBetChanged, while UpdateRollBetView turns it into titles and button states. Each view
// part is edited in place inside _state, and its Dirtied event is raised last, once the fields
// agree with one another.
void BoardGameController::UpdateRollBetView() {
    const auto wallet = _library->Get<Currencies>();
    if (!_boardGameSection || !wallet)
        return;
    BoardRollBetViewData& bet = *_state.RollBetView;
    // A roll costs the bet that the player shares with the slot machine: one carried over from it shows, and can be
    // lowered, before the board's own bets unlock.
    if (!_bets->AreBoardBetsUnlocked() && wallet->SpinBetIndex <= 0 && bet.Disabled)
        return;
    const int selected = wallet->SpinBetIndex;
    bet.Disabled = false;
    bet.SelectedBetTitle = Localize("BetPanelTitle", _currenciesEvents->GetSpinBetValue(selected));
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    const int unlockedValue = _bets->GetBetValue(SpinnerType::Regular, unlocked);
    bet.MaxBetTitle.clear();
    bet.SuperBetPanel = false;
    bet.MaxBet = false;
    // Past this size the panel offers the jump to the highest unlocked bet, but only if the rolls
    // at hand pay for it. With index 5 unlocked at a value of 20, index 3 selected and 12 rolls
    // left, neither SuperBetPanel nor MaxBet is set; with 20 rolls the super bet panel shows.
    if (unlocked > _bets->GetOutOfSpinsBetSize()) {
        if (selected < unlocked && Rolls() >= unlockedValue) {
            bet.MaxBetTitle = Localize("SuperMaximumBet", unlockedValue);
            bet.SuperBetPanel = true;
        } else {
            bet.MaxBet = selected == unlocked;
        }
    }
    bet.SuperBetAnimationTimeout = _spinSettings->SuperBetAnimationTimeout;
    if (selected < unlocked)
        bet.UnlockAtTitle = Localize("HigherBetsUnlocked");
    // RollBetUpdate reads Clickable back from the button data it is given, so these two conditions
    // are also the limits of the index: minus stops at 0 and plus at the highest unlocked bet.
    bet.DecreaseButtonData = {
        .Index = 0, .Title = "-", .Clickable = selected > 0, .ButtonType = RollBetButtonType::MinusButton};
    bet.IncreaseButtonData = {
        .Index = 0, .Title = "+", .Clickable = selected < unlocked, .ButtonType = RollBetButtonType::PlusButton};
    bet.Dirtied.Invoke();
}

void BoardGameController::RollBetUpdate(const RollBetButtonViewData& button) {
    const auto wallet = _library->Get<Currencies>();
    // The bet holds still while input is locked, auto roll is on or the board is in any state but
    // None, so the price cannot change in the middle of a roll.
    if (!_boardGameSection || !wallet || _mutex->IsLocked() || _autoRollEnabled ||
        _service->CurrentBoardState() != BoardGameState::None)
        return;
    const int before = wallet->SpinBetIndex;
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    if (button.ButtonType == RollBetButtonType::MinusButton) {
        // Tested before Clickable, because at index 0 the minus button is not clickable and the
        // player would otherwise get no alert.
        if (before == 0)
            return _alertService->ShowCantLowerBet(SpinnerType::Regular, before);
        if (!button.Clickable)
            return;
        // An index above the unlocked one drops straight to it: from 5 with 3 unlocked, min(4, 3)
        // gives 3.
        wallet->SpinBetIndex = std::min(before - 1, unlocked);
    } else if (button.ButtonType == RollBetButtonType::PlusButton) {
        if (!button.Clickable)
            return _alertService->ShowThisIsMaxBet(SpinnerType::Regular);
        wallet->SpinBetIndex = before + 1;
    }
    // A button of another type leaves the index alone and ends here, with no signal or telemetry.
    if (wallet->SpinBetIndex == before)
        return;
    _signal->Fire(SpinBetChanged{wallet->SpinBetIndex, SpinnerType::Regular});
    _events->Enqueue("bet", Json(std::to_string(wallet->SpinBetIndex)));
}

// Quotes the value of the highest unlocked bet, which need not be the selected one.
void BoardGameController::ShowBetInfoBubble(const ShowNewBetsAvailableInfoSignal& signal) {
    if (!signal.SpecialCase)
        return;
    RollBetInfoBubbleViewData& bubble = *_state.RollBetInfoBubble;
    bubble.Title = Localize("SuperBetInfoSubTitle",
                            _bets->GetBetValue(SpinnerType::Regular, _bets->GetUnlockedBetIndex(SpinnerType::Regular)));
    bubble.AnimationState = RollBetBubbleState::Play;
    bubble.Dirtied.Invoke();
}

void BoardGameController::SetVictim() {
    if (!_boardGameSection)
        return;
    const RaidData& raid = _victims->GetRaidVictimData();
    BoardGameVictimViewData& victim = *_state.VictimData;
    victim.Disabled = false;
    // The loot is multiplied by the bet's value, 1000 at a bet of 5 showing 5000, so the amount is
    // current only if this runs again after a bet change.
    victim.Coins = _raids->GetRaidVictimAvailableLoot() * _bets->GetBetValue(SpinnerType::Regular);
    if (raid.User) {
        victim.UserFrameData = _frames->Of(raid.User);
        victim.UserId = raid.User->UserId();
        victim.Name = raid.User->Name();
        const auto level = _experience->GetExperienceData(raid.User->PlayerExperience);
        victim.Level = level ? level->Level : 0;
    }
    victim.Dirtied.Invoke();
}
