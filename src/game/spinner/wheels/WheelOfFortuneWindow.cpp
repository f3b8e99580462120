/*
 * Hands each part of the window its own piece of the state that the controller builds in OnUpdate.
 * It decides nothing itself: whether a part is shown, disabled or blank is already settled in that
 * data.
 */
#include "game/spinner/wheels/WheelOfFortuneWindow.h"

#include "game/spinner/wheels/WheelOfFortuneController.h"

REGISTER_COMPONENT(WheelOfFortuneWindow);

void WheelOfFortuneWindow::SetState(const ViewData& state) {
    _wheel->SetState(state.DailyData);
    _sectors->SetState(state.SectorData);
    _reward->SetState(state.RewardData);
    _confetti->SetState(state.ConfettiData);
    _hint->SetState(state.HintData);
    _lockedButtonHint->SetState(state.LockedButtonHintData);
    _consumedHintTimer->SetState(state.ConsumedHintTimerData);
    _spin->SetState(state.SpinButtonData);
    _collect->SetState(state.CollectButtonData);
    _buy->SetState(state.BuyButtonData);
}
