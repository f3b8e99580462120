/*
 * Ends the window by whichever comes first, a screen change or the five-second timer; closing
 * drops both.
 */
#include "economy/tickets/TicketInfoController.h"

#include "engine/async/Wait.h"
#include "ui/windows/ScreenSignals.h"

REGISTER_SERVICE(TicketInfoController);
REGISTER_COMPONENT(TicketInfoWindow);

void TicketInfoController::OnOpen() {
    _signal->Subscribe<ScreenChangedSignal>(this, [this] {
        if (IsOpen())
            Dismiss();
    });
    _closing = CloseLater();
}

void TicketInfoController::OnClose() {
    _signal->Unsubscribe<ScreenChangedSignal>(this);
    // Otherwise a timer left from this opening could dismiss a later one early.
    _closing.Cancel();
}

Async<> TicketInfoController::CloseLater() {
    co_await Delay(SecondsShown);
    Dismiss();
}
