/*
 * Draws an offer's buy button with its price, texts and multiplier badge, and also the old price
 * and the timer. A click sends the buy event with the view's state. Child views get their data
 * when the state is set, the view's own labels when it renders.
 */
#include "commerce/offers/views/SpecialOfferBuyView.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/KilnUiExtensions.h"

#include <cmath>

REGISTER_COMPONENT(SpecialOfferBuyView);
REGISTER_COMPONENT(SpecialOfferOldPriceView);
REGISTER_COMPONENT(SpecialOfferTimerView);

void SpecialOfferBuyView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventBuy, [this] { return StateForEvents(); });
}

void SpecialOfferBuyView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _priceGroup->SetState(state.Price);
    // An empty text disables the second subtitle even if its data does not.
    if (_subtitle2)
        _subtitle2->SetState({state.Subtitle2.Text, state.Subtitle2.Disabled || state.Subtitle2.Text.empty()});
}

void SpecialOfferBuyView::Render() {
    _title->SetText(State.Title);
    KilnUiExtensions::TrySetText(_outOfTitle, State.OutOfTitle);
    _subtitle1->SetText(State.Subtitle1);
    _subtitle1->Object().SetActive(!State.Subtitle1.empty());
    _available->SetText(State.AvailableData);
    _availablePanel->SetActive(!State.Unlimited);
    _activeBackground->SetActive(!State.SoldOut);
    _inactiveBackground->SetActive(State.SoldOut);
    RenderMultiplier();
}

// One multiplier can be worded in three ways: 1.5 reads "x1.5", "50%" more or "33%" off. All three
// texts are written, but only the badge of the chosen type is shown, and none for a multiplier of
// 0.
void SpecialOfferBuyView::RenderMultiplier() {
    using enum SpecialOfferData::MultiplierDisplayType;
    const double value = State.MultiplierValue;
    const auto show = [&](SceneObject& badge, auto type, const std::string& text) {
        badge.SetActive(value != 0 && State.MultiplierType == type);
        badge.GetComponentInChildren<Label>()->SetText(text);
    };
    // Without it, a fifth off would come out as 19%.
    constexpr double RoundingSlack = 1e-9;
    show(*_normalBadge, Value, Format("x{:g}", value));
    show(*_moreBadge, More, Format("{:g}%", (value - 1) * 100));
    // The discount is rounded down, so it is not overstated: a multiplier of 3 gives 66.67 and
    // shows 66%.
    show(*_offBadge, Off, Format("{:g}%", std::floor((1 - 1 / value) * 100 + RoundingSlack)));
}

void SpecialOfferOldPriceView::Render() {
    _text->SetText(State.Amount);
}

void SpecialOfferTimerView::Render() {
    // With no time left to show, the whole pill is hidden, not just its text.
    _pill->SetActive(!State->TimeLeft.empty());
    _text->SetText(State->TimeLeft);
}
