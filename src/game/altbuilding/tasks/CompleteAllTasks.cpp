/*
 * Passes the state on to two price buttons, and shows the narrow banner text while the second is
 * enabled, otherwise the wide one.
 */
#include "game/altbuilding/tasks/CompleteAllTasks.h"

REGISTER_COMPONENT(CompleteAllTasks);

void CompleteAllTasks::SetState(const ViewData& state) {
    UIView::SetState(state);
    _buttonA->SetState(state.ButtonDataA);
    _buttonB->SetState(state.ButtonDataB);
    _bannerTextNarrow->SetActive(!state.ButtonDataB.Disabled);
    _bannerTextWide->SetActive(state.ButtonDataB.Disabled);
}
