/*
 * Shows the offer to play on, sends the player's answer as a signal or through GaveUp, and fades
 * out while the view button is held.
 */
#include "game/match/panels/PairtileLoseView.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/match/signals/ViewSignals.h"
#include "ui/events/ButtonDelegate.h"

REGISTER_COMPONENT(PairtileLoseView);

PairtileLoseView::PairtileLoseView() = default;

void PairtileLoseView::OnCreated() {
    _holdToView->OnDown.Add(this, [this] { _canvasGroup->SetAlpha(0); });
    _holdToView->OnUp.Add(this, [this] { _canvasGroup->SetAlpha(1); });
    _continue->Clicked.Add(this, [this] { _signalBus->Fire<LoseGamePopup::Continue>(); });
    _giveUp->Clicked.Add(this, [this] { GaveUp.Invoke(); });
}

void PairtileLoseView::OnEnable() {
    // A view switched off in the middle of a hold could otherwise come back invisible.
    _canvasGroup->SetAlpha(1);
}

void PairtileLoseView::SetData(const ViewData& viewData) {
    // Exactly one of the two shows: at 0 the offer for sale, from 1 on the owned count.
    _havePowerup->SetActive(viewData.Powerups > 0);
    _dontHavePowerup->SetActive(viewData.Powerups < 1);
    _powerUpCount->SetText(std::to_string(viewData.Powerups));
    _cost->SetText(std::to_string(viewData.Cost));
}
