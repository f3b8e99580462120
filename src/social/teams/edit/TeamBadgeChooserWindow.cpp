/*
 * Passes the chooser's badge list to its group; a clicked entry sends its own state up as an
 * event.
 */
#include "social/teams/edit/TeamBadgeChooserWindow.h"

#include "engine/ui/Image.h"
#include "social/teams/edit/TeamBadgeChooserController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TeamBadgeEntry);
REGISTER_COMPONENT(TeamBadgeEntryGroup);
REGISTER_COMPONENT(TeamBadgeChooserWindow);

void TeamBadgeEntry::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventChosen, State); });
}

// An entry without a sprite leaves its image as it was.
void TeamBadgeEntry::Render() {
    if (State.Sprite)
        _image->SetSprite(State.Sprite);
}

void TeamBadgeChooserWindow::SetState(const ViewData& state) {
    _badges->SetState(state.TeamBadgeEntryData);
}
