/*
 * Fills the tutorial's name and reward dialogs from their state, and registers the three dialog
 * views as components.
 */
#include "game/tutorial/window/AltTutorialDialogViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(AltTutorialAutoSpinView);
REGISTER_COMPONENT(AltTutorialNameSelectView);
REGISTER_COMPONENT(AltTutorialRewardView);

void AltTutorialNameSelectView::OnCreated() {
    // Submitting the text field runs the Confirm button, so both ways of confirming take one path.
    Field->Submitted.Add(this, [this] { Button->Execute(); });
}

void AltTutorialNameSelectView::Render() {
    _input->SetState(State->InputFieldData);
    _buttonFace->SetSpriteNamed(State->ValidName ? "kit/button_green" : "kit/button_grey");
}

void AltTutorialRewardView::Render() {
    _giftText->SetText(State.TutorialGiftText);
    _amount->SetText(State.RewardAmount);
}
