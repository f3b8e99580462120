/*
 * Runs the offer popup from opening to purchase or dismissal. Opening fetches the offer, turns it
 * into view data and shows it, or closes the popup if either step yields nothing. A tap on buy
 * only starts the purchase; the popup closes later, when a successful purchase signal arrives.
 * Closing drops the subscription and the offer before the main mechanic may go on.
 */
#include "game/boardgame/popups/BoardGameOutOfRolls.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BoardGameOutOfRollsController);
REGISTER_WINDOW_KIND(BoardGameOutOfRolls, {.SubPopup = true, .HighlightsHeader = true});
REGISTER_COMPONENT(BoardGameOutOfRollsWindow);

void BoardGameOutOfRollsController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &BoardGameOutOfRollsController::BuyOffer);
    On("CLOSE", &BoardGameOutOfRollsController::ClosePopup);
}

void BoardGameOutOfRollsController::OnOpen() {
    // The subscription hangs on an owner made anew for each opening. It is in place before the
    // early close below, so OnClose has the same things to undo on both paths.
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    _openedOffer = _specialOfferService->GetOutOfRollsOffer();
    if (!SetAsSpecialOfferView())
        return ClosePopup();
    SetState(_state);
}

bool BoardGameOutOfRollsController::SetAsSpecialOfferView() {
    if (!_openedOffer)
        return false;
    auto view = _offerView.Build(*_openedOffer, {.OutOfTitleKey = "BingoOOTTitle", .ThemeVisuals = false});
    // An offer that cannot be turned into a view counts as no offer: the state keeps its old data
    // and OnOpen closes the popup.
    if (!view)
        return false;
    _state.OfferData = std::move(*view);
    return true;
}

void BoardGameOutOfRollsController::BuyOffer() {
    if (_openedOffer)
        _offerView.Buy(*_openedOffer, "special-offer-from-coins", CurrencyOperationContext::SpecialOffer());
}

// A failed purchase leaves the popup and its offer as they are, so the player can press buy again.
void BoardGameOutOfRollsController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (purchase.IsSuccess())
        ClosePopup();
}

void BoardGameOutOfRollsController::ClosePopup() {
    _orchestrator->CloseController(this);
}

void BoardGameOutOfRollsController::OnClose() {
    _whileOpen.reset();
    _openedOffer = nullptr;
    // In the board's section the chain after the roll goes on.
    if (_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

std::unique_ptr<IAutomationAction> BoardGameOutOfRollsController::Automate(IAutomationStrategy& strategy) {
    return Window ? Window->GetAction(OfferAutomation::Choose(strategy, SpecialOfferData::OfferType::Simple)) : nullptr;
}

std::unique_ptr<IAutomationAction> BoardGameOutOfRollsWindow::GetAction(std::string_view target) {
    return OfferAutomation::GetAction(Object(), target);
}
