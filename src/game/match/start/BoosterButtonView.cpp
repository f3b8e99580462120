/*
 * Shows a booster by switching scene objects on and off to match its state, and sends its event
 * when pressed. It never changes the state itself.
 */
#include "game/match/start/BoosterButtonView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(BoosterButtonView);

void BoosterButtonView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        // The shared data goes along with the event, so the receiver can alter the very object
        // that this button shows.
        if (State && !State->EventPress.empty())
            UIViewExtensions::Send(*this, State->EventPress, State);
    });
}

void BoosterButtonView::Render() {
    using enum BoosterButtonState;
    const BoosterButtonState state = State->ButtonState;
    _count->SetText(std::to_string(State->Count));
    // The count appears only from two upwards.
    _amountHolder->SetActive(State->Count > 1);
    _activeObject->SetActive(state != None);
    _grayObject->SetActive(state == Gray);
    _lockedPanel->SetActive(state == Gray);
    _icon->SetGrey(state == Gray);
    _notSelectedObject->SetActive(state == NotSelected);
    _selectedObject->SetActive(state == Selected);
}
