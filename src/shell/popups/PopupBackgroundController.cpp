#include "shell/popups/PopupBackgroundController.h"

#include "shell/popups/PopupOrchestrator.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/windows/UiBlueprintData.h"

REGISTER_SERVICE(PopupBackgroundController);
REGISTER_COMPONENT(PopupBackgroundWindow);

void PopupBackgroundController::OnBackgroundClicked() {
    PopupOrchestrator& popups = *_popupOrchestrator;
    // A popup that went away behind the queue's back must not leave its dimmer for ever.
    if (const IWiredController* current = popups.CurrentController(); current && !current->IsOpen())
        popups.CloseCurrent(false);
    // The scripted tutorial's name must be given.
    if (popups.CurrentPopup() == UiBlueprintType::NameChange && _tutorial->IsPlaying())
        return;

    const auto& staying = _blueprintData->NonBackgroundClosable;
    if (staying.contains(popups.CurrentPopup()) || staying.contains(popups.CurrentSubPopup()))
        popups.CheckBackGround();
    else
        popups.CloseCurrent(false);
}
