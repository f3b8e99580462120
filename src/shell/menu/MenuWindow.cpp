/*
 * Draws the menu's rows and sends their taps as events, which the controller holding the window
 * answers.
 */
#include "shell/menu/MenuWindow.h"

#include "shell/menu/MenuController.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(MenuItemView);
REGISTER_COMPONENT(MenuItemRow);
REGISTER_COMPONENT(MenuViewToggle);
REGISTER_COMPONENT(MenuWindow);

void MenuItemView::OnCreated() {
    // Read at the tap, not here, so a row sends the event of the state it holds by then.
    UIViewExtensions::TrySubscribe(_button.Get(), [this] { return State.EventId; });
}

void MenuItemView::Render() {
    _bubble->SetActive(!State.NotificationText.empty());
    _bubbleText->SetText(State.NotificationText);
}

void MenuViewToggle::OnCreated() {
    UIViewExtensions::TrySubscribe(_menuButton.Get(), "MENU");
}
