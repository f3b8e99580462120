/*
 * Copies the name field's data into its scene widgets when rendered.
 */
#include "social/friends/rename/NameChangeView.h"

REGISTER_COMPONENT(NameChangeView);

void NameChangeView::Render() {
    _input->SetState(State->InputFieldData);
    if (_confirmActive)
        _confirmActive->SetActive(State->ValidName);
}
