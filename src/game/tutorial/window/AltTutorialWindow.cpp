/*
 * Hands each part of the tutorial window its share of the state, and picks the control that the
 * automation bot should press in a step. The choice depends on what is on show at that moment,
 * such as focus or an active button, so one step may take the bot several moves.
 */
#include "game/tutorial/window/AltTutorialWindow.h"

#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/window/AltTutorialController.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(AltTutorialWindow);

void AltTutorialWindow::SetState(const ViewData& state) {
    _wrapper->SetState(state.TutorialWrapper);
    _popup->SetState(state.TutorialPopupData);
    _pointer->SetState(state.PointerData);
    _pointerSafe->SetState(state.PointerSafeData);
    _grayout->SetState(state.GrayHighlightData);
    _grayoutSafe->SetState(state.GrayHighlightSafeData);
    _blocker->SetState(state.BlockInputData);
    _blockerSafe->SetState(state.BlockInputSafeData);
    _highlight->SetState(state.HighlightData);
    _autoSpin->SetState(state.AutoSpinPopupData);
    _nameSelect->SetState(state.NameSelectData);
    _reward->SetState(state.RewardPopupData);
}

std::unique_ptr<IAutomationAction> AltTutorialWindow::GetActionFor(TutorialStepType type) {
    // The name takes two moves: the first presses the field to focus it, the next one types here
    // and then presses Confirm, which ControlFor returns once the field has focus.
    if (type == TutorialStepType::NameChange && _nameSelect->Field->IsFocused())
        _nameSelect->Field->SetText("aaa");
    // A step type without a control, or a control that is not on show, makes the bot idle.
    if (SceneObject* control = ControlFor(type); control && control->IsActiveInHierarchy())
        return std::make_unique<PressOnProp>(*control);
    return std::make_unique<IdleAction>();
}

SceneObject* AltTutorialWindow::ControlFor(TutorialStepType type) {
    switch (type) {
    case TutorialStepType::None:
        if (_popup->Button->Object().IsActiveInHierarchy())
            return &_popup->Button->Object();
        // With no popup button to press, the target is the hole of the blocker in use; the safe
        // one is taken when the plain one is disabled.
        return &(_blocker->State.Disabled ? _blockerSafe : _blocker)->Hole();
    case TutorialStepType::OpenPopup: return &_popup->Button->Object();
    case TutorialStepType::AutoSpin: return &_autoSpin->Button->Object();
    case TutorialStepType::NameChange:
        return _nameSelect->Field->IsFocused() ? &_nameSelect->Button->Object() : &_nameSelect->Field->Object();
    case TutorialStepType::TutorialReward: return &_reward->Button->Object();
    default: return nullptr;
    }
}
