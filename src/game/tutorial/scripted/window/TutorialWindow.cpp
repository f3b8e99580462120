/*
 * Passes each record of the window's state to the view that draws it, and finds the button an
 * automated player should press. The controller calls both methods and the window keeps no state
 * of its own.
 */
#include "game/tutorial/scripted/window/TutorialWindow.h"

#include "game/tutorial/scripted/window/TutorialController.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(TutorialWindow);

// Each part gets its record on every call, even a disabled one, since that is how a part shown
// earlier learns to hide.
void TutorialWindow::SetState(const ViewData& state) {
    _tutorialPopup->SetState(state.TutorialPopupData);
    _tutorialTolPopup->SetState(state.TutorialTolPopupData);
    _tutorialWelcome->SetState(state.TutorialWelcomeData);
    _tutorialAutospin->SetState(state.AutospinData);
    _tutorialGraySpinner->SetState(state.GraySpinnerData);
    _tutorialGrayDealer->SetState(state.GrayDealerData);
    _tutorialGrayRaidDealer->SetState(state.GrayRaidDealerData);
    _tutorialPointerSafe->SetState(state.PointerSafeData);
    _tutorialPointer->SetState(state.PointerData);
    _tutorialHighlight->SetState(state.HighlightData);
    _tutorialArrow->SetState(state.ArrowData);
}

// The target is ignored. The popup is tried before the autospin dialog, and a button hidden by its
// view is passed over, which leaves the idle action.
std::unique_ptr<IAutomationAction> TutorialWindow::GetAction(std::string_view) {
    if (_tutorialPopup->IsActive() && _tutorialPopup->Button->Object().IsActiveInHierarchy())
        return std::make_unique<PressOnProp>(_tutorialPopup->Button->Object());
    if (_tutorialAutospin->IsActive() && _tutorialAutospin->Button->Object().IsActiveInHierarchy())
        return std::make_unique<PressOnProp>(_tutorialAutospin->Button->Object());
    return std::make_unique<IdleAction>();
}
