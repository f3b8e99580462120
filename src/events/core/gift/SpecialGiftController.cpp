/*
 * Pays out the special gift while its window opens, then shows what was paid. Opening freezes the
 * coin display, reads the prizes, claims them and sends the list to the window; closing plays the
 * burst, dismisses the window, releases the coins and lets the main mechanic go on. One view state
 * is kept and reused for each of these steps.
 */
#include "events/core/gift/SpecialGiftController.h"

#include "economy/CurrencyTweens.h"
#include "economy/rewards/RewardService.h"
#include "engine/async/Wait.h"
#include "events/core/EventService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SpecialGiftController);
REGISTER_WINDOW_KIND(SpecialGiftEvent, {.PopupRank = 121, .BackCloses = false, .TapOutsideCloses = false});

void SpecialGiftController::Open(const std::any& parameters) {
    _done = false;
    WiredController::Open(parameters);
}

void SpecialGiftController::OnOpen() {
    _currencyTweens->FreezeCoins(true);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    _state.RewardData.clear();
    std::vector<PlayerCurrency> prizes;
    if (!_eventService->GetSpecialGiftEventRewards(prizes)) {
        // Without prizes nothing is claimed, and the window leaves by the usual burst.
        ClosePopup();
        return;
    }
    _eventService->ClaimSpecialGiftEventRewards();
    _state.RewardData = RewardService::CreateRewardViewDatas(prizes, true);
    _state.ShowAnimation = false;
    SetState(_state);
}

Async<> SpecialGiftController::ClosePopup() {
    if (std::exchange(_done, true))
        co_return;
    _state.ShowAnimation = true;
    SetState(_state);
    // The window must outlast the burst, so the dismissal waits 0.75 seconds.
    co_await Delay(0.75);
    Dismiss();
}

void SpecialGiftController::OnClose() {
    _currencyTweens->FreezeCoins(false);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
