/*
 * Handles the two buttons of the out-of-tokens popup: one closes it, the other closes it and leads
 * to the shop.
 */
#include "social/teams/bingo/BingoOutOfTokensController.h"

#include "engine/di/Service.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BingoOutOfTokensController);
REGISTER_COMPONENT(BingoOutOfTokensWindow);
REGISTER_WINDOW_KIND(BingoOutOfTokens, {.SubPopup = true});

void BingoOutOfTokensController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    On("GO_TO_SHOP_TOKENS", &BingoOutOfTokensController::GoToShop);
}

void BingoOutOfTokensController::GoToShop() {
    // The popup goes first, so it isn't left open over the section being opened.
    Dismiss();
    _orchestrator->GoToSection(0, SectionChangeType::Click, UiBlueprintType::BingoOutOfTokens);
}
