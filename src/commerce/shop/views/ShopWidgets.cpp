/*
 * Draws four small shop widgets: the shop level, the wheel multiplier with its countdown, the
 * coupon event panel and the badge for bucks. Each Render copies the current data into labels and
 * child views; the countdown alone is written in Update, because it changes with time rather than
 * with new data.
 */
#include "commerce/shop/views/ShopWidgets.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(ShopLevelView);
REGISTER_COMPONENT(ShopMultiplierView);
REGISTER_COMPONENT(ShopCouponPanelView);
REGISTER_COMPONENT(BucksBadgeView);

void ShopLevelView::Render() {
    _shopLevel->SetText(Format("{} {}", Localize("ShopLevel"), State.Level));
}

void ShopMultiplierView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(Object().GetComponentInChildren<Button>(), EventTimerPressed);
}

void ShopMultiplierView::Render() {
    _multiplier->SetText("x" + NumberExtensions::PrettyString(State.Multiplier));
}

void ShopMultiplierView::Update() {
    UIView::Update();
    // The data holds only the end time, so the time left is worked out anew on each update.
    _timer->SetText(DateTimeExtensions::ToShortTimeString(Countdown::Left(State.Offset)));
}

void ShopCouponPanelView::Render() {
    _title->SetText(State->Title);
    _description->SetText(State->Description);
    _timeLeft->SetText(State->TimeLeft);
    _couponsLeft->SetText(State->CouponAmounts);
    _purchasesLeft->SetText(State->PurchaseAmounts);
    // The type picks at most one picture; for other event types both are hidden.
    _couponEventArt->SetActive(State->EventType == TlEventType::CouponEvent);
    _purchaseEventArt->SetActive(State->EventType == TlEventType::PurchaseMultiplier);
}

void BucksBadgeView::Render() {
    _button->SetState(State.ButtonData);
    _amount->SetText("x" + NumberExtensions::PrettyString(State.BucksAmount));
    _tutorial->SetState(State.Tutorial);
}
