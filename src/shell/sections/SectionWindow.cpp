/*
 * Hands each part of the window's data to its view. The refresh comes last, so that it works on
 * the new data.
 */
#include "shell/sections/SectionWindow.h"

#include "shell/sections/SectionController.h"

REGISTER_COMPONENT(SectionWindow);

void SectionWindow::SetState(const ViewData& state) {
    _sectionScrollView->SetState(state.SectionScrollViewData);
    _sections->SetState(state.SectionViewData);
    _hudCanvas->SetState(state.HudCanvasData);
    if (state.Refresh)
        _sections->Refresh();
}
