/*
 * Runs a help window of two pages, between which the player moves by buttons or swipes. Every way
 * of turning ends in Turn, which stores the page index, and SetAllViewData derives the visibility
 * of both screens and both buttons from that index alone.
 */
#include "social/teams/bingo/BingoEventInfoController.h"

#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "ui/widgets/TouchViews.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BingoEventInfoController);
REGISTER_COMPONENT(BingoEventInfoWindow);
REGISTER_WINDOW_KIND(BingoEventInfo, {.SubPopup = true, .Dimmed = false});

void BingoEventInfoWindow::SetState(const ViewData& state) {
    _firstScreen->SetState(state.FirstScreenData);
    _secondScreen->SetState(state.SecondScreenData);
    _previousButton->SetState(state.PreviousButtonData);
    _nextButton->SetState(state.NextButtonData);
}

void BingoEventInfoController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    On("NEXT PRESSED", [this] { Turn(1); });
    On("PREVIOUS PRESSED", [this] { Turn(0); });
    // Used for the window's own swipe event and for the swipe signal. Should both report one
    // swipe, the second changes nothing, because Turn ignores the page already shown.
    const auto swipe = [this](SwipeDirection direction) {
        if (direction == SwipeDirection::Right)
            Turn(1);
        else if (direction == SwipeDirection::Left)
            Turn(0);
    };
    On<SwipeDirection>("SWIPE OCCURED", swipe);
    _signal->Subscribe<SwipeSignal>(this, [swipe](const SwipeSignal& signal) { swipe(signal.Direction); });
}

void BingoEventInfoController::OnOpen() {
    _currentIndex = 0;
    SetAllViewData();
}

void BingoEventInfoController::Turn(int page) {
    if (page == _currentIndex)
        return;
    _currentIndex = page;
    SetAllViewData();
}

// On page 0 the second screen and the previous button are disabled, on page 1 the first screen and
// the next button.
void BingoEventInfoController::SetAllViewData() {
    const bool first = _currentIndex == 0;
    _state.FirstScreenData = EmptyViewViewData(!first);
    _state.SecondScreenData = EmptyViewViewData(first);
    _state.PreviousButtonData.Disabled = first;
    _state.NextButtonData.Disabled = !first;
    SetState(_state);
}
