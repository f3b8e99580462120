/*
 * Drives a shop page's scrolling while its State holds a focus request. On each Update, Target
 * works out the offset and ScrollTowards eases or jumps to it. Nothing here clears the request, so
 * it holds until new state arrives.
 */
#include "commerce/shop/window/ShopScrollView.h"

#include "engine/widgets/ScrollView.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(ShopScrollView);
REGISTER_COMPONENT(TradeShopScrollView);
REGISTER_COMPONENT(TradeBadgeScrollView);

void FocusingScrollView::Render() {
    _scrollScript->SetInputEnabled(!IsFocusing());
}

void FocusingScrollView::Update() {
    UIView::Update();
    if (!IsFocusing())
        return;
    _scrollScript->StopMovement();
    ScrollTowards(Target());
}

float FocusingScrollView::Target() const {
    const SceneObject* anchor = AnchorOf(State.FocusOn);
    if (!anchor || !anchor->IsActiveSelf())
        return 0;
    const float height = Object().Size().Y;
    const float end = std::max(_scrollScript->Content().Size().Y - height, 0.f);
    // Centres the group in the view, within the content's ends: a view 800 high, content 2000 and
    // an anchor at -1000 give -400 + 1000 = 600, inside 0 to 1200.
    return std::clamp(-height / 2 - anchor->AnchoredPosition().Y + State.OverFocus, 0.f, end);
}

void FocusingScrollView::ScrollTowards(float target) {
    constexpr float SnapDistance = 20, StepsToGo = 5;
    SceneObject& content = _scrollScript->Content();
    const auto [x, y] = content.AnchoredPosition();
    const bool arrives = State.Type == FocusType::instantFocus || std::abs(target - y) <= SnapDistance;
    content.SetAnchoredPosition({x, arrives ? target : y + (target - y) / StepsToGo});
    if (arrives)
        UIViewExtensions::Send(*this, EventShopScrollStop);
}
