/*
 * Draws a tab button from its state and sends the whole state along with a press, so that a
 * listener can read from the event which tab was pressed.
 */
#include "game/village/views/VillageTabButton.h"

#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(VillageTabButton);

void VillageTabButton::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed, [this] { return std::any(State); });
}

void VillageTabButton::Render() {
    _onButton->SetActive(!State.Selected);
    _offButton->SetActive(State.Selected);
    if (_lock)
        _lock->SetActive(State.Locked);
    if (_infoBubble)
        _infoBubble->SetState(State.InfoBubbleData);
    if (_notification)
        _notification->SetState(State.NewData);
}
