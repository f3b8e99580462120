/*
 * Shows a level number on a button and sends every click on with the view's current state; a null
 * state leaves the old text standing.
 */
#include "game/match/home/AltPlayButtonView.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(AltPlayButtonView);

AltPlayButtonView::AltPlayButtonView() = default;

void AltPlayButtonView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventPlayButtonClick, State); });
}

void AltPlayButtonView::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    if (State)
        Render();
}

void AltPlayButtonView::Render() {
    // Level 7 reads "7" when Short is set, otherwise "Level 7".
    _levelText->SetText(State->Short ? std::to_string(State->Level) : Format("Level {}", State->Level));
}
