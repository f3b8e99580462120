/*
 * Passes each frenzy window's state on to its child views and keeps the airplanes' track in line
 * with the scrolling sections.
 */
#include "events/frenzy/FrenzyWindows.h"

#include "events/frenzy/FrenzyControllers.h"
#include "ui/layout/CanvasReference.h"

REGISTER_COMPONENT(PelicanPostWindow);
REGISTER_COMPONENT(AirplanesEventWindow);
REGISTER_COMPONENT(AirBalloonsWindow);

void PelicanPostWindow::SetState(const ViewData& state) {
    // The path goes first, since setting the items may have to make new views from it.
    _items->UpdateType(state.Path);
    _items->SetState(state.FrenzyData);
}

void AirplanesEventWindow::SetState(const ViewData& state) {
    _items->UpdateType(state.Path);
    _items->SetState(state.FrenzyData);
    _warnings->UpdateType(state.WarningPath);
    _warnings->SetState(state.WarningData);
    _click->SetState(state.ClickItemData);
}

void AirplanesEventWindow::Update() {
    WiredWindow::Update();
    // Looked up until found, then kept. The track follows only its X and keeps its own Y.
    if (!_sections)
        if (SceneObject* content = _canvas->Object().Find("Sections/Content"))
            _sections = content;
    if (_sections)
        _track->SetAnchoredPosition({_sections->AnchoredPosition().X, _track->AnchoredPosition().Y});
}

void AirBalloonsWindow::SetState(const ViewData& state) {
    _items->UpdateType(state.Path);
    _items->SetState(state.FrenzyData);
    _infoPopup->SetState(state.InfoPopupData);
}
