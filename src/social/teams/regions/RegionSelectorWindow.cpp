/*
 * Passes a pressed row's State up as the event's argument, and hands the window's view data to its
 * close button and row list.
 */
#include "social/teams/regions/RegionSelectorWindow.h"

#include "engine/ui/Label.h"
#include "social/teams/regions/RegionSelectorController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(RegionEntry);
REGISTER_COMPONENT(RegionEntryGroup);
REGISTER_COMPONENT(RegionSelectorWindow);

void RegionEntry::OnCreated() {
    // State is read at the press, not when the handler is added.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventSelect, State); });
}

void RegionEntry::Render() {
    _title->SetText(State->Title);
}

void RegionSelectorWindow::SetState(const ViewData& state) {
    _close->SetState(state.ButtonCloseData);
    _regions->SetState(state.RegionEntryGroupData);
}
