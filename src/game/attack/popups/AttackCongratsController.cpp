/*
 * Registers the attack result popup and opens it with the outcome of one attack.
 */
#include "game/attack/popups/AttackCongratsController.h"

#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(AttackCongratsController);
REGISTER_WINDOW_KIND(AttackCongrats, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(AttackCongratsWindow);

void AttackCongratsController::OpenWithCallback(bool shielded, std::string attackInfo, int64_t attackAmount,
                                                std::function<void()> onClaim) {
    // Prepared before opening, so that the result and the claim callback are in place when the
    // window shows.
    Prepare(shielded, std::move(attackInfo), attackAmount, std::move(onClaim));
    _orchestrator->Open<AttackCongratsController>();
}
