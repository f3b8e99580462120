/*
 * Fills and runs the coupon event's popup. On opening, the controller marks the cached record as
 * claimed, turns the event's add-on data into ready texts and hands them to the window, whose view
 * puts them on its labels. A press on the view's button comes back to the controller as an event
 * and leads to the shop. When the popup closes, the main mechanic checks for further popups and
 * may resume auto spin.
 */
#include "commerce/events/CouponEventController.h"

#include "commerce/shop/window/ShopController.h"
#include "core/text/CompositeFormat.h"
#include "data/Library.h"
#include "data/profile/ShopEventRecords.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/MultiplierViewDataHelper.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(CouponEventController);
REGISTER_WINDOW_KIND(CouponEvent, {.PopupRank = 81});
REGISTER_COMPONENT(CouponEventView);
REGISTER_COMPONENT(CouponEventWindow);

void CouponEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventGotItPressed);
}

void CouponEventView::Render() {
    _description->SetText(State.Description);
    _countDescription->SetText(State.CountDescription);
    _flavor1->SetText(State.Flavor1);
    _flavor2->SetText(State.Flavor2);
    _flavor3->SetText(State.Flavor3);
}

void CouponEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::CouponEvent))
        Dismiss();
    if (const auto cache = _data->Get<CouponEventCache>())
        cache->Claimed = true;
    SetViews();
}

void CouponEventController::SetViews() {
    // Without add-on data the texts stay as _state last held them, and that state is sent all the
    // same.
    if (const auto* addOn = _eventService->GetAdditionalDataTyped<CouponEventAddOnData>(TlEventType::CouponEvent)) {
        CouponEventViewData& view = _state.CouponData;
        // Keeps only the extra part: a multiplier of 2 becomes 100.
        const double percent = (addOn->Multiplier - 1) * 100;
        view.Description = Localize("CouponPopupDescription", percent);
        // The outer parentheses put the mark after both forms; + binds tighter than ?:, so without
        // them only the single form would get it.
        view.CountDescription = (addOn->Coupons > 1 ? Localize("CouponPopupCountMultiDescription", addOn->Coupons)
                                                    : Localize("CouponPopupCountSingleDescription")) +
                                "!";
        view.Flavor1 = CompositeFormat("{0}%", percent);
        view.Flavor2 = Localize("CouponPopupFlavor1");
        view.Flavor3 = Localize("CouponPopupFlavor2");
    }
    SetState(_state);
}

void CouponEventController::SendToShop() {
    _multiplierViewData->OnClick();
    _shop->FocusOn(ShopGroupItem::Coupon, ShopFocusType::autoFocus, ShopTabType::Deals, 0);
    Dismiss();
}

void CouponEventController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
