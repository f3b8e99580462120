/*
 * Draws the piggy bank window and animates its bar. The window splits its state among child views;
 * the timer, visuals and purchase button receive shared objects that can change later without a
 * new window state. The progress view takes values, draws the amount shown last time, and then
 * counts up to the current one in `Update`.
 */
#include "commerce/piggybank/PiggyBankEventWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/async/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(PiggyBankTimerView);
REGISTER_COMPONENT(PiggyBankProgressView);
REGISTER_COMPONENT(PiggyBankEventVisualsView);
REGISTER_COMPONENT(PiggyBankPurchaseButtonView);
REGISTER_COMPONENT(PiggyBankEventWindow);

void PiggyBankTimerView::Render() {
    _timerText->SetText(State->TimeLeft);
}

std::string PiggyBankProgressView::Amount(int amount) const {
    // Coins are shortened with a localized suffix and no decimals; other currencies are written
    // out.
    if (State.Type == CurrencyType::Coins)
        return NumberExtensions::RoundShortForm(amount, NumberExtensions::Suffixes::Localized(), 0);
    return NumberExtensions::PrettyString(amount);
}

void PiggyBankProgressView::Render() {
    _displayAmount = State.DisplayAmount;
    _realAmount = State.CurrentAmount;
    // Drops a count in progress, since new state brings its own start. `Update` begins another if
    // the two amounts differ.
    _tween.reset();
    _barFill->SetColor(PiggyBankEventVisualsView::BarColor(State.Type));
    DrawState();
    _threshold->SetAnchoredPosition({State.Position, _threshold->AnchoredPosition().Y});
    _maxAmount->SetText(Amount(State.MaxAmount));
    _thresholdAmount->SetText(Amount(State.ThresholdAmount));
}

void PiggyBankProgressView::Update() {
    UIView::Update();
    if (!_tween && _displayAmount != _realAmount) {
        _tween = 0;
        // Kept apart from `_displayAmount`, which moves every frame and would bend the
        // interpolation.
        _tweenFrom = _displayAmount;
    }
    if (!_tween)
        return;
    *_tween += Time::Delta();
    // Capped at 1, so a long frame cannot overshoot. Counting from 100 to 300, half a second gives
    // t = 0.25 and a value of 150.
    const double t = std::min(*_tween / TweenSeconds, 1.0);
    const double value = _tweenFrom + (_realAmount - _tweenFrom) * t;
    _displayAmount = static_cast<int>(value);
    // Moves only the bar and number; titles and descriptions keep the starting amount's state
    // until the count ends.
    DrawAmount(value);
    if (t >= 1) {
        _tween.reset();
        // Set before `DrawState`, which picks its texts by this amount.
        _displayAmount = _realAmount;
        DrawState();
    }
}

void PiggyBankProgressView::DrawAmount(double amount) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    const float fill = State.MaxAmount > 0 ? static_cast<float>(amount / State.MaxAmount) : 0;
    _barFill->SetFillAmount(fill);
    _currentAmount->SetText(NumberExtensions::PrettyString(static_cast<int64_t>(amount)));
}

void PiggyBankProgressView::DrawState() {
    // Everything is blanked first, so just one title and one description remain. With a threshold
    // of 300 and a maximum of 1000, 299 is below, 300 to 999 is past the threshold, and 1000 is
    // full.
    for (Label* text : {&*_descriptionNonFull, &*_descriptionFull, &*_descriptionThreshold})
        text->SetText("");
    for (SceneObject* part : {&*_fullState, &*_nonFullState, &*_titleNonFull, &*_titleFull, &*_titleThreshold})
        part->SetActive(false);
    if (_displayAmount < State.MaxAmount) {
        _nonFullState->SetActive(true);
        const bool below = _displayAmount < State.ThresholdAmount;
        (below ? _descriptionNonFull : _descriptionThreshold)
            ->SetText(below ? State.DescriptionNonFull : State.DescriptionThreshold);
        (below ? _titleNonFull : _titleThreshold)->SetActive(true);
    } else {
        _fullState->SetActive(true);
        _descriptionFull->SetText(State.DescriptionFull);
        _titleFull->SetActive(true);
    }
    DrawAmount(_displayAmount);
}

Color PiggyBankEventVisualsView::BarColor(CurrencyType type) {
    // Only energy has a tint of its own; other types take the default `Color`.
    return type == CurrencyType::Energy ? Color::Hex(0xffb3c1) : Color{};
}

void PiggyBankEventVisualsView::Render() {
    _coinIcons->SetActive(State->Type == CurrencyType::Coins);
    _energyIcons->SetActive(State->Type == CurrencyType::Energy);
}

void PiggyBankPurchaseButtonView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventBuy);
}

void PiggyBankPurchaseButtonView::Render() {
    // The price and the loading mark share one flag, so exactly one of them is switched on.
    _price->Object().SetActive(!State->IsLoading);
    _priceLoading->SetActive(State->IsLoading);
    _price->SetText(State->Price);
    _active->SetActive(State->Active);
    _inactive->SetActive(!State->Active);
}

float PiggyBankEventWindow::ContainerWidth() const {
    return _containerTransform->Size().X;
}

void PiggyBankEventWindow::SetState(const ViewData& state) {
    _availableAmount->SetState(state.AvailableAmount);
    _timerView->SetState(state.TimerData);
    _progressView->SetState(state.ProgressData);
    _visualView->SetState(state.VisualData);
    _purchaseButtonView->SetState(state.PurchaseData);
    _infoButon->SetState(state.InfoButtonData);
}

std::unique_ptr<IAutomationAction> PiggyBankEventWindow::GetAction(std::string_view) {
    // The target name is ignored: automation leaves this window by pressing "Close", whatever it
    // asked for.
    return std::make_unique<PressOnProp>(*_close);
}
