/*
 * Connects the rating window's buttons to `RateUsService`, which keeps the record; each of them
 * closes the window.
 */
#include "tools/prompts/RateUsController.h"

#include "tools/prompts/RateUsService.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RateUsController);
REGISTER_WINDOW_KIND(RateUs, {.PopupRank = 10, .BackCloses = false});
REGISTER_COMPONENT(RateUsWindow);

void RateUsController::OnWindowBound() {
    On(EventPressedLater, &RateUsController::Dismiss);
    On("CLOSE", &RateUsController::Dismiss);
    On(EventPressedRateUs, [this] {
        _rateUs->PressedRate();
        Dismiss();
    });
}

void RateUsController::OnOpen() {
    // `LastTry` is asked at each opening, since its answer changes as thresholds are used up.
    SetState({.RateUsData{EventPressedRateUs}, .LaterData{EventPressedLater, _rateUs->LastTry()}});
}

void RateUsWindow::SetState(const ViewData& state) {
    _rate->SetState(state.RateUsData);
    _later->SetState(state.LaterData);
}
