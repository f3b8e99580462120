/*
 * Passes each part of the view data to its child widget; it decides nothing about which message
 * field is shown.
 */
#include "tools/support/SupportWindow.h"

#include "tools/support/SupportController.h"

REGISTER_COMPONENT(SupportWindow);
REGISTER_COMPONENT(SupportSentWindow);

void SupportWindow::SetState(const ViewData& state) {
    _email->SetState(state.EmailData);
    _message->SetState(state.MessageFullData);
    _reportLine->SetState(state.MessagePartial1Data);
    _report->SetState(state.MessagePartial2Data);
    _send->SetState(state.SendButton);
}
