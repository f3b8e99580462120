/*
 * Draws the village's build button, income badges and repair button from their states, and sends
 * each press out as an event. The payload lambdas capture the view and read its State when called,
 * so the event carries the state of that moment.
 */
#include "game/village/views/VillageViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(BuildButtonView);
REGISTER_COMPONENT(PassiveIncomeView);
REGISTER_COMPONENT(FixAllView);
REGISTER_COMPONENT(PassiveIncomeViewGroup);

void BuildButtonView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonClick, [this] { return std::any(State); });
}

// Compares with the canvas and not with the old state, so an override that no longer matches is
// redrawn even when the two states are equal.
void BuildButtonView::OnSettingState(const BuildButtonViewData&, const BuildButtonViewData& next) {
    // A change of sorting alone is not a change of state, so it is looked for here.
    if (_canvas && next.Highlight != _canvas->OverridesSorting())
        SetDirty();
}

void BuildButtonView::Render() {
    if (!_canvas)
        return;
    _canvas->SetOverrideSorting(State.Highlight);
    _canvas->SetSortingOrder(State.CustomSort ? State.CustomSortOrder : DefaultSort);
}

void PassiveIncomeView::DoSetUp(IUIWindow& window) {
    if (_button)
        UIViewExtensions::TrySubscribe(_button.Get(), EventCollectIncome, [this] { return std::any(State); });
}

void PassiveIncomeView::Render() {
    // A CoinGainRate of 250 reads "250/h" while ShowCount is off.
    _text->SetText(State->ShowCount ? NumberExtensions::PrettyString(State->CoinCount, 1000) + " / " +
                                          NumberExtensions::PrettyString(State->MaxCount, 1000)
                                    : std::to_string(State->CoinGainRate) + "/h");
    // The casts come before the division, since whole numbers would give 0 until the unit is full:
    // 250 of 1000 fills 0.25. A maximum of zero gives an empty bar.
    if (_fill)
        _fill->SetFillAmount(
            State->MaxCount != 0 ? static_cast<float>(State->CoinCount) / static_cast<float>(State->MaxCount) : 0.f);
}

void FixAllView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), FixAllButtonClicked, [this] { return std::any(State); });
}

void FixAllView::Render() {
    _text->SetText(State->Text);
    _price->SetText(State->PriceText);
}
