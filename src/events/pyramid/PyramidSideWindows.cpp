/*
 * Runs the quest's gift of coins and the notice that the quest is over. Both windows do their
 * closing work in the CLOSE handler, since their window kinds refuse the back button and taps
 * outside. The gift's amount is fixed on opening, shown as the title and paid by Claim, which then
 * marks the gift as received in the profile's PyramidData.
 */
#include "events/pyramid/PyramidSideWindows.h"

#include "events/pyramid/PyramidTransition.h"
#include "ui/windows/UiOrchestrator.h"

#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/ui/Label.h"
#include "net/telemetry/EventQueue.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PyramidFreeCoinsController);
REGISTER_SERVICE(PyramidOverController);
REGISTER_WINDOW_KIND(PyramidFreeCoins, {.PopupRank = 90, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(PyramidOver, {.PopupRank = 96, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(PyramidFreeCoinsWindow);
REGISTER_COMPONENT(PyramidOverWindow);

void PyramidFreeCoinsWindow::SetState(const ViewData& state) {
    _title->SetText(state.TitleData);
}

void PyramidFreeCoinsController::OnWindowBound() {
    On("CLOSE", &PyramidFreeCoinsController::Claim);
}

void PyramidFreeCoinsController::OnOpen() {
    // Reduced once here and kept, so that Claim deposits the very amount the title shows, even if
    // the reduction would come out differently by then.
    _reward = PlayerCurrency::Coins(_adjustment->ReduceCoinAmount(FreeCoins));
    SetState({NumberExtensions::PrettyString(_reward.Count, 1000)});
}

void PyramidFreeCoinsController::Claim() {
    const auto quest = _library->Get<PyramidData>();
    // Paid once a quest, however often the button is pressed before the window has gone.
    if (quest && !quest->FreeReceived) {
        _currency->TryDeposit({CurrencyOperationContext::PyramidFreeReward(), _reward});
        quest->FreeReceived = true;
        _signal->Fire(StartCoinAnimationSignal{
            .UnitIndex = -1, .SortingOrder = 1500, .Destination = CoinAnimationDestinationTypes::Pyramid});
    }
    // Runs whether or not anything was paid, so a missing quest record or a gift already taken
    // does not keep the window open.
    Dismiss();
}

void PyramidOverController::OnWindowBound() {
    On("CLOSE", [this] {
        Dismiss();
        // The quest is over: the machine gives the main screen back.
        if (_orchestrator->IsEventSpinnerOpen())
            _transition->TogglePyramid();
    });
}

void PyramidOverController::OnOpen() {
    _events->Enqueue("pyramid_mission_over");
}
