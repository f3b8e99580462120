/*
 * Remembers in Open why the popup was asked for, as a `GameAction`, and uses it again for the
 * title and for the purchase. `_opened` records that a reason came with the call: without one
 * OnOpen dismisses the popup and OnClose leaves the profile's counter alone. Buy hands the row's
 * target to the helper and dismisses the popup right after.
 */
#include "game/engagement/outof/pyramid/PyramidOutOfCoinsController.h"

#include "commerce/offers/SpecialOfferService.h"
#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "engine/ui/Label.h"
#include "game/engagement/outof/OutOfControllerHelper.h"
#include "game/spinner/pyramid/PyramidController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PyramidOutOfCoinsController);
REGISTER_WINDOW_KIND(PyramidOutOfCoins, {.PopupRank = 95, .TapOutsideCloses = false});
REGISTER_COMPONENT(PyramidOutOfCoinsWindow);

void PyramidOutOfCoinsWindow::SetState(const ViewData& state) {
    _title->SetText(state.Title);
    _subtitle->SetActive(state.SubtitleOn);
    _rows->SetState(state.Offers);
}

void PyramidOutOfCoinsController::Open(const std::any& parameters) {
    const auto* reason = std::any_cast<PyramidOutOfCoinsReason>(&parameters);
    _opened = reason != nullptr;
    // The member shares its name with the type; before `::` only the type is found.
    if (reason)
        GameAction = reason->CoinButton ? GameAction::Pyramid::Click() : GameAction::Pyramid::Spin();
    WiredController::Open(parameters);
}

void PyramidOutOfCoinsController::OnWindowBound() {
    On(OutOfItemView::EventBuy, &PyramidOutOfCoinsController::Buy);
    On("CLOSE", &PyramidOutOfCoinsController::Dismiss);
}

void PyramidOutOfCoinsController::OnOpen() {
    _state = {};
    if (!_opened || !_helper->GetKeepPlayingViewdata(_state.Offers) || _state.Offers.empty())
        return Dismiss();
    const bool coinButton = GameAction == GameAction::Pyramid::Click();
    _state.Title = Localize(coinButton ? "GetMoreCoins" : "KeepPlaying");
    _state.SubtitleOn = !coinButton;
    SetState(_state);
}

void PyramidOutOfCoinsController::OnClose() {
    // Clearing the flag here makes a repeated close count nothing.
    if (!std::exchange(_opened, false))
        return;
    // The counter is tested before it goes up: from 0 this close asks for nothing and leaves 1,
    // from 1 it asks for the offer and leaves 2.
    const auto quest = _library->Get<PyramidData>();
    if (!quest)
        return;
    // Every second time the window closes, the pyramid's offer may follow.
    if (quest->TotalTimesOutOfSpins++ % 2 == 1)
        _offers->ShowPyramidOffer();
}

void PyramidOutOfCoinsController::Buy(const OutOfItemViewData& row) {
    _helper->Buy(row.Target, GameAction);
    Dismiss();
}
