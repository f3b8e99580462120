/*
 * Hands one player's state down to whichever parts the template has: the framed picture, the name
 * plate and a plain name label.
 */
#include "shell/players/UserView.h"

#include "data/records/UserData.h"

REGISTER_COMPONENT(UserView);

void UserView::SetState(const std::shared_ptr<UserViewData>& state) {
    ObjectUIView::SetState(state);
    if (!state)
        return;
    if (_frame && state->UserFrameData)
        _frame->SetState(state->UserFrameData);
    if (_playerName)
        _playerName->SetState(state->PlayerNameData);
}

void UserView::Render() {
    if (!State->User || !_name)
        return;
    // Tags are off so that markup typed into a name shows as plain text. In a raid "Ann" becomes
    // "Ann's".
    _name->SetTagsEnabled(false);
    _name->SetText(State->User->GetName() + (State->IsRaid ? "'s" : ""));
}
