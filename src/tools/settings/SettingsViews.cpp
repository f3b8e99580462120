/*
 * Sends presses on switches and rows as events with the view's state, and shows a switch by
 * activating one of two objects.
 */
#include "tools/settings/SettingsViews.h"

#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(SettingsToggleView);
REGISTER_COMPONENT(SettingsView);
REGISTER_COMPONENT(SettingsRow);

void SettingsToggleView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventButtonPressed, State); });
}

void SettingsToggleView::Render() {
    // Kept in step with State because ConsentManageOptionsView reads it when its agree button is
    // pressed.
    IsOn = State.On;
    _on->SetActive(IsOn);
    _off->SetActive(!IsOn);
}

void SettingsView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, State.EventId, State); });
}
