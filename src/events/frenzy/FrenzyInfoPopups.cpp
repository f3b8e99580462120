/*
 * Shows the info popups of the frenzy events, with one controller base that takes the event type,
 * text keys and title colour from _texts. Opening fills the texts and the time left into _state
 * and sends them together; the views only copy the finished strings into their labels. The button
 * and the "CLOSE" event both end in ClosePopup.
 */
#include "events/frenzy/FrenzyInfoPopups.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/EventService.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_COMPONENT(PelicanPostEventView);
REGISTER_COMPONENT(PelicanPostEventTextView);
REGISTER_COMPONENT(AirBalloonsEventView);
REGISTER_COMPONENT(PelicanPostEventWindow);
REGISTER_COMPONENT(AirplanesEventPanelWindow);
REGISTER_COMPONENT(AirBalloonsEventWindow);
REGISTER_SERVICE(PelicanPostEventController);
REGISTER_WINDOW_KIND(PelicanPostEvent, {.PopupRank = 60});
REGISTER_SERVICE(AirplanesEventPanelController);
REGISTER_WINDOW_KIND(AirplanesEventPanel, {.PopupRank = 86, .TapOutsideCloses = false});
REGISTER_SERVICE(AirBalloonsEventController);
REGISTER_WINDOW_KIND(AirBalloonsEventPanel, {.PopupRank = 87});

void PelicanPostEventView::OnCreated() {
    // The button sends the same event name that FrenzyInfoPopupController listens for in
    // OnWindowBound; the two must stay the same.
    UIViewExtensions::TrySubscribe(&*_button, EventGotItPressed);
}

void PelicanPostEventView::Render() {
    _timer->SetText(State.EndsIn);
}

void PelicanPostEventTextView::Render() {
    _title->SetText(State.Title);
    _upToText->SetText(State.UpToText);
    _spinToWinText->SetText(State.SpinToWinText);
    _higherBetsText->SetText(State.HigherBetsText);
    _getPoppinText->SetText(State.GetPoppingText);
}

void FrenzyInfoPopupController::OnWindowBound() {
    On(PelicanPostEventView::EventGotItPressed, &FrenzyInfoPopupController::ClosePopup);
    On("CLOSE", &FrenzyInfoPopupController::ClosePopup);
}

void FrenzyInfoPopupController::OnOpen() {
    if (_eventService->CheckIfShouldClose(_texts.Type))
        ClosePopup();
    // SetTextViews only fills _state and SetViews sends it, so this order gets the texts to the
    // window.
    SetTextViews();
    SetViews();
}

void FrenzyInfoPopupController::SetTextViews() {
    // The title's text takes two colour tags as arguments: white, and the event's own second
    // colour.
    _state.EventTextData = {.Title = Localize(_texts.TitleKey, "<#FFFFFF>", _texts.SecondColor),
                            .UpToText = Localize("FrenzyUpTo"),
                            .SpinToWinText = Localize(_texts.SpinKey),
                            .HigherBetsText = Localize(_texts.BetsKey),
                            .GetPoppingText = Localize("FrenzyGetPoppin")};
}

void FrenzyInfoPopupController::SetViews() {
    // The time left becomes plain text here, so a newer time needs another call.
    const TimeSpan left = Countdown::Left(_eventService->GetEventEnd(_texts.Type));
    _state.EventData = {.Type = _texts.Type,
                        .EndsIn = Localize("EndsIn", DateTimeExtensions::ToPrettyTimeString(left, false))};
    SetState(_state);
}

void FrenzyInfoPopupController::OnClose() {
    // Lets the main screen go on to its next popup or auto spin once this one has closed.
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
