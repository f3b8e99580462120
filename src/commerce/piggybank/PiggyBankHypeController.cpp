/*
 * Shows the announcement of an active piggy bank event with a running countdown. Opening and
 * updating share `RefreshTimer`, which writes the time into the object the window's timer view
 * holds. Closing hands control back to the popup queue and auto spin.
 */
#include "commerce/piggybank/PiggyBankHypeController.h"

#include "commerce/piggybank/PiggyBankService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "events/core/EventState.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PiggyBankHypeController);
REGISTER_WINDOW_KIND(PiggyBankHype, {.PopupRank = 83});
REGISTER_COMPONENT(PiggyBankHypeWindow);

bool PiggyBankHypeController::RefreshTimer() {
    std::shared_ptr<EventState> state;
    if (!_piggyBankService->IsPiggyBankActive(state))
        return false;
    _state.TimerData->TimeLeft =
        Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(state->EndsIn)));
    _state.TimerData->Dirtied.Invoke();
    return true;
}

void PiggyBankHypeController::OnOpen() {
    if (!RefreshTimer()) {
        Dismiss();
        return;
    }
    // Sent after the activity check, so an opening dismissed at once is not reported.
    _piggyBankService->SendPiggyTelemetry("piggy_bank_hype");
    SetState(_state);
}

void PiggyBankHypeController::OnUpdate() {
    // The result is ignored: if the event ends while the window is open, the last text stays.
    RefreshTimer();
}

void PiggyBankHypeController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
