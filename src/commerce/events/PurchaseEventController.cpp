/*
 * Fills the purchase event's popup with the extra percentage, the purchases left and the time
 * left. The controller rebuilds all three on opening and again on each update, which keeps the
 * countdown moving, and the view copies them to its labels. Closing the popup has the info
 * messenger check for additional popups.
 */
#include "commerce/events/PurchaseEventController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/profile/ShopEventRecords.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"
#include "net/Countdown.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PurchaseEventController);
REGISTER_WINDOW_KIND(PurchaseEvent, {.PopupRank = 80});
REGISTER_COMPONENT(PurchaseEventView);
REGISTER_COMPONENT(PurchaseEventWindow);

void PurchaseEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventGotItPressed);
}

void PurchaseEventView::Render() {
    _purchasesLeft->SetText(State.PurchasesAmount);
    _purchaseMultiplier->SetText(State.PurchaseMultiplier);
    _timer->SetText(State.EndsIn);
}

void PurchaseEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::PurchaseMultiplier))
        Dismiss();
    SetViews();
}

void PurchaseEventController::SetViews() {
    PurchaseEventViewData& view = _state.PurchaseMultiplierData;
    // Set before the add-on check, so the time left is renewed even when the other two texts
    // cannot be.
    view.EndsIn = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(
                                         Countdown::Left(_eventService->GetEventEnd(TlEventType::PurchaseMultiplier))));
    const auto* addOn = _eventService->GetAdditionalDataTyped<PurchaseEventAddOnData>(TlEventType::PurchaseMultiplier);
    if (addOn) {
        const auto made = _data->Get<PurchaseMultiplierEventData>();
        // No record counts as no purchase made. With a maximum of 5 and 2 made, the text gets
        // "3/5"; with no record, "5/5".
        const int left = addOn->MaxPurchases - (made ? made->PurchasesMade : 0);
        view.PurchasesAmount = Localize("PurchaseEventPopupPurchase", Format("{}/{}", left, addOn->MaxPurchases));
        // A multiplier of 2 is given to the text as 100, the gain over a plain purchase.
        view.PurchaseMultiplier = Localize("PurchaseEventPopupPercentage", (addOn->Multiplier - 1) * 100);
    }
    SetState(_state);
}

void PurchaseEventController::OnClose() {
    _infoMsngr->CheckAdditionalPopups();
}
