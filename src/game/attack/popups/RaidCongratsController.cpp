/*
 * Opens the shared result popup for a raid: Prepare stores the text, amount and callback first,
 * because OnOpen reads them, and both victim flags of the raid service are cleared after the open
 * call.
 */
#include "game/attack/popups/RaidCongratsController.h"

#include "game/attack/RaidService.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RaidCongratsController);
REGISTER_WINDOW_KIND(RaidCongrats, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(RaidCongratsWindow);

void RaidCongratsController::OpenWithCallback(std::string attackInfo, int64_t attackAmount,
                                              std::function<void()> onClaim) {
    Prepare(false, std::move(attackInfo), attackAmount, std::move(onClaim));
    _orchestrator->Open<RaidCongratsController>();
    _raids->SetLargeVictim(false);
    _raids->SetNonConfigVictim(false);
}
