/*
 * Turns the presses and animation events of the token wheel's window into steps of a spin, whose
 * state lives in TokenWheelService. A press moves Idle to Ticket, the end of the ticket animation
 * takes the token and moves on to Ready, and the wheel view's reports are passed to the service.
 * The other way round, OnUpdate copies state and angle from the service to the wheel view, so the
 * view follows whichever side made the change.
 */
#include "game/spinner/tokenwheel/TokenWheelController.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "game/spinner/tokenwheel/TokenWheelService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TokenWheelController);
// Neither the back button nor a tap outside closes the window, so the player's close goes through
// OnClosePressed, which refuses while the mutex is locked.
REGISTER_WINDOW_KIND(TokenWheel, {.PopupRank = 103, .BackCloses = false, .TapOutsideCloses = false});

namespace {

CurrencyOperation OneToken() {
    return {CurrencyOperationContext::TokenSpin(), {CurrencyType::SpinToken, 1}};
}

} // namespace

void TokenWheelController::OnWindowBound() {
    On("CLOSE", &TokenWheelController::OnClosePressed);
    On(std::string_view(_state.SpinButtonData.EventId), &TokenWheelController::OnSpinPressed);
    On(TokenWheelAnimatorView::WheelStateUpdate, &TokenWheelController::OnWheelStateUpdate);
    On(TokenWheelTicketAnimView::TicketAnimationDone, &TokenWheelController::OnTicketAnimationDone);
}

void TokenWheelController::OnOpen() {
    std::vector<TokenWheelData> sectors;
    if (!_service->GetWheelRewards(sectors)) {
        Log::Error("Don't have wheel data");
        return Dismiss();
    }
    _state.WheelSectors.clear();
    for (const TokenWheelData& sector : sectors) {
        TokenWheelSectorViewData view{.Jackpot = sector.Jackpot};
        for (const PlayerCurrency& reward : sector.Rewards)
            view.SecorRewards.push_back(
                {.Type = reward.Type, .Amount = Localization::Instance().GetShortestLocalizedAmount(reward)});
        _state.WheelSectors.push_back(std::move(view));
    }
    SetState(_state);
    SetTokenAmount(false);
}

// With true the button keeps its look: a player who had 3 tokens and has just paid one sees 2, yet
// the button stays grey because the wheel is still to turn.
void TokenWheelController::SetTokenAmount(bool doNotCheckButton) {
    const int64_t tokens = _currency->GetCount(CurrencyType::SpinToken);
    _state.SpinTokenAmount->Text = NumberExtensions::PrettyString(tokens);
    _state.SpinTokenAmount->Dirtied.Invoke();
    if (doNotCheckButton)
        return;
    _state.SpinButtonVisuals->InActive = tokens < 1;
    _state.SpinButtonVisuals->Dirtied.Invoke();
}

void TokenWheelController::OnUpdate() {
    if (_service->WheelState == TokenWheelSpinState::Idle)
        _mutex->Release();
    else if (!_mutex->IsLocked())
        _mutex->Acquire(MutexName, 30);
    TokenWheelAnimatorViewData& wheel = *_state.TokenWheelAnimatorData;
    wheel.WheelAngle = _service->WheelAngle;
    wheel.WheelState = _service->WheelState;
    wheel.Dirtied.Invoke();
}

void TokenWheelController::OnSpinPressed() {
    if (_service->WheelState != TokenWheelSpinState::Idle)
        return;
    if (!_currency->CanWithdraw(OneToken()))
        return _service->HandleOutOfSpinTokens();
    _state.SpinButtonVisuals->InActive = true;
    _state.SpinButtonVisuals->Dirtied.Invoke();
    _state.TicketAnimation->Play = true;
    _state.TicketAnimation->Dirtied.Invoke();
    // Leaving Idle at once makes a second press return at the top. The token itself is taken
    // later, in OnTicketAnimationDone.
    _service->WheelState = TokenWheelSpinState::Ticket;
}

void TokenWheelController::OnTicketAnimationDone() {
    if (_service->WheelState != TokenWheelSpinState::Ticket)
        return;
    // The balance was looked at when spin was pressed, and may have gone since.
    if (!_currency->TryWithdraw(OneToken()))
        return _service->AbandonSpin(false);
    // Ready and the angle that SetSpinning picks are set within one call, so the next OnUpdate
    // hands both to the wheel view together.
    _service->WheelState = TokenWheelSpinState::Ready;
    _service->SetSpinning();
    SetTokenAmount(true);
}

void TokenWheelController::OnWheelStateUpdate(const TokenWheelSpinEventData& data) {
    _service->WheelSpinStateUpdate(data.WheelState);
}

void TokenWheelController::OnClosePressed() {
    // The mutex is held for as long as the state is not Idle, so a close during a spin does
    // nothing.
    if (!_mutex->IsLocked())
        Dismiss();
}
